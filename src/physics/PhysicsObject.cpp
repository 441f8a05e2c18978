/*
 * Carries what the physics objects share: movement and contact settings, velocity access, default
 * intersection tests, contact dispatch and sleeping by room. Subclasses supply the geometry and
 * body through GetObject and GetConstObject; where these give null the methods here do nothing or
 * return a neutral value. Contacts come in through callBack, which lets both objects veto before
 * either is notified. The room manager's roomChangedEvent drives OnPostUpdate, which caps the
 * speed and switches the awake flag that the velocity setters obey.
 */
#include "physics/PhysicsObject.h"

#include <ode/objects.h>
#include <ode/rotation.h>

#include <algorithm>
#include <cmath>

#include "app/log/Globals.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/ContactList.h"
#include "physics/flatland/Object.h"
#include "physics/PhysicsRooms.h"

namespace {

using Flatland::ContactList;

// Which events of one object take part in a dispatch: those that had
// subscribers when it began.
struct Takes {
    // The flags are fixed for the whole dispatch: a handler that subscribes to an event nobody
    // listened to before gets its first call with the next dispatch.
    bool veto;
    bool contactVeto;
    bool collisionExt;
    bool collision;

    explicit Takes(const PhysicsObject& o)
        : veto(o.vetoEvent.Count() > 0), contactVeto(o.contactVetoEvent.Count() > 0),
          collisionExt(o.collisionExtEvent.Count() > 0), collision(o.collisionEvent.Count() > 0)
    {
    }
};

Vector2 PointOf(const dContact& contact)
{
    return Vector2(contact.geom.pos[0], contact.geom.pos[1]);
}

// A handler may delete either object; the world then lists it as removed
// and nothing may reach it any more.
bool PairGone(const ContactList& list)
{
    if (!list.removed)
        return false;
    // Only addresses are compared, so a deleted object is not read.
    return std::any_of(list.removed->begin(), list.removed->end(), [&list](const Flatland::Object* o) {
        return o == list.first || o == list.second;
    });
}

// A true answer drops the pair's contacts for this step.
bool Vetoed(ContactList& list, bool answer)
{
    if (answer)
        list.Reset(list.first, list.second);
    return answer;
}

// Each returns true when the dispatch must end.
bool PointVetoes(ContactList& list, PhysicsObject* a, PhysicsObject* b, const Takes& ta, const Takes& tb)
{
    for (int i = 0; i < list.count; ++i) {
        const Vector2 p = PointOf(list.contacts[i]);
        // The second object is asked first, and its veto ends the dispatch before the first is
        // asked. PairGone must follow each Raise directly, as the next step would use a or b
        // again.
        if (Vetoed(list, tb.veto && b->vetoEvent.Raise(a, p)) || PairGone(list))
            return true;
        if (Vetoed(list, ta.veto && a->vetoEvent.Raise(b, p)) || PairGone(list))
            return true;
    }
    return false;
}

bool ContactVetoes(ContactList& list, PhysicsObject* a, PhysicsObject* b, const Takes& ta, const Takes& tb)
{
    for (int i = 0; i < list.count; ++i) {
        const dContact& contact = list.contacts[i];
        // The same order as PointVetoes, but the handler gets both objects, the other one first,
        // and the full contact instead of just its point.
        if (Vetoed(list, tb.contactVeto && b->contactVetoEvent.Raise(a, b, contact)) || PairGone(list))
            return true;
        if (Vetoed(list, ta.contactVeto && a->contactVetoEvent.Raise(b, a, contact)) || PairGone(list))
            return true;
    }
    return false;
}

void Notices(ContactList& list, PhysicsObject* a, PhysicsObject* b, const Takes& ta, const Takes& tb)
{
    // The extended event goes through all points for b, then all for a; the plain event below
    // alternates between the two point by point.
    for (int i = 0; tb.collisionExt && i < list.count; ++i) {
        b->collisionExtEvent.Raise(a, b, PointOf(list.contacts[i]));
        if (PairGone(list))
            return;
    }
    for (int i = 0; ta.collisionExt && i < list.count; ++i) {
        a->collisionExtEvent.Raise(b, a, PointOf(list.contacts[i]));
        if (PairGone(list))
            return;
    }
    for (int i = 0; i < list.count; ++i) {
        // The point is copied out, so a still gets it if b's handler changes the list.
        const Vector2 p = PointOf(list.contacts[i]);
        if (tb.collision)
            b->collisionEvent.Raise(a, p);
        if (PairGone(list))
            return;
        // The count is read again because b's handler may have shortened the list since the loop's
        // own check.
        if (ta.collision && i < list.count)
            a->collisionEvent.Raise(b, p);
        if (PairGone(list))
            return;
    }
}

// Bodies made so far in the process.
uint64_t created = 0;

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

} // namespace

// Serials start at 1 and are not handed out again, so they tell a new body from an old one that
// had the same address.
PhysicsObject::PhysicsObject(bool withoutRoomHook) : body_serial(++created)
{
    if (withoutRoomHook)
        return;
    // Without a room manager there are no rooms to sleep in.
    if (PhysicsRooms* portals = PhysicsRooms::Current()) {
        auto* hook = delegates.NewDelegate(this, &PhysicsObject::OnPostUpdate);
        portals->roomChangedEvent.Add(hook);
        // Pointer, id and event are kept together because delPostUpdate needs all three to decide
        // whether the hook can still be removed.
        roomHook = hook;
        roomHookId = hook->id;
        roomHookEvent = &portals->roomChangedEvent;
    }
}

PhysicsObject::~PhysicsObject()
{
    // A pass-through record must not outlive its body: a new body at the
    // same address would inherit it.
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->delPassThrough(this);
}

Flatland::Object* PhysicsObject::GetObject()
{
    return nullptr;
}

const Flatland::Object* PhysicsObject::GetConstObject() const
{
    return nullptr;
}

void PhysicsObject::MoveTo(const Vector2& p)
{
    if (Flatland::Object* object = GetObject())
        object->SetCenter({p.x, p.y});
}

void PhysicsObject::MoveOffset(const Vector2& offset)
{
    if (Flatland::Object* object = GetObject())
        object->SetCenter(object->GetGeometry()->center + Flatland::vec2(offset.x, offset.y));
}

void PhysicsObject::SetMass(float m)
{
    // Callers give mass in hundredths: 250 becomes 2.5. InitBody calls the Flatland object's
    // SetMass directly and so bypasses this scale.
    if (Flatland::Object* object = GetObject())
        object->SetMass(m * 0.01f);
}

void PhysicsObject::SetFriction(float f)
{
    // A value of 20 is stored as 0.3.
    if (Flatland::Object* object = GetObject())
        object->properties.friction = f * 0.015f;
}

void PhysicsObject::SetContactMasks(float bounce, uint32_t group, uint32_t frictionMask, uint32_t category,
                                    uint32_t exclusion)
{
    Flatland::Object* object = GetObject();
    if (!object)
        return;
    Flatland::ObjectProperties& p = object->properties;
    p.bounce = bounce;
    p.bounceVelocity = 0.0f;
    p.group = group;
    p.frictionMask = frictionMask;
    p.category = category;
    p.exclusion = exclusion;
}

Box2 PhysicsObject::GetAABB() const
{
    const Flatland::Object* object = GetConstObject();
    if (!object)
        return Box2();
    const Flatland::aabb& b = object->GetGeometry()->bounds;
    Box2 box(Vector2(b.maxX, b.maxY), Vector2(b.minX, b.minY));
    const Vector2 half = box.GetHalfSize();
    // One thin side is enough to grow both: a horizontal line of half length 50 comes back with
    // half sizes (52, 2). Without this a flat segment would have a box of no area.
    if (half.x < 0.01f || half.y < 0.01f)
        box.Set1(box.GetCentre(), half + Vector2(2.0f, 2.0f));
    return box;
}

void PhysicsObject::SetVelocityH(float vx)
{
    dBodyID body = Body();
    // A sleeping object ignores new velocities, here and in the other setters, while the getters
    // still read the body.
    if (!awake || !body)
        return;
    const dReal* v = dBodyGetLinearVel(body);
    dBodySetLinearVel(body, vx, v[1], v[2]);
}

void PhysicsObject::SetVelocityV(float vy)
{
    dBodyID body = Body();
    if (!awake || !body)
        return;
    const dReal* v = dBodyGetLinearVel(body);
    dBodySetLinearVel(body, v[0], vy, v[2]);
}

void PhysicsObject::SetVelocity(const Vector2& v)
{
    dBodyID body = Body();
    if (!awake || !body)
        return;
    dBodySetLinearVel(body, v.x, v.y, dBodyGetLinearVel(body)[2]);
}

Vector2 PhysicsObject::GetVelocity()
{
    dBodyID body = Body();
    if (!body)
        return Vector2(0.0f, 0.0f);
    const dReal* v = dBodyGetLinearVel(body);
    return Vector2(v[0], v[1]);
}

void PhysicsObject::SetVelocityAng(float w)
{
    dBodyID body = Body();
    if (!awake || !body)
        return;
    const dReal* av = dBodyGetAngularVel(body);
    dBodySetAngularVel(body, av[0], av[1], w);
}

float PhysicsObject::GetVelocityAng()
{
    dBodyID body = Body();
    return body ? dBodyGetAngularVel(body)[2] : 0.0f;
}

int PhysicsObject::GetObjId() const
{
    return 0;
}

bool PhysicsObject::TestIntersection(const Box2& box) const
{
    // The default tests use the bounding box, which is loose for slanted or round shapes; the line
    // classes override them with the exact segment.
    return GetAABB().TestIntersection(box);
}

bool PhysicsObject::TestIntersection(const Line2& s) const
{
    return GetAABB().TestIntersection(s);
}

bool PhysicsObject::TestIntersection(const Vector2& p) const
{
    return GetAABB().TestIntersection(p);
}

bool PhysicsObject::TestIntersectionExt(const Vector2& p, float grow) const
{
    return GetAABB().GetExtBos(Vector2(grow, grow)).TestIntersection(p);
}

bool PhysicsObject::FindIntersection(const Line2& s, Vector2& out) const
{
    return GetAABB().FindIntersection(s, out);
}

std::string PhysicsObject::GetClassName() const
{
    return "PhysicsObject";
}

void PhysicsObject::callBack(ContactList& list)
{
    auto* const a = static_cast<PhysicsObject*>(list.first->user);
    auto* const b = static_cast<PhysicsObject*>(list.second->user);
    // An object without a user pointer has no PhysicsObject to notify, so such a pair keeps its
    // contacts and raises nothing.
    if (!a || !b)
        return;
    const Takes ta(*a);
    const Takes tb(*b);
    // Point vetoes come before contact vetoes, and notices go out only if none of them dropped the
    // pair, so a collision handler is not called for a contact already refused.
    if (PointVetoes(list, a, b, ta, tb) || ContactVetoes(list, a, b, ta, tb))
        return;
    Notices(list, a, b, ta, tb);
}

void PhysicsObject::OnPostUpdate()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    PhysicsRooms* portals = PhysicsRooms::Current();
    Flatland::Object* object = GetObject();
    // The hook is subscribed in the constructor, before the subclass has its geometry, so a raise
    // that comes before registration must end here.
    if (!registered || !physics || !portals || !object)
        return;
    dBodyID body = object->GetBody();
    if (body) {
        // The axes are capped separately: with limits of (300, 300) a velocity of (-450, 100)
        // becomes (-300, 100). The setters ignore a sleeping object, so one that wakes below is
        // capped at the next raise.
        const Vector2 v = GetVelocity();
        if (v.x > maxVelocity.x)
            SetVelocityH(maxVelocity.x);
        else if (v.x < -maxVelocity.x)
            SetVelocityH(-maxVelocity.x);
        if (v.y > maxVelocity.y)
            SetVelocityV(maxVelocity.y);
        else if (v.y < -maxVelocity.y)
            SetVelocityV(-maxVelocity.y);
    }
    if (portals->TestIntersection(GetCameraBox())) {
        // The world and hideEvent hear of a change of state only. The flag is set before the
        // event, so a handler can already set velocities on waking.
        if (!awake) {
            physics->world.ActivateDynamic(object);
            awake = true;
            hideEvent.Raise(false);
        }
        // Enabling is repeated on every pass in view, so DisableBody lasts only until the next
        // raise that finds the object in a current room.
        if (body)
            dBodyEnable(body);
        return;
    }
    if (awake) {
        physics->world.DeactivateDynamic(object);
        // The flag drops before the event here too, so velocities set by a hide handler are
        // ignored.
        awake = false;
        hideEvent.Raise(true);
    }
    if (body)
        dBodyDisable(body);
}

void PhysicsObject::delPostUpdate()
{
    // The constructor's hook is the only delegate of this object's hook
    // method in any event: an object without one, or whose hook went to
    // rooms that are no longer current, has nothing to remove.
    PhysicsRooms* portals = PhysicsRooms::Current();
    if (!portals || !roomHook || &portals->roomChangedEvent != roomHookEvent)
        return;
    // The id is checked first because the stored pointer alone can't tell whether the delegate
    // still exists.
    if (BaseDelegate::IsLive(roomHookId))
        portals->roomChangedEvent.RemoveAdded(roomHook, roomHookId);
    // Clearing the pointer makes a second call return at once.
    roomHook = nullptr;
}

void PhysicsObject::DisableCollisions()
{
    if (Flatland::Object* object = GetObject()) {
        // Category and bounce keep their values. The old masks are not saved, so a caller that
        // wants collisions back must pass them to SetContactMasks again.
        object->properties.group = 0;
        object->properties.frictionMask = 0;
        object->properties.exclusion = 0xFFFFFFFFu;
    }
}

Vector2 PhysicsObject::GetPos() const
{
    const Flatland::Object* object = GetConstObject();
    if (!object)
        return Vector2();
    const Flatland::vec2 c = object->GetGeometry()->center;
    return Vector2(c.x, c.y);
}

void PhysicsObject::SetAxisAngle(float degrees)
{
    if (Flatland::Object* object = GetObject())
        object->Rotate(degrees);
}

float PhysicsObject::GetAxisAngle() const
{
    const Flatland::Object* object = GetConstObject();
    if (!object)
        return 0.0f;
    const Flatland::vec2 axis = object->GetGeometry()->axis;
    // The result runs from -180 to 180: an axis of (0, 1) gives 90, and (0, -1) gives -90 rather
    // than 270.
    return std::atan2(axis.y, axis.x) * 180.0f / 3.1415927f;
}

void PhysicsObject::EnableBody()
{
    if (dBodyID body = Body())
        dBodyEnable(body);
}

void PhysicsObject::DisableBody()
{
    if (dBodyID body = Body())
        dBodyDisable(body);
}

void PhysicsObject::SetPass(int)
{
    if (dBodyID body = Body())
        dBodySetPass(body, 1);
}

void PhysicsObject::UpdateBreakingLinear(float d)
{
    if (!linearBraking)
        return;
    const Vector2 v = GetVelocity();
    const float dt = PhysicsSystem::GetFrameTime();
    // Both axes lose the same amount, so the direction can turn: with d * dt = 2, (10, 2) becomes
    // (8, 0).
    SetVelocity(Vector2(BrakeComponent(v.x, d, dt), BrakeComponent(v.y, d, dt)));
}

void PhysicsObject::UpdateBreakingAngular(float d)
{
    if (!angularBraking)
        return;
    SetVelocityAng(BrakeComponent(GetVelocityAng(), d, PhysicsSystem::GetFrameTime()));
}

bool PhysicsObject::HasContactSubscribers() const
{
    // These are the four events that Takes records; an event added to the dispatch belongs in both
    // places.
    return vetoEvent.Count() > 0 || contactVetoEvent.Count() > 0 || collisionEvent.Count() > 0 ||
           collisionExtEvent.Count() > 0;
}

float PhysicsObject::BrakeComponent(float v, float rate, float dt)
{
    const float s = Sign(v);
    const float braked = v - s * rate * dt;
    // A change of sign means the brake overshot, so the speed stops at 0 instead of reversing.
    // With rate 100 and dt 0.02 the step is 2: 5 becomes 3, -5 becomes -3, and 1 becomes 0.
    return Sign(braked) == s ? braked : 0.0f;
}

dBodyID PhysicsObject::NewBody()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        AppError("A physics body needs the level's physics system");
    return physics->world.BodyCreate();
}

void PhysicsObject::InitBody(Flatland::Object& object)
{
    // The geometry is the source of the starting pose: its axis becomes a rotation about z and its
    // centre the body's position. The composite classes call this before pushing their parts, so
    // only centre and axis may be relied on here.
    const Flatland::Geometry* geometry = object.GetGeometry();
    dMatrix3 rotation;
    dRFromAxisAndAngle(rotation, 0.0f, 0.0f, 1.0f, std::atan2(geometry->axis.y, geometry->axis.x));
    dBodyInit(object.GetBody(), rotation, geometry->center.x, geometry->center.y);
    object.SetMass(object.properties.mass);
}

void PhysicsObject::Unregister()
{
    // Subclass destructors call this themselves, because in the base destructor GetObject would
    // already resolve to the version that returns null. If the physics system went first there is
    // no list left to leave.
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Del(this);
}

dBodyID PhysicsObject::Body()
{
    Flatland::Object* object = GetObject();
    // Null covers an object whose geometry isn't built yet, such as a PhysicsFragObject before its
    // Create call.
    return object ? object->GetBody() : nullptr;
}
