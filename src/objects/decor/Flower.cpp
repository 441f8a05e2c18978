/*
 * Keeps a degree of opening that rises while the hero is near and falls otherwise, and turns it
 * into an animation frame at each draw. Without a hero the flower closes.
 */
#include "objects/decor/Flower.h"

#include <algorithm>

#include "world/PropServices.h"
#include "physics/PhysicsHeroObject.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr unsigned kBlend = 2;
// Opening grows by this share of itself a second; closing takes one a second.
constexpr float kOpenRate = 4.8f;
constexpr float kCloseRate = 1.0f;

}  // namespace

Flower::Flower(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    animation.Load(RequiredSetting(settings, "Flower", "AniName", key));
    animation.SetBlendFunc(kBlend);
}

void Flower::Update()
{
    const float dt = FrameDeltaTime();
    const PhysicsHeroObject* hero = GetHeroPhysics();
    const bool near = hero && (position - hero->GetPos()).Length() < kReach;
    // Growth is proportional to the opening, so it could never start from 0. At 0.5 a step of 0.02
    // seconds gives 0.548.
    if (near)
        open = std::min(open + open * kOpenRate * dt, 1.0f);
    else
        open = std::max(open - kCloseRate * dt, kClosed);
}

int Flower::FrameOfOpening() const
{
    const int count = static_cast<int>(animation.frames.size());
    // With 12 frames, an opening of 0.5 shows frame 5 and 1 shows frame 10. The lower bound keeps
    // very short animations at frame 0.
    return std::max(0, static_cast<int>(open * static_cast<float>(count - 2)));
}

void Flower::Draw()
{
    animation.SetFlip(flip_x, flip_y);
    animation.SetCurFrame(FrameOfOpening());
    const Vector2 size(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize()));
    animation.DrawCR(GetXOfs() + position + size * 0.5f, scale, rotation, colour[0], colour[1], colour[2],
                     colour[3]);
}
