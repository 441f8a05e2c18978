/*
 * Collects the contacts of one object pair and turns them into ODE joints. Reset names the pair,
 * AddContact fills the records, Finalize or SetSurfaces adds the surface values and geoms, and
 * CreateJoints reads the finished records.
 */
#include "physics/flatland/ContactList.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "physics/flatland/Object.h"

namespace Flatland {

namespace {

// A null result makes ODE attach that side of the joint to the static world.
dBodyID BodyOf(dGeomID geom)
{
    Object* object = Object::FromGeom(geom);
    return object ? object->GetBody() : nullptr;
}

} // namespace

ContactList::ContactList() : contacts{} {}

void ContactList::Reset(Object* a, Object* b)
{
    first = a;
    second = b;
    count = 0;
    swapped = false;
}

void ContactList::AddContact(const vec2& position, const vec2& normal, float depth)
{
    if (count >= kCapacity)
        return;
    dContact& contact = contacts[count++];
    // The list is reused, so values left by an earlier pair are cleared first.
    contact = dContact{};
    contact.geom.pos[0] = position.x;
    contact.geom.pos[1] = position.y;
    contact.geom.normal[0] = swapped ? -normal.x : normal.x;
    contact.geom.normal[1] = swapped ? -normal.y : normal.y;
    contact.geom.depth = depth;
}

void ContactList::Finalize()
{
    // Surfaces come first, so that the callbacks see complete records.
    SetSurfaces();
    RunCallbacks();
}

void ContactList::SetSurfaces()
{
    const ObjectProperties& a = first->properties;
    const ObjectProperties& b = second->properties;
    // Stays 0 unless one object's category is in the other's friction mask. Frictions 0.5 and 0.8
    // then give 0.4, while bounce is averaged: 0.2 and 0.6 also give 0.4.
    float mu = 0.0f;
    if ((a.category & b.frictionMask) != 0 || (b.category & a.frictionMask) != 0) {
        // inf * 0 would be NaN: unlimited friction wins outright.
        const bool unlimited = std::isinf(a.friction) || std::isinf(b.friction);
        mu = unlimited ? dInfinity : a.friction * b.friction;
    }
    for (int i = 0; i < count; ++i) {
        dContact& contact = contacts[i];
        contact.surface.mode = dContactBounce;
        contact.surface.bounce = (a.bounce + b.bounce) / 2.0f;
        contact.surface.bounce_vel = (a.bounceVelocity + b.bounceVelocity) / 2.0f;
        contact.surface.mu = mu;
        contact.geom.g1 = first->AsGeom();
        contact.geom.g2 = second->AsGeom();
    }
}

bool ContactList::CallsBack(const Object& a, const Object& b)
{
    return (a.properties.callbackMask & b.properties.callbackMask) != 0 &&
           (a.properties.callback || b.properties.callback);
}

void ContactList::RunCallbacks()
{
    Object* const a = first;
    Object* const b = second;
    if ((a->properties.callbackMask & b->properties.callbackMask) == 0)
        return;
    if (a->properties.callback)
        a->properties.callback(*this);
    // The first callback may have removed either object, so b's properties are read only after
    // both checks.
    if (IsRemoved(a) || IsRemoved(b) || !b->properties.callback)
        return;
    // B sees itself first; the contacts and normals stay as they are.
    std::swap(first, second);
    // The swap is undone afterwards, as g1 and g2 were set in the original order.
    b->properties.callback(*this);
    std::swap(first, second);
}

void ContactList::CreateJoints(dWorldID world, dJointGroupID group) const
{
    CreateJoints(world, group, contacts, count);
}

void ContactList::CreateJoints(dWorldID world, dJointGroupID group, const dContact* contacts, int count)
{
    for (int i = 0; i < count; ++i) {
        // Friction acts in the plane only. ODE's second friction direction
        // is z, along which no body moves: given no friction (mu2 is 0) it
        // needs no solver rows, and the result is the same.
        dContact planar = contacts[i];
        planar.surface.mode |= dContactMu2;
        // The joint belongs to the group and lasts until the group is emptied.
        dJointID joint = dJointCreateContact(world, group, &planar);
        dJointAttach(joint, BodyOf(planar.geom.g1), BodyOf(planar.geom.g2));
    }
}

} // namespace Flatland
