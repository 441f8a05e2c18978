/*
 * Moves a harpoon through two phases split by the flying flag: Update renews a level velocity
 * until OnCollision passes the first contact to Drop, which hands the body over to gravity. The
 * life timer runs through both phases and ends the object in either. The joint made in the
 * constructor is held until Drop or the destructor deletes it, whichever comes first.
 */
#include "bosses/Garpun.h"

#include <ode/objects.h>

#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr const char* kPicture = "triton_trezubec.tga";
constexpr int kZLevel = 11;
const Vector2 kHalfSize(80.0f, 20.0f);
constexpr float kCornerRadius = 5.0f;
constexpr float kFriction = 1.0f;
// The bodies keep the physics world's usual bounce.
const float kBodyBounce = Flatland::ObjectProperties().bounce;
constexpr uint32_t kMask = 13;
constexpr uint32_t kCategory = 2;
// Through bosses, enemies' own kind and one-way lines.
constexpr uint32_t kExclusion = 1048594;
constexpr float kMass = 40.0f;
constexpr float kLife = 5.0f;
constexpr float kDropSpin = 14.0f;

}  // namespace

Garpun::Garpun(const Vector2& position, float direction)
    : LoadedGameObject(kPicture, position, kZLevel),
      PhysicsSmotchBoxObject(position - kHalfSize, position + kHalfSize, kCornerRadius)
{
    SetFriction(kFriction);
    SetContactMasks(kBodyBounce, kMask, kMask, kCategory, kExclusion);
    GetObject()->properties.mass = 0.0f;
    SetMass(kMass);
    collisionEvent.Add(delegates.NewDelegate(this, &Garpun::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    level = physics->world.AddMotor(GetObject());
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    flying = true;
    // Flight and fall share this one life, so a harpoon that meets nothing covers about 600 * 5 =
    // 3000 units.
    lifeTimer = kLife;
    swimDir = direction;
    sprite.SetFlip(direction < 0.0f, false);
}

Garpun::~Garpun()
{
    if (level && PhysicsSystem::Instance())
        PhysicsSystem::Instance()->world.DeleteJoint(level);
}

void Garpun::Update()
{
    if (flying)
        SetVelocity(Vector2(swimDir * kSpeed, 0.0f));
    CountDown(lifeTimer, FrameDeltaTime());
    if (lifeTimer == 0.0f)
        alive = false;
}

void Garpun::OnCollision(PhysicsObject* other, const Vector2& point)
{
    // Further contacts of the same step find it dropped already.
    if (!flying)
        return;
    // The hero is struck before Drop clears the flag that lets a contact through, so one harpoon
    // hurts him once at most.
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
    Drop(point);
}

void Garpun::Drop(const Vector2&)
{
    if (!flying)
        return;
    if (level && PhysicsSystem::Instance())
        PhysicsSystem::Instance()->world.DeleteJoint(level);
    // Cleared so that the destructor does not delete the same joint again.
    level = nullptr;
    dBodySetGravityMode(GetObject()->GetBody(), 1);
    SetVelocityAng(kDropSpin);
    GetObject()->properties.exclusion = 0xFFFFFFFFu;
    flying = false;
    PlayAt("GarpunCD", GetAABB().GetCentre(), 1.0f);
}

void Garpun::Draw()
{
    sprite.DrawCR(GetAABB().GetCentre(), 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}
