/*
 * Sorts the bodies that touch the wall into two lists, holding and passing, keyed by body serial.
 * The first contact picks the list, and each later one only sets its frame count back to 2 and
 * repeats the answer.
 */
#include "objects/colliders/DirectionalPakomanCollider.h"

#include <ode/ode.h>

#include "physics/PhysicsObject.h"
#include "physics/flatland/Object.h"

namespace {

// Only the hero's category bit.
constexpr uint32_t kHero = 4;

}  // namespace

DirectionalPakomanCollider::DirectionalPakomanCollider(File& file, const std::string& key)
    : DirectionalCollider(file, key, kHero, 0, ~kHero)
{
}

bool DirectionalPakomanCollider::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    if (!HasBody(other))
        return true;
    if (PobjectData* held = Find(holding, other)) {
        held->frames = 2;
        return false;
    }
    if (PobjectData* passed = Find(passing, other)) {
        passed->frames = 2;
        return true;
    }
    dVector3 v;
    dBodyGetPointVel(other->GetObject()->GetBody(), point.x, point.y, 0.0f, v);
    // The speed is taken at the contact point, so spin counts too. Moving right at 12 passes, at
    // 10 does not, and a contact beyond the right edge is held at any speed.
    if (v[0] > 10.0f && point.x <= GetBox().max.x) {
        passing.push_back(PobjectData{other->body_serial, 2});
        return true;
    }
    holding.push_back(PobjectData{other->body_serial, 2});
    return false;
}
