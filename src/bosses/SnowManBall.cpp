/*
 * Runs the ball as a physics circle: a motor keeps it rolling in its current direction, while
 * collisions turn it at walls or mark it to burst. OnCollision does not end the ball itself; it
 * sets the burst flag, and the next Update scatters the pieces, plays the sound and ends the
 * object. Update also switches collision handling back on after a bounce has switched it off.
 */
#include "bosses/SnowManBall.h"

#include <cmath>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/ComboManager.h"

namespace {

constexpr const char* kPicture = "snow_stone_boss.tga";
constexpr int kZLevel = 8;
constexpr float kMass = 100.0f;
constexpr float kFriction = 1500000.0f;
constexpr uint32_t kMask = 13;
constexpr uint32_t kCategory = 8;
// Never the snowman, nor the other enemies.
constexpr uint32_t kExclusion = 2;
// What turns it: level lines and other projectiles.
constexpr uint32_t kWalls = 1 | 8;
constexpr float kThrowSpeed = 500.0f;
constexpr float kRollSpeed = 15.0f;
// A contact more to the side than this is a wall.
constexpr float kSideSlope = 3.0f;
constexpr float kBackOff = 5.0f;
// Back within this of the bounce before last: stuck between two walls.
constexpr float kStuck = 20.0f;
constexpr float kBounce = 400.0f;
constexpr float kHeroLift = 7.0f;
constexpr float kBurstSpeed = 100.0f;

}  // namespace

SnowManBall::SnowManBall(const Vector2& position, float dir, const AILoader& shape)
    : LoadedGameObject(kPicture, position, kZLevel), PhysicsCircleObject(position, kRadius), direction(dir),
      outline(shape)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMask, kMask, kCategory, kExclusion);
    PhysicsSystem* physics = PhysicsSystem::Instance();
    collisionEvent.Add(delegates.NewDelegate(this, &SnowManBall::OnCollision));
    physics->Add(this);
    // Comes after physics->Add, since the motor is made on a body already in the world.
    spin = physics->world.AddMotor(GetObject());
    SetVelocity(Vector2(direction * kThrowSpeed, kThrowSpeed));
}

SnowManBall::~SnowManBall()
{
    if (spin && PhysicsSystem::Instance())
        PhysicsSystem::Instance()->world.DeleteJoint(spin);
}

void SnowManBall::Update()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // With y upward, a ball going right turns clockwise, hence the minus sign.
    if (physics && spin)
        physics->world.SetMotorVelocity(spin, -kRollSpeed * direction);
    collisionEvent.enabled = true;
    if (!burst)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    outline.MoveRotate(centre, 0.0f);
    outline.Explore(centre, kBurstSpeed, Vector2(0.0f, 0.0f), 2.0f, 3.0f, 1.0f, true, z_level + 1, false, false, 0);
    alive = false;
    burst = false;
    PlayAt("SnowBalDestr", centre, 1.0f);
}

void SnowManBall::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (!alive)
        return;
    const Vector2 c = GetAABB().GetCentre();
    // For a point 30 to the side and 7 below the centre, 30 > 21 makes it a wall; at 28 and 12, 28
    // < 36 makes it floor.
    if (std::fabs(point.x - c.x) > kSideSlope * std::fabs(point.y - c.y) && (CategoryOf(other) & kWalls) != 0) {
        const float old = direction;
        direction = -direction;
        MoveOffset(Vector2(-kBackOff * old, 0.0f));
        // Off until the next Update, so further contacts of this step can't turn the ball straight
        // back.
        collisionEvent.enabled = false;
        // Between two close walls the ball alternates sides, so this turn is compared with the one
        // two back, which was at the same wall.
        const Vector2 twoBack = bounceBefore;
        bounceBefore = lastBounce;
        lastBounce = c;
        if ((c - twoBack).Length() < kStuck)
            burst = true;
    }
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    if (hero->TestDownIntersection(point)) {
        hero->SetJump(kBounce, false, false);
        hero->MoveOffset(Vector2(0.0f, kHeroLift));
        if (ComboManager* combos = ComboManager::Instance())
            combos->OnJumpOnBot(c);
        collisionEvent.enabled = false;
        burst = true;
    } else {
        burst = true;
        hero->Attack(point);
    }
}

void SnowManBall::Draw()
{
    sprite.DrawCR(GetAABB().GetCentre(), 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}
