/*
 * Moves an outline-shaped body along a slider by setting its velocity at every update, and filters
 * contacts so that it is solid only from above. OnCollisionAdv records the bodies to let through
 * and sets press when the body with object id 1 lands; Update runs both down and turns press into
 * sink. OnCollisionAdv reads the resulting velocity back to carry the hero.
 */
#include "objects/rides/Mash.h"

#include <algorithm>
#include <cmath>

#include <ode/ode.h>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "hero/Hero.h"
#include "objects/OutlinePoints.h"
#include "physics/PhysicsStripObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kDepth = 15.0f;
constexpr int kPressFrames = 25;
constexpr int kPassFrames = 5;
constexpr uint32_t kCategory = 1u | (1u << 20);
// Bits 1, 2, 3, 4, 7, 8 and 9.
constexpr uint32_t kMeets = 926;
constexpr uint32_t kExclusion = 1u | (1u << 5) | (1u << 20);


Vector2 Turn(const Vector2& v, float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f;
    return Vector2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

}  // namespace

Mash::Mash(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    const float a = rotation * 3.14159265f / 180.0f;
    // The up direction turned by the object's rotation: 0 degrees gives (0, 1), 90 degrees gives
    // (-1, 0).
    axis = Vector2(-std::sin(a), std::cos(a));
    outline = PlacedOutline(*this, key);
    // A body needs a closed polygon.
    if (outline.size() < 3)
        AppError("Mash: outline %s has fewer than 3 points", OutlineName(key).c_str());
    outline_box.Set4(outline, Vector2(0.0f, 0.0f));
    body = new PhysicsStripObject(outline, GetSpriteBox().GetCentre());
    body->SetMass(800.0f);
    body->SetFriction(150000.0f);
    Flatland::ObjectProperties& p = body->GetObject()->properties;
    p.category = kCategory;
    p.group = kMeets;
    p.frictionMask = kMeets;
    p.exclusion = kExclusion;
    body->contactVetoEvent.Add(delegate_provider.NewDelegate(this, &Mash::OnCollisionAdv));
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        slider = physics->world.AnchorAxis(body->GetObject(), ToVec2(axis));
        physics->Add(body);
    }
    dBodySetGravityMode(body->GetObject()->GetBody(), 0);
    rest_centre = body->GetAABB().GetCentre();
}

Mash::~Mash()
{
    delete body;
}

Mash::CDData* Mash::Find(const PhysicsObject* other)
{
    for (CDData& d : contacts)
        if (d.body == other->body_serial)
            return &d;
    return nullptr;
}

bool Mash::OnCollisionAdv(PhysicsObject* other, PhysicsObject*, const dContact& contact)
{
    const Vector2 at(contact.geom.pos[0], contact.geom.pos[1]);
    const Vector2 d = (other->GetAABB().GetCentre() - at).Normalized();
    CDData* record = Find(other);
    // A body on record keeps passing even once its centre is above the contact, so it is not
    // caught halfway through. Each contact renews the record, so the body can land only after five
    // updates without one.
    if (d.y <= 0.0f || record) {
        if (record)
            record->frames = kPassFrames;
        else
            contacts.push_back(CDData{other->body_serial, kPassFrames});
        return true;
    }
    if (other->GetObjId() != 1)
        return false;
    press = kPressFrames;
    if (Hero* hero = Hero::Instance()) {
        const Vector2 v = body->GetVelocity();
        // Rising at 10, the platform gives the hero 5; sinking at 10, it gives him 20 downward.
        hero->carrier_velocity = Vector2(v.x, v.y > 0.0f ? v.y * 0.5f : v.y * 2.0f);
    }
    return false;
}

void Mash::Update()
{
    for (CDData& d : contacts)
        --d.frames;
    contacts.erase(std::remove_if(contacts.begin(), contacts.end(), [](const CDData& d) { return d.frames <= 0; }),
                   contacts.end());
    if (press > 0)
        --press;
    // At 5 a second the full stroke takes 0.2 seconds. press outlasts the last contact by about 25
    // updates, so a brief gap does not make the platform rise.
    const float rate = press > 0 ? 5.0f : -5.0f;
    sink = std::min(std::max(sink + FrameDeltaTime() * rate, 0.0f), 1.0f);
    const Vector2 target = rest_centre - axis * (kDepth * sink);
    // With gravity off, the platform is steered in proportion to the gap: 15 units give 300 units
    // a second, easing off as it closes.
    body->SetVelocity((target - body->GetAABB().GetCentre()) * 20.0f);
}

void Mash::Draw()
{
    // The body is centred on the outline, not on the picture. Without rotation, an outline centred
    // 10 units above the picture's centre puts the picture 10 units below the body's centre.
    const Vector2 offset = Turn(outline_box.GetCentre() - GetSpriteBox().GetCentre(), rotation);
    sprite.DrawCR(body->GetAABB().GetCentre() - offset + GetXOfs(), 1.0f, rotation, colour[0], colour[1], colour[2],
                  colour[3]);
}
