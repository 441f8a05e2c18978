/*
 * Holds a body in place with a glue joint, lets it go after a short tremble and breaks it up on
 * its first contact. Update arms the tremble, counts it down and deletes the joint; OnCollision
 * deals with whatever was touched and raises hit, and the following Update does the shattering.
 * The body leads and the picture follows it through PlaceOnBody.
 */
#include "objects/crushers/Sasul.h"

#include <cmath>

#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr const char* kOutline = "sasul1.ai";
// The body: a small box at the picture's lower-left corner.
const Vector2 kBodySize(20.0f, 20.0f);
constexpr float kMass = 200.0f;
constexpr float kFriction = 50000.0f;
constexpr float kBounce = 0.3f;
constexpr uint32_t kGroup = 0x3af;
constexpr uint32_t kFrictionMask = 0x3ad;
constexpr uint32_t kCategory = 0x8;
const Vector2 kSpeedLimit(400.0f, 700.0f);
constexpr uint32_t kEnemies = 0x2;
constexpr float kEnemyBlastRadius = 10.0f;
// The hero sets it off within this far to the side and less than this far below.
constexpr float kSideReach = 160.0f;
constexpr float kDepthReach = 512.0f;
constexpr float kShakeRate = 6.0f;
constexpr float kShakeWidth = 2.0f;
constexpr float kShakeFrequency = 5.0f * kPi;
const Vector2 kLetGoVelocity(0.0f, -100.0f);
constexpr float kShatterSpeed = 200.0f;
constexpr float kHalfView = 64.0f;

}  // namespace

// LoadedGameObject has to stay the first base: the box handed to PhysicsBoxObject is taken from
// the sprite it loads.
Sasul::Sasul(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObject(GetSpriteBox().min, GetSpriteBox().min + kBodySize),
      outline(kOutline, key, 1.0f)
{
    SetMass(kMass);
    SetFriction(kFriction);
    // It passes through everything outside its group.
    SetContactMasks(kBounce, kGroup, kFrictionMask, kCategory, ~kGroup);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &Sasul::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    physics->world.AddMotor(GetObject());
    glue = physics->world.Glue(GetObject());
    shake = -1.0f;
    hit = false;
    maxVelocity = kSpeedLimit;
    // Update leaves the picture alone until it has been seen, so the first placing happens here.
    PlaceOnBody();
}

// The picture's centre follows the body's lower-left corner.
void Sasul::PlaceOnBody()
{
    position = GetAABB().min + Vector2(sprite.width, sprite.height) * 0.5f;
}

void Sasul::OnCollision(PhysicsObject* other, const Vector2& point)
{
    // Only the first contact counts; others arriving before the next Update neither hurt nor
    // blast.
    if (!alive || hit)
        return;
    hit = true;
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
    if (CategoryOf(other) & kEnemies)
        RaiseBlast(this, other->GetAABB().GetCentre(), kEnemyBlastRadius);
}

void Sasul::Update()
{
    // Tested before seen and glue, so an icicle touched while still hanging breaks as well.
    if (hit) {
        alive = false;
        outline.MoveRotate(position, 0.0f);
        outline.Explore(GetAABB().GetCentre(), kShatterSpeed, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 2.0f, true, z_level,
                        true, false, 0);
        PlayAt("SasulEnd", GetPos(), 1.0f);
        return;
    }
    // Nothing happens before the player has seen it.
    if (!seen)
        return;
    PlaceOnBody();
    const Hero* hero = Hero::Instance();
    if (shake == -1.0f && hero) {
        const Vector2 at = hero->GetPos();
        if (std::fabs(at.x - position.x) < kSideReach && position.y - at.y < kDepthReach)
            shake = 1.0f;
    }
    // Once the glue is gone the rest is skipped, so the release happens a single time.
    if (shake == -1.0f || !glue)
        return;
    // At 6 per second the tremble lasts about a sixth of a second, and the sine goes through two
    // and a half swings.
    CountDown(shake, kShakeRate * FrameDeltaTime());
    // Moves only the picture. PlaceOnBody resets position on each frame, so the offsets do not add
    // up.
    position.x += kShakeWidth * std::sin(kShakeFrequency * shake);
    // The exact comparison relies on CountDown stopping at 0 and not passing it.
    if (shake == 0.0f) {
        PhysicsSystem::Instance()->world.DeleteJoint(glue);
        glue = nullptr;
        PlayAt("SasulBeg", GetPos(), 1.0f);
        SetVelocity(kLetGoVelocity);
    }
}

void Sasul::Draw()
{
    sprite.DrawCR(position, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
}

Box2 Sasul::GetCameraBox() const
{
    Box2 box;
    box.Set1(position, Vector2(kHalfView, kHalfView));
    return box;
}
