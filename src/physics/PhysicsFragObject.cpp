/*
 * Builds an enemy body on demand from blocks and circles and sorts its contacts by side. A Create
 * call goes through Begin, which makes the composite and its body, then pushes the parts and
 * finishes in End; until then object is null and the joint and gravity switches do nothing. The
 * constructor subscribes OnCollistion to the object's own collisionEvent, and from there points go
 * on to the up, down, left and right events. Two optional joints, a rotation lock and a hinge to
 * the world, are deleted with the object.
 */
#include "physics/PhysicsFragObject.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>

#include "app/core/Circle2.h"
#include "app/log/Globals.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"

PhysicsFragObject::PhysicsFragObject() : PhysicsObject(false)
{
    collisionEvent.Add(sideDelegates.NewDelegate(this, &PhysicsFragObject::OnCollistion));
}

PhysicsFragObject::~PhysicsFragObject()
{
    Unregister();
    // With the level's world gone first its joints went with it.
    if (PhysicsSystem::Instance()) {
        // Both joints are attached to the body in object, so they go while that body still exists.
        DeleteJoint(rotationLock);
        DeleteJoint(worldHinge);
    }
}

Flatland::Object* PhysicsFragObject::GetObject()
{
    return object.get();
}

const Flatland::Object* PhysicsFragObject::GetConstObject() const
{
    return object.get();
}

void PhysicsFragObject::Draw()
{
    if (object)
        OrientedBox(*object->GetGeometry(), box.GetHalfSize()).draw();
}

std::string PhysicsFragObject::GetClassName() const
{
    return "PhysicsFragObject";
}

bool PhysicsFragObject::Begin(int form, const Vector2& centre)
{
    // Refusing a second form keeps the existing body, and the joints attached to it, valid.
    if (object) {
        AddToLog("PhysicsFragObject: body form %d exists, form %d not built\n", bodyForm, form);
        return false;
    }
    bodyForm = form;
    object = std::make_unique<Flatland::Dynamic<Flatland::Composite>>(new Flatland::Composite(ToVec2(centre)),
                                                                     NewBody());
    InitBody(*object);
    return true;
}

void PhysicsFragObject::Create1(const Vector2& a, const Vector2& b, bool lock)
{
    if (!Begin(1, (a + b) * 0.5f))
        return;
    box = Box2(b, a);
    const float hw = (b.x - a.x) / 2.0f;
    Flatland::Composite* shape = object->GetGeometry();
    // With a = (0, 0) and b = (20, 60), hw is 10: the block spans y 10 to 60 and the wheel sits at
    // (10, 10) with radius 10.5, so it reaches 0.5 below the block's corner box and 0.5 past its
    // sides.
    shape->push_back(new Flatland::Block(a.x, a.y + hw, b.x, b.y));
    shape->push_back(new Flatland::Circle({(a.x + b.x) / 2.0f, a.y + hw}, hw + 0.5f));
    End(lock);
}

void PhysicsFragObject::Create2(const Vector2& a, const Vector2& b, bool lock)
{
    if (!Begin(2, (a + b) * 0.5f))
        return;
    box = Box2(b, a);
    // The corner radius is a fifth of the smaller half side: a 40 by 60 box gets r = 4. The two
    // blocks form a cross that leaves the four r by r corners open, and the circles round those
    // off.
    const float r = 0.2f * std::min((b.x - a.x) / 2.0f, (b.y - a.y) / 2.0f);
    Flatland::Composite* shape = object->GetGeometry();
    shape->push_back(new Flatland::Block(a.x, a.y + r, b.x, b.y - r));
    shape->push_back(new Flatland::Block(a.x + r, a.y, b.x - r, b.y));
    shape->push_back(new Flatland::Circle({a.x + r, a.y + r}, r));
    shape->push_back(new Flatland::Circle({a.x + r, b.y - r}, r));
    shape->push_back(new Flatland::Circle({b.x - r, a.y + r}, r));
    shape->push_back(new Flatland::Circle({b.x - r, b.y - r}, r));
    End(lock);
}

void PhysicsFragObject::Create3(const Vector2& centre, float r)
{
    if (!Begin(3, centre))
        return;
    box = Box2(centre + Vector2(r, r), centre - Vector2(r, r));
    object->GetGeometry()->push_back(new Flatland::Circle(ToVec2(centre), r));
    End(false);
}

void PhysicsFragObject::End(bool lock)
{
    // Bounds from the start: the side tests read them.
    object->GetGeometry()->UpdateBounds();
    if (lock)
        EnableFixedAxis(true);
}

void PhysicsFragObject::EnableFixedAxis(bool on)
{
    if (!object)
        return;
    // The null checks make both switches repeatable: a second "on" adds no second motor, and "off"
    // without a motor does nothing.
    if (on && !rotationLock)
        rotationLock = PhysicsSystem::Instance()->world.AddMotor(object.get());
    else if (!on)
        DeleteJoint(rotationLock);
}

void PhysicsFragObject::EnableGravity(bool on)
{
    if (object)
        dBodySetGravityMode(object->GetBody(), on ? 1 : 0);
}

void PhysicsFragObject::EnableWorldAttach(bool on)
{
    if (!object)
        return;
    if (on && !worldHinge)
        worldHinge = PhysicsSystem::Instance()->world.Anchor(object.get(), ToVec2(GetAABB().GetCentre()), 0.0f, 0.0f);
    else if (!on)
        DeleteJoint(worldHinge);
}

void PhysicsFragObject::EnableAxisAttach(bool, const Vector2&) {}

ABox2 PhysicsFragObject::GetABox() const
{
    const float t = GetAxisAngle() * 3.1415927f / 180.0f;
    return ABox2(GetAABB().GetCentre(), box.GetHalfSize(), Vector2(std::cos(t), std::sin(t)),
                 Vector2(-std::sin(t), std::cos(t)));
}

void PhysicsFragObject::OnCollistion(PhysicsObject* other, const Vector2& p)
{
    // The four tests are independent. Down uses a circle and the others the bounding box, so one
    // point can raise both downEvent and a side event.
    if (TestUpIntersection(p))
        upEvent.Raise(other, p);
    if (TestDownIntersection(p))
        downEvent.Raise(other, p);
    if (TestLeftIntersection(p))
        leftEvent.Raise(other, p);
    if (TestRightIntersection(p))
        rightEvent.Raise(other, p);
}

bool PhysicsFragObject::HasSides() const
{
    return bodyForm == 1 || bodyForm == 2;
}

bool PhysicsFragObject::TestUpIntersection(const Vector2& p) const
{
    return HasSides() && GetAABB().GetPartOfBox(p) == 0;
}

bool PhysicsFragObject::TestLeftIntersection(const Vector2& p) const
{
    return HasSides() && GetAABB().GetPartOfBox(p) == 2;
}

bool PhysicsFragObject::TestRightIntersection(const Vector2& p) const
{
    return HasSides() && GetAABB().GetPartOfBox(p) == 3;
}

bool PhysicsFragObject::TestDownIntersection(const Vector2& p) const
{
    if (!object)
        return false;
    const Vector2 half = box.GetHalfSize();
    const Flatland::Geometry& shape = *object->GetGeometry();
    // The axis turned a quarter clockwise points down the body. For the 20 by 60 form half is (10,
    // 30), so the centre lies 20 below the body's centre, on the wheel, and the test radius is 11
    // against the wheel's 10.5. For the wheel alone the offset is 0.
    const Vector2 centre = ToVector2(shape.center) + Vector2(shape.axis.y, -shape.axis.x) * (half.y - half.x);
    const Circle2 circle(centre, half.x + 1.0f);
    const Vector2 d = p - centre;
    const Vector2 n = d / (d.Length() + 1e-7f);
    return circle.TestIntersection(p) && std::fabs(n.y) >= std::fabs(n.x);
}

void PhysicsFragObject::DeleteJoint(dJointID& joint)
{
    if (!joint)
        return;
    PhysicsSystem::Instance()->world.DeleteJoint(joint);
    joint = nullptr;
}
