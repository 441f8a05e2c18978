/*
 * Interpolates an icon between two screen points and adds what its kind asks for on top. Update
 * derives pos afresh from flight on every call, so the coin's hop does not pile up, and it tests
 * for arrival on the straight path before the hop is added. Arrive keeps no record of having run:
 * another Update at the target would raise the event again, so the owner has to delete the icon
 * once IsArrived holds. Draw shows the picture, while a star trail is left to the particle
 * effects.
 */
#include "ui/GameInterfaceFlyObject.h"

#include <algorithm>
#include <cmath>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleSystem.h"
#include "ui/GameInterface.h"
#include "world/Camera.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPi = 3.14159265f;
// A flight takes a third of a second.
constexpr float kFlightRate = 3.0f;
// Squared distance, so arrival means within 0.01 units of the target.
constexpr float kArrivedSq = 0.0001f;
// The screen-space particle level the world draws over the display.
constexpr int kEffectLevel = 17;

// The coin hops above its straight path and shrinks on the way.
constexpr float kCoinHop = 64.0f;
constexpr float kCoinSmallest = 0.33f;
constexpr float kCoinShrink = 0.66f;

// The trail of a life without a picture: one star a frame.
constexpr float kStarLife = 1.0f;
constexpr float kStarSpeed = 40.0f;
const Vector2 kStarGravity(0.0f, -100.0f);
constexpr float kStarAlpha = 0.5f;
constexpr float kStarSize = 0.5f;
constexpr float kStarShrink = -0.5f;
constexpr float kStarSpin = 400.0f;
constexpr int kAdditive = 1;

void PlayEffect(const char* effect, const char* picture, const Vector2& at)
{
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS(effect, picture, at, kEffectLevel, 0.0f);
}

}  // namespace

GameInterfaceFlyObject::GameInterfaceFlyObject(int kind_, const Vector2& start_, const Vector2& target_,
                                               AnimatedSprite& picture_)
    : picture(picture_), start(start_), target(target_), pos(start_), kind(kind_)
{
}

GameInterfaceFlyObject::GameInterfaceFlyObject(int kind_, const Vector2& start_, const Vector2& target_)
    : start(start_), target(target_), pos(start_), kind(kind_)
{
}

std::string GameInterfaceFlyObject::GetClassName() const
{
    return "GameInterfaceFlyObject";
}

bool GameInterfaceFlyObject::IsArrived() const
{
    return (pos - target).LengthSq() < kArrivedSq;
}

void GameInterfaceFlyObject::Update()
{
    CountDown(flight, kFlightRate * FrameDeltaTime());
    // A heart lands in the first empty slot, wherever that is by now.
    if (kind == kHeart)
        if (const GameInterface* hud = GameInterface::Instance())
            target = hud->HeartSlotPos(hud->hearts);
    // Flight 1 is the start and 0 the target; 0.25 is three quarters of the way.
    pos = target + (start - target) * flight;
    if (IsArrived())
        Arrive();
    if (kind == kLifeTrail)
        LeaveStar();
    if (kind == kCoin) {
        // Capped because a flight above 1 would turn the sine negative. At u = 0.5 the coin is 64
        // units above its path at scale 0.66; at u = 0 the hop is gone and the scale is 0.33.
        const float u = std::min(flight, 1.0f);
        pos.y += kCoinHop * std::sin(kPi * u);
        scale = kCoinSmallest + kCoinShrink * u;
    }
}

void GameInterfaceFlyObject::Arrive()
{
    if (onArrive.Count() > 0 && onArrive.enabled)
        onArrive.Invoke(value);
    switch (kind) {
    case kHeart: PlayEffect("heart_gui_effect.psx", "star2.tga", pos); break;
    case kLife:
    case kLifeTrail: PlayEffect("life_gui_effect.psx", "smoke2.tga", pos); break;
    default: break;
    }
}

void GameInterfaceFlyObject::LeaveStar()
{
    const float a = fRandom(360.0f) * kPi / 180.0f;
    const Vector2 velocity(-kStarSpeed * std::sin(a), kStarSpeed * std::cos(a));
    // Subtracting kStarSpin centres the draw on zero, so stars can turn either way.
    const float spin = fRandom(2.0f * kStarSpin) - kStarSpin;
    ParticleEffectsFactory::Smoke("star2.tga", pos, kStarLife, kEffectLevel, velocity, kStarGravity, kStarAlpha,
                                  kStarSize, kStarShrink, spin, kAdditive);
}

void GameInterfaceFlyObject::Draw()
{
    if (kind == kLifeTrail)
        return;
    const float zoom = Camera::Instance() ? Camera::Instance()->zoom : 1.0f;
    picture.DrawCR(pos, scale * zoom, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
