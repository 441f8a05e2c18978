/*
 * Makes a hinged seat solid to bodies that come from above and open to others, by means of two
 * frame counters. OnCollision sets them to kHoldFrames and Update lowers them, so each remembers
 * an event for a few frames. They belong to the seat, not to a body, so whatever touches it shares
 * them.
 */
#include "objects/rides/KaruselElevator.h"

#include <algorithm>

#include <ode/ode.h>

#include "hero/Hero.h"
#include "objects/rides/Karusel.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr float kMass = 200000.0f;
constexpr float kFriction = 1500.0f;
constexpr uint32_t kMasks = 14;
constexpr uint32_t kCategory = 32;
constexpr uint32_t kHeroCategory = 4;
// Near its top corners a body must come from almost straight above.
constexpr float kCornerReach = 20.0f;
constexpr float kCornerShare = 0.9f;

}  // namespace

KaruselElevator::KaruselElevator(const Karusel* owner_, const Box2& box)
    : PhysicsBoxObject(box.min, box.max), owner(owner_)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMasks, kMasks, kCategory, ~kHeroCategory);
    contactVetoEvent.Add(delegates.NewDelegate(this, &KaruselElevator::OnCollision));
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(this);
}

Box2 KaruselElevator::GetCameraBox() const
{
    return owner->GetCameraBox();
}

bool KaruselElevator::OnCollision(PhysicsObject* other, PhysicsObject*, const dContact& contact)
{
    const int touched = touch;
    touch = kHoldFrames;
    const Vector2 at(contact.geom.pos[0], contact.geom.pos[1]);
    const Vector2 n = (other->GetAABB().GetCentre() - at) / ((other->GetAABB().GetCentre() - at).Length() + 1e-7f);
    const ABox2 seat = GetABox();
    const float corner = std::min((at - seat.GetPoint(0)).Length(), (at - seat.GetPoint(3)).Length());
    // An n.y of 0.9 or more means within about 26 degrees of straight up; away from the corners, a
    // centre level with the contact point is enough.
    const float threshold = corner < kCornerReach ? kCornerShare : 0.0f;
    // A first contact from the side sets touch, so later ones fail the touched test and renew it
    // until five updates pass without contact. While solid is above 0 the direction no longer
    // matters, so a swing does not drop the rider.
    const bool holds = (n.y >= threshold && touched == 0) || solid != 0;
    if (!holds)
        return true;
    solid = kHoldFrames;
    Hero* hero = HeroOf(other);
    if (hero && hero->TestDownIntersection(at)) {
        dVector3 v;
        dBodyGetPointVel(GetObject()->GetBody(), at.x, at.y, 0.0f, v);
        hero->carrier_velocity = Vector2(v[0], v[1]);
        hero->SetLowSpeed();
    }
    return false;
}

void KaruselElevator::Update()
{
    solid = std::max(solid - 1, 0);
    touch = std::max(touch - 1, 0);
}
