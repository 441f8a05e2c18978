/*
 * Builds a plank body from the record's picture and hinges it to the world at the picture's
 * centre. Contacts come in through collisionEvent and go to CarryHero, while Update hands the body
 * to Level. Draw reads centre and angle back from the body, so the picture follows the physics.
 */
#include "objects/props/MostBalka.h"

#include "objects/props/PlankRules.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

// The plank is a little narrower than its picture.
constexpr float kInset = 3.0f;
constexpr float kMass = 900.0f;
constexpr float kHeavyMass = 1500.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kGroup = 0x38F;
// A platform that does not meet other platforms.
constexpr uint32_t kCategory = 0x20;
constexpr uint32_t kExclusion = 0x20;
constexpr float kHingeFriction = 0.01f;
constexpr float kAngularBraking = 0.5f;

// Moves a corner in x only: with 3 added at min and taken off at max, a 100-unit picture gives a
// 94-unit plank of full height.
Vector2 Inset(const Vector2& corner, float dx)
{
    return Vector2(corner.x + dx, corner.y);
}

}  // namespace

MostBalka::MostBalka(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObject(Inset(GetSpriteBox().min, kInset), Inset(GetSpriteBox().max, -kInset))
{
    // Equal insets keep the body's centre on this point, so the plank's own weight does not tip
    // it.
    hinge_point = GetSpriteBox().GetCentre();
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kGroup, kCategory, kExclusion);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &MostBalka::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    hinge = physics->world.Anchor(GetObject(), Flatland::vec2(hinge_point.x, hinge_point.y), kHingeFriction, 0.0f);
    if (tag.find("[Mass]") != std::string::npos)
        SetMass(kHeavyMass);
    portal = true;
}

void MostBalka::OnCollision(PhysicsObject* other, const Vector2& point)
{
    CarryHero(*this, other, point);
}

void MostBalka::Update()
{
    Level(*this, kAngularBraking);
}

void MostBalka::Draw()
{
    sprite.DrawCR(GetABox().centre + GetXOfs(), 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}
