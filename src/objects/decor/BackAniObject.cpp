/*
 * Update advances one shared phase, and Draw feeds it to a table of offset functions to place the
 * copies of the picture.
 */
#include "objects/decor/BackAniObject.h"

#include <cmath>

#include "app/log/Globals.h"
#include "world/FrameStep.h"

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kPhaseRate = 2.0f;

// One wobbling copy: its offset from the centre at phase t and its opacity.
struct Copy {
    Vector2 (*offset)(float t);
    float alpha;
};

// Table order is drawing order, so the fainter copies are blended over the stronger ones.
const Copy kCopies[] = {
    {[](float t) { return Vector2(3.0f * std::sin(t), 0.0f); }, 0.9f},
    {[](float t) { return Vector2(0.0f, -2.0f * std::cos(1.5f * t)); }, 0.8f},
    {[](float t) { return Vector2(2.0f * std::cos(2.5f * t), std::sin(2.0f * t)); }, 0.5f},
};

}  // namespace

BackAniObject::BackAniObject(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), phase(fRandom(kFullTurn))
{
}

void BackAniObject::Update()
{
    // At 2 radians a second the first copy's wobble repeats about every 3.14 seconds.
    phase += kPhaseRate * FrameDeltaTime();
}

void BackAniObject::Draw()
{
    const Vector2 centre = GetSpriteBox().GetCentre();
    for (const Copy& copy : kCopies)
        sprite.DrawCR(centre + copy.offset(phase), scale, 0.0f, 1.0f, 1.0f, 1.0f, copy.alpha);
}
