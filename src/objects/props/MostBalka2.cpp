/*
 * Draws the record's picture as a fixed post and owns a separate box body for the log, hinged at
 * the middle of the post's top edge. Contacts on the log go to CarryHero and Update passes it to
 * Level, so the post itself takes no part in the physics here.
 */
#include "objects/props/MostBalka2.h"

#include <ode/ode.h>

#include "objects/props/PlankRules.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr const char* kLogPicture = "bervno_up.tga";
// The log's centre above the pivot.
constexpr float kLogLift = 19.0f;
constexpr float kMass = 1900.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kGroup = 0x38F;
constexpr uint32_t kCategory = 0x8;
constexpr uint32_t kExclusion = 0x1;
constexpr float kHingeFriction = 0.99f;
constexpr float kAngularBraking = 0.1f;
constexpr float kViewMargin = 256.0f;

}  // namespace

MostBalka2::MostBalka2(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    // Loaded first because the picture's width and height size the body below.
    log_picture.Load(kLogPicture);
    const Box2 post = GetSpriteBox();
    pivot = Vector2(post.GetCentre().x, post.max.y);
    log_start = pivot + Vector2(0.0f, kLogLift);
    const Vector2 half(log_picture.width * 0.5f, log_picture.height * 0.5f);
    log = std::make_unique<PhysicsBoxObject>(log_start - half, log_start + half);
    log->SetMass(kMass);
    log->SetFriction(kFriction);
    Flatland::ObjectProperties& p = log->GetObject()->properties;
    p.group = kGroup;
    p.frictionMask = kGroup;
    p.category = kCategory;
    p.exclusion = kExclusion;
    log->collisionEvent.Add(delegate_provider.NewDelegate(this, &MostBalka2::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(log.get());
    // The log's centre lies 19 units above the pivot, so its weight would topple it to one of the
    // stops. Without gravity, a log left alone can come back to level.
    dBodySetGravityMode(log->GetObject()->GetBody(), 0);
    hinge = physics->world.Anchor(log->GetObject(), Flatland::vec2(pivot.x, pivot.y), kHingeFriction, 0.0f);
    dJointSetHingeParam(hinge, dParamLoStop, -kTurnLimit);
    dJointSetHingeParam(hinge, dParamHiStop, kTurnLimit);
    camera_box = post.GetExtBos(Vector2(kViewMargin, kViewMargin));
    portal = true;
}

void MostBalka2::OnCollision(PhysicsObject* other, const Vector2& point)
{
    CarryHero(*log, other, point);
}

void MostBalka2::Update()
{
    Level(*log, kAngularBraking);
}

void MostBalka2::Draw()
{
    LoadedGameObject::Draw();
    // The bounding box of a turned rectangle keeps the rectangle's centre, so this is the log's
    // centre at any angle.
    log_picture.DrawCR(log->GetAABB().GetCentre(), 1.0f, log->GetAxisAngle(), colour[0], colour[1], colour[2],
                       colour[3]);
}
