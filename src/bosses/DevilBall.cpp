/*
 * Sends a fireball through the level in an arc and ends it in two steps. OnCollision judges each
 * contact and at most sets burst; the next Update sees the flag, scatters the outline, plays smoke
 * and sound and clears alive, after which both methods return at once.
 */
#include "bosses/DevilBall.h"

#include <cmath>

#include "bosses/Boss.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr const char* kPicture = "satana_fireball.tga";
constexpr float kMass = 100.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kMask = 13;
constexpr uint32_t kCategory = 8;
// Through the bosses.
constexpr uint32_t kExclusion = 2;
constexpr uint32_t kLevelLines = 1;
constexpr float kBurstSpeed = 200.0f;

}  // namespace

DevilBall::DevilBall(const AILoader& shape, const Vector2& position, float direction, bool fast)
    : LoadedGameObject(kPicture, position, 0), PhysicsCircleObject(position, kRadius), outline(shape)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMask, kMask, kCategory, kExclusion);
    collisionEvent.Add(delegates.NewDelegate(this, &DevilBall::OnCollision));
    PhysicsSystem::Instance()->Add(this);
    SetVelocity(Vector2(direction * kSpeed, fast ? kFastLift : kSlowLift));
}

void DevilBall::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (burst || !alive)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    // A contact at (38, 10) from the centre counts as a wall, one at (10, -38) as a floor.
    if (CategoryOf(other) == kLevelLines) {
        // A floor or a ceiling only stops it; a wall breaks it.
        if (std::fabs(point.x - centre.x) > std::fabs(point.y - centre.y))
            burst = true;
        return;
    }
    if (Hero* hero = HeroOf(other)) {
        if (Boss::TouchHurts(*hero, GetAABB(), point))
            hero->Attack(point);
        // The hero breaks the ball even when the touch rule spares the hero the hurt.
        burst = true;
    }
}

void DevilBall::Update()
{
    if (!burst || !alive)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    // The outline has to be brought to the ball's last centre first, as it has not followed the
    // flight.
    outline.MoveRotate(centre, 0.0f);
    outline.Explore(centre, kBurstSpeed, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 1.0f, true, 0, false, false, 0);
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("devil_stone.psx", "smoke2.tga", centre, 0, 0.0f);
    PlayAt("DevilStone", centre, 1.0f);
    alive = false;
}

void DevilBall::Draw()
{
    // Drawn at the body's own angle, so the ball is seen to roll.
    sprite.DrawCR(GetAABB().GetCentre(), 1.0f, GetAxisAngle(), 1.0f, 1.0f, 1.0f, 1.0f);
}
