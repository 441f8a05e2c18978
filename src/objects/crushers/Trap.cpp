/*
 * Moves spikes up and down on a fixed cycle and hurts the hero who touches the trap while they are
 * out. Update steps through the four states by rise and wait_clock, OnCollision reads the state,
 * and Draw turns rise into the picture's height. The body keeps the full picture box throughout,
 * so the state alone decides whether a touch hurts.
 */
#include "objects/crushers/Trap.h"

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr float kMass = 200.0f;
constexpr float kFriction = 10000.0f;
// Only the hero meets it.
constexpr uint32_t kGroup = 4;
constexpr uint32_t kFrictionMask = 4;
constexpr float kFullRise = 20.0f;
constexpr float kRiseSpeed = 150.0f;
constexpr float kUpTime = 0.75f;
constexpr float kDownTime = 1.875f;
// At rise 0 the spikes sit this far below the base.
constexpr float kSunk = 18.0f;

}  // namespace

Trap::Trap(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObjectStatic(GetSpriteBox().min, GetSpriteBox().max)
{
    base.Load("trap_down.tga");
    spikes.Load("trap_up.tga");
    SetMass(kMass);
    SetFriction(kFriction);
    Flatland::ObjectProperties& p = GetObject()->properties;
    p.bounce = 0.0f;
    p.bounceVelocity = 0.0f;
    p.group = kGroup;
    p.frictionMask = kFrictionMask;
    collisionEvent.Add(delegates.NewDelegate(this, &Trap::OnCollision));
    PhysicsSystem::Instance()->Add(this);
}

void Trap::Update()
{
    const float dt = FrameDeltaTime();
    switch (state) {
    case kRising:
        // The 20 units take about 0.13 seconds each way, so with both waits a cycle lasts about
        // 2.9 seconds.
        rise += kRiseSpeed * dt;
        if (rise > kFullRise) {
            // Held at the limit, so a long frame cannot lift the spikes too far.
            rise = kFullRise;
            state = kUp;
            wait_clock = 0.0f;
        }
        break;
    case kUp:
        wait_clock += dt;
        if (wait_clock > kUpTime) {
            state = kLowering;
            wait_clock = 0.0f;
        }
        break;
    case kLowering:
        rise -= kRiseSpeed * dt;
        if (rise < 0.0f) {
            rise = 0.0f;
            state = kDown;
            wait_clock = 0.0f;
        }
        break;
    default:
        wait_clock += dt;
        if (wait_clock > kDownTime) {
            state = kRising;
            wait_clock = 0.0f;
        }
        break;
    }
}

void Trap::OnCollision(PhysicsObject* other, const Vector2& point)
{
    // Spikes already going down do no harm, though they are still visible.
    if (state != kRising && state != kUp)
        return;
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
}

void Trap::Draw()
{
    // Drawn before the base so that it covers them. They run from 18 below it at rise 0 to 2 above
    // it at rise 20.
    spikes.Draw(Vector2(position.x, position.y - (kSunk - rise)), 1.0f, 1.0f, 1.0f, 1.0f);
    base.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
}
