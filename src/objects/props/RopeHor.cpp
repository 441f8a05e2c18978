/*
 * Lays the inherited polyline out as a finer chain and draws the sprite repeated along it.
 */
#include "objects/props/RopeHor.h"

#include "app/engine/DeviceQueries.h"

namespace {

constexpr unsigned kShadowBlend = 2;

}  // namespace

RopeHor::RopeHor(File& file, const std::string& key) : LianaHor(file, key)
{
    const Vector2 half(0.5f * static_cast<float>(sprite.GetXSize()), 0.5f * static_cast<float>(sprite.GetYSize()));
    // The cast drops the fraction: a 100-unit polyline gives 3.
    Lay(static_cast<int>(PolylineLength() / kPointSpacing), half);
    no_stencil = true;
    second_sprite = sprite;
    second_sprite.blend = kShadowBlend;
    // A chain that came out empty also ends the rope, on tablets too.
    if (!isIpad() || chain.empty())
        alive = false;
}

void RopeHor::Draw()
{
    sprite.SetRepeat(true, false);
    sprite.DrawPathed(chain, 1.0f, 1, colour[0], colour[1], colour[2], colour[3], 0.0f, false, true, 1.0f);
}
