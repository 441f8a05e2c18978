/*
 * Works out the magnet's velocity and the shine's course in free functions that keep no state;
 * each caller owns its shine value and passes it in.
 */
#include "hero/pickups/MagnetPull.h"

#include <algorithm>
#include <cmath>

#include "app/core/Countdown.h"
#include "graphics/AnimatedSprite.h"

namespace {

constexpr float kReach = 390.0f;
constexpr float kNear = 400.0f;
constexpr float kBaseSpeed = 150.0f;
constexpr float kNearSpeed = 900.0f;
constexpr float kShineFade = 4.0f;
constexpr int kShinePasses = 5;
constexpr float kShineAlpha = 0.9f;
constexpr unsigned kAdditive = 1;
constexpr unsigned kAlpha = 2;

}  // namespace

bool MagnetVelocity(const Vector2& d, Vector2& velocity)
{
    if (std::fabs(d.x) >= kReach || std::fabs(d.y) >= kReach)
        return false;
    const float length = d.Length();
    // At 200 units the speed is 150 + 900 * 0.5 = 600. The reach is a square, so an offset of
    // (380, 380) passes at length 537, where the clamp leaves 150.
    const float speed = kBaseSpeed + kNearSpeed * std::max(0.0f, (kNear - length) / kNear);
    // The tiny term avoids dividing by zero when the centres coincide.
    velocity = d * (speed / (length + 1e-7f));
    return true;
}

void StartShine(float& shine)
{
    // Repeated pulls do not restart a shine already under way.
    if (shine == -1.0f)
        shine = 1.0f;
}

void StepShine(float& shine, float dt)
{
    if (shine != -1.0f)
        CountDown(shine, kShineFade * dt);
}

void DrawShining(AnimatedSprite& animation, const Vector2& at, const float colour[4], float shine)
{
    animation.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
    if (shine == -1.0f)
        return;
    animation.SetBlendFunc(kAdditive);
    for (int i = 0; i < kShinePasses; ++i)
        animation.DrawCR(at, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, kShineAlpha * shine);
    animation.SetBlendFunc(kAlpha);
}
