/*
 * Picks an animation frame straight from the game time at each draw, so no playback position is
 * kept between frames, and shifts the picture down by Drop when its tag asks for it.
 */
#include "objects/decor/AniBack.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "world/Camera.h"

namespace {

constexpr unsigned kAdditive = 1;
constexpr float kAlpha = 0.5f;

// Only the last extension is replaced: "a.b.png" gives "a.b.anm", and a key without a dot just
// gains ".anm".
std::string AnimationName(const std::string& key)
{
    const size_t dot = key.rfind('.');
    return (dot == std::string::npos ? key : key.substr(0, dot)) + ".anm";
}

}  // namespace

AniBack::AniBack(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    animation.Load(AnimationName(key));
    animation.SetBlendFunc(kAdditive);
    colour[3] = kAlpha;
}

float AniBack::Drop() const
{
    const Camera* camera = Camera::Instance();
    if (!camera || tag.find("[Down]") == std::string::npos)
        return 0.0f;
    // A bottom at 30 over a view bottom at 10 gives 20; a picture already lower gives 0.
    return std::max(0.0f, GetCameraBox().min.y - camera->GetBox().min.y);
}

void AniBack::Draw()
{
    if (!visible || animation.frames.empty())
        return;
    animation.SetRepeat(true, false);
    animation.SetBlendFunc(static_cast<unsigned>(blend));
    animation.SetFlip(flip_x, flip_y);
    const int count = static_cast<int>(animation.frames.size());
    const float delay = animation.delay > 0.0f ? animation.delay : 1.0f;
    // Rounds to the nearest frame: time 1.26 at delay 0.1 gives 13, which is frame 5 of 8.
    animation.SetCurFrame(static_cast<int>(GameEngine::GetGameTime() / delay + 0.5f) % count);
    const Vector2 size(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize()));
    const Vector2 centre = GetXOfs() + position + size * 0.5f - Vector2(0.0f, Drop());
    animation.DrawCR(centre, scale, rotation, colour[0], colour[1], colour[2], colour[3]);
}
