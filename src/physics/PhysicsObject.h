#pragma once

#include <ode/common.h>
#include <ode/contact.h>

#include <cstdint>
#include <string>

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"

namespace Flatland {
class ContactList;
class Object;
} // namespace Flatland

// The physics part of a level object: wraps one collision object of the
// level's collision world and adds sleeping by room, speed limits and the
// contact events through which level objects hear of their contacts.
class PhysicsObject {
public:
    // Only the static collision line passes true: it never sleeps by room.
    explicit PhysicsObject(bool withoutRoomHook);
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;
    virtual ~PhysicsObject();

    virtual Flatland::Object* GetObject();
    virtual const Flatland::Object* GetConstObject() const;
    virtual void Draw() = 0;
    virtual void MoveTo(const Vector2& p);
    virtual void MoveOffset(const Vector2& offset);
    // The body's mass becomes m x 0.01 (as a density of the shape).
    virtual void SetMass(float m);
    // Stores f x 0.015.
    virtual void SetFriction(float f);
    // How the body meets others: its bounce (with no rebound speed), the
    // groups it collides and rubs with, its category and the categories it
    // passes through.
    void SetContactMasks(float bounce, uint32_t group, uint32_t frictionMask, uint32_t category,
                         uint32_t exclusion);
    // Both half sizes grow by 2 when either is below 0.01, so that a
    // segment still has an area.
    virtual Box2 GetAABB() const;
    // The setters act only while awake and only on a body.
    virtual void SetVelocityH(float vx);
    virtual void SetVelocityV(float vy);
    virtual void SetVelocity(const Vector2& v);
    virtual Vector2 GetVelocity();
    virtual void SetVelocityAng(float w);
    virtual float GetVelocityAng();
    virtual int GetObjId() const;
    // The box the room check uses.
    virtual Box2 GetCameraBox() const = 0;
    virtual bool TestIntersection(const Box2& box) const;
    virtual bool TestIntersection(const Line2& s) const;
    virtual bool TestIntersection(const Vector2& p) const;
    virtual bool TestIntersectionExt(const Vector2& p, float grow) const;
    virtual bool FindIntersection(const Line2& s, Vector2& out) const;
    virtual std::string GetClassName() const;

    // The contact callback PhysicsSystem::Add installs: raises the vetoes
    // and notices of both objects of the pair.
    static void callBack(Flatland::ContactList& list);
    // The room-change hook: sleeps or wakes by the camera box.
    void OnPostUpdate();
    // Keeps the object awake whatever room is current.
    void delPostUpdate();
    void DisableCollisions();

    Vector2 GetPos() const;
    void SetAxisAngle(float degrees);
    float GetAxisAngle() const;
    void EnableBody();
    void DisableBody();
    // Every body is stepped in every sub-step: the multiple stays 1.
    void SetPass(int pass);
    // Brakes toward rest by d x dt, stopping at 0 instead of turning round.
    void UpdateBreakingLinear(float d);
    void UpdateBreakingAngular(float d);
    // Any of the two vetoes or the two notices has a subscriber.
    bool HasContactSubscribers() const;

    bool awake = false;
    // Set by PhysicsSystem::Add and AddCollider, cleared by Del: the room
    // hook leaves objects outside the world alone.
    bool registered = false;
    bool jumperImmune = false;
    // Copied from the hero's pause state; springboards ignore a frozen body.
    bool frozen = false;
    bool linearBraking = true;
    bool angularBraking = true;
    // Object-kind bits that owners set for other objects to read.
    uint32_t userFlags = 0;
    Vector2 maxVelocity{1000.0f, 1000.0f};
    // Order of creation, process-wide and never reused while the game runs.
    // What is remembered about a body that may outlive it is keyed by this:
    // a new body may take a deleted one's address.
    const uint64_t body_serial;

    DelegateProvider delegates;
    CDelegate2<bool, PhysicsObject*, const Vector2&> vetoEvent;
    CDelegate3<bool, PhysicsObject*, PhysicsObject*, const dContact&> contactVetoEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> collisionEvent;
    CDelegate3<void, PhysicsObject*, PhysicsObject*, const Vector2&> collisionExtEvent;
    // true when the room check puts the object to sleep, false on waking.
    CDelegate1<void, bool> hideEvent;

protected:
    // The room hook the constructor subscribed, its id and the event it
    // went to; null when it subscribed none.
    const IDelegate0<void>* roomHook = nullptr;
    int roomHookId = 0;
    const CDelegate0<void>* roomHookEvent = nullptr;

    // A body in the level's world; fatal when no level world exists.
    static dBodyID NewBody();
    // Places the body on the geometry (centre and axis) with the default mass.
    static void InitBody(Flatland::Object& object);
    // v moved toward 0 by rate x dt; reaching or crossing 0 gives 0.
    static float BrakeComponent(float v, float rate, float dt);
    // What every shape destructor does first.
    void Unregister();

private:
    dBodyID Body();
};
