/*
 * Flies a fireball level until its first contact. The constructor turns gravity off and sets the
 * velocity; Update renews that velocity, grows the picture and lays smoke. OnCollision latches
 * hit, and Update then ends the ball with flame and sound.
 */
#include "bosses/DragonBullet.h"

#include <ode/objects.h>

#include <algorithm>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr const char* kPicture = "fire_ball.tga";
constexpr int kZLevel = 6;
constexpr float kMass = 1000.0f;
constexpr float kFriction = 1000.0f;
// The bodies keep the physics world's usual bounce.
const float kBodyBounce = Flatland::ObjectProperties().bounce;
constexpr uint32_t kMask = 13;
constexpr uint32_t kCategory = 2;
// Through the bosses and the one-way lines.
constexpr uint32_t kExclusion = 1049602;
constexpr float kGrowth = 3.0f;
// A puff of smoke every twentieth of a second.
constexpr float kSmokeRate = 20.0f;
constexpr float kSpin = 300.0f;

}  // namespace

DragonBullet::DragonBullet(const Vector2& position, float dir)
    : LoadedGameObject(kPicture, position, kZLevel),
      PhysicsCircleObject(position, kRadius),
      velocity(kSpeed * dir, 0.0f)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(kBodyBounce, kMask, kMask, kCategory, kExclusion);
    collisionEvent.Add(delegates.NewDelegate(this, &DragonBullet::OnCollision));
    PhysicsSystem::Instance()->Add(this);
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    SetVelocity(velocity);
}

// The latch makes the first contact the one that counts: the hero is attacked at most once, and
// not at all if something else was met before.
void DragonBullet::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (hit)
        return;
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
    hit = true;
}

void DragonBullet::Update()
{
    if (!alive)
        return;
    const float dt = FrameDeltaTime();
    // scale starts at 0.1, so full size comes after 0.9 / 3 = 0.3 seconds; the body has its full
    // radius from the start.
    scale = std::min(scale + kGrowth * dt, 1.0f);
    const Vector2 centre = GetAABB().GetCentre();
    // The timer starts at 0, so the first puff comes on the first update.
    if (IsFinished(smokeTimer)) {
        ParticleEffectsFactory::Smoke("smoke1.tga", centre, 1.0f, 5, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 1.0f,
                                      0.5f, 1.0f, (fRandom(2.0f) - 1.0f) * kSpin, 1);
        smokeTimer = 1.0f;
    }
    CountDown(smokeTimer, kSmokeRate * dt);
    // Set again on each update so that friction or a push does not slow or bend the flight.
    SetVelocity(velocity);
    if (!hit)
        return;
    alive = false;
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("fire_ball.psx", "smoke1.tga", centre, kZLevel, 0.0f);
    PlayAt("LavaStone", centre, 1.0f);
}

void DragonBullet::Draw()
{
    sprite.DrawCR(GetAABB().GetCentre(), scale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
