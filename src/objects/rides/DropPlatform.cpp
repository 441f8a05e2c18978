/*
 * Drives a platform through three states held in fall_timer: bobbing at -1, counting down above 0
 * and fallen at 0. OnCollision decides whether the hero meets the platform and starts the
 * countdown; Update bobs or counts, and calls Fall when the count ends. Fall removes the slider
 * joint, and FinishRestore undoes Fall's changes for a platform tagged "[Save]". The constructor
 * uses the physics system directly, so that has to exist first.
 */
#include "objects/rides/DropPlatform.h"

#include <cmath>

#include <ode/ode.h>

#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/LevelManager.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMass = 20000.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kGroup = 0x39E;
// A platform, passing through level structure and other platforms.
constexpr uint32_t kCategory = 0x20;
constexpr uint32_t kExclusion = 0x21;
constexpr uint32_t kNothing = 0xFFFFFFFFu;
constexpr uint32_t kHeroCategory = 0x4;
// Rising faster than this, the hero passes up through it.
constexpr float kJumpThrough = 100.0f;
// Feet farther than this from the top face pass through.
constexpr float kTopReach = 20.0f;
constexpr float kFallDelay = 1.0f;
constexpr float kCountRate = 2.0f;
// The bob: 30 sin(3 t), within 20 of the start height.
constexpr float kBobSpeed = 30.0f;
constexpr float kBobRate = 3.0f;
constexpr float kBobReach = 20.0f;
constexpr float kFallSpin = -3.0f;
constexpr float kShake = 3.0f;
constexpr float kShakeRate = 3.0f * kPi;

dBodyID BodyOf(PhysicsObject& part)
{
    return part.GetObject()->GetBody();
}

std::string CurrentLevelFile()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetCurLevelData().file_name : std::string();
}

}  // namespace

// The first match wins, so a name holding both "winter" and "water" gets the winter picture; on
// null the constructor loads no other picture.
const char* DropPlatform::PictureFor(const std::string& levelFile)
{
    const auto has = [&levelFile](const char* part) { return levelFile.find(part) != std::string::npos; };
    if (has("winter"))
        return "drop_platform_winter.tga";
    if (has("hell") || has("egipth") || has("water"))
        return "drop_platform_lava.tga";
    return nullptr;
}

DropPlatform::DropPlatform(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(GetSpriteBox().min, GetSpriteBox().max)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kGroup, kCategory, kExclusion);
    vetoEvent.Add(delegates.NewDelegate(this, &DropPlatform::OnCollision));
    dBodySetGravityMode(BodyOf(*this), 0);
    PhysicsSystem* physics = PhysicsSystem::Instance();
    slider = physics->world.AnchorAxis(GetObject(), Flatland::vec2(0.0f, 1.0f));
    physics->Add(this);
    start = GetAABB().GetCentre();
    if (const char* picture = PictureFor(CurrentLevelFile()))
        sprite.Load(picture);
    portal = true;
}

// Returns true to let the other body through. With the top face at 500, feet at 490 can land,
// while feet at 470 are 30 away and pass. Only an idle platform starts the count, so standing on
// it does not restart the delay.
bool DropPlatform::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (!(CategoryOf(other) & kHeroCategory))
        return false;
    if (other->GetVelocity().y > kJumpThrough)
        return true;
    if (std::fabs(other->GetAABB().min.y - GetAABB().max.y) > kTopReach)
        return true;
    Hero* hero = HeroOf(other);
    if (!hero || !hero->TestDownIntersection(point))
        return false;
    if (fall_timer == -1.0f)
        fall_timer = kFallDelay;
    dVector3 v;
    dBodyGetPointVel(BodyOf(*this), point.x, point.y, 0.0f, v);
    hero->carrier_velocity = Vector2(v[0], v[1]);
    return false;
}

void DropPlatform::Bob()
{
    SetVelocity(Vector2(0.0f, 0.0f));
    dBodySetGravityMode(BodyOf(*this), 0);
    // The speed 30 sin(3 t) moves the platform 30 / 3 = 10 units either way, 20 from end to end,
    // so it keeps to about kBobReach wherever in the cycle it starts. The limit below stops only
    // motion away from the start, so a platform outside it can still return.
    float vy = kBobSpeed * std::sin(kBobRate * WorldClock());
    const float y = GetAABB().GetCentre().y;
    if ((vy < 0.0f && y < start.y - kBobReach) || (vy > 0.0f && y > start.y + kBobReach))
        vy = 0.0f;
    SetVelocityV(vy);
}

void DropPlatform::Fall()
{
    // The slider keeps the platform upright and on its line, so it has to go before the spin can
    // act. The null pointer tells FinishRestore to make a new one.
    PhysicsSystem::Instance()->world.DeleteJoint(slider);
    slider = nullptr;
    SetVelocityAng(kFallSpin);
    dBodySetGravityMode(BodyOf(*this), 1);
    GetObject()->properties.exclusion = kNothing;
    // Unseen as it goes, it is gone at once, or stops where it is when saved.
    if (!drawn) {
        if (HasName("[Save]"))
            SetVelocity(Vector2(0.0f, 0.0f));
        else
            alive = false;
    }
}

void DropPlatform::Update()
{
    if (!seen)
        MoveTo(start);
    if (fall_timer == -1.0f) {
        Bob();
        return;
    }
    // Taken before the countdown, so that Fall runs on the update that reaches 0 and not again
    // while the timer stays there.
    const bool counting = fall_timer != 0.0f;
    CountDown(fall_timer, kCountRate * FrameDeltaTime());
    if (counting && fall_timer == 0.0f)
        Fall();
}

void DropPlatform::Draw()
{
    Vector2 at = GetAABB().GetCentre() + GetXOfs();
    // Only the picture shakes, not the body. The sine is 0 at timer 1 and at timer 0, so the shake
    // makes one and a half swings and starts and ends without a jump.
    if (fall_timer > 0.0f)
        at.x += kShake * std::sin(kShakeRate * fall_timer);
    sprite.DrawCR(at, 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}

void DropPlatform::FinishRestore()
{
    if (!HasName("[Save]"))
        return;
    GetObject()->properties.exclusion = kExclusion;
    fall_timer = -1.0f;
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    dBodySetGravityMode(BodyOf(*this), 0);
    SetVelocity(Vector2(0.0f, 0.0f));
    MoveTo(start);
    SetVelocityAng(0.0f);
    SetAxisAngle(0.0f);
    // A slider joint holds the orientation its body has when attached, so the platform is first
    // put upright at its start. One that never fell still has its slider.
    if (!slider)
        slider = physics->world.AnchorAxis(GetObject(), Flatland::vec2(0.0f, 1.0f));
}
