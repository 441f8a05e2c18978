/*
 * Wraps one dynamic block; its outline is read from the block's geometry at each call, so drawing
 * and the segment test use the present pose.
 */
#include "physics/PhysicsBoxObject.h"

#include "physics/ShapeGeometry.h"

PhysicsBoxObject::PhysicsBoxObject(const Vector2& a, const Vector2& b)
    : PhysicsObject(false), object(new Flatland::Block(ToVec2(a), ToVec2(b)), NewBody())
{
    InitBody(object);
}

PhysicsBoxObject::~PhysicsBoxObject()
{
    // Must precede the destruction of object, which happens before the base destructor.
    Unregister();
}

Flatland::Object* PhysicsBoxObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsBoxObject::GetConstObject() const
{
    return &object;
}

void PhysicsBoxObject::Draw()
{
    GetABox().draw();
}

Box2 PhysicsBoxObject::GetCameraBox() const
{
    return GetAABB();
}

bool PhysicsBoxObject::TestIntersection(const Line2& s) const
{
    // The second test runs only if the first one hits.
    return PhysicsObject::TestIntersection(s) && GetABox().TestIntersection(s);
}

std::string PhysicsBoxObject::GetClassName() const
{
    return "PhysicsBoxObject";
}

ABox2 PhysicsBoxObject::GetABox() const
{
    return QuadABox(*object.GetGeometry());
}
