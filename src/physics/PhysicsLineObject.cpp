/*
 * Wraps a line geometry and its physics body as one moving segment. Drawing and the intersection
 * queries go through GetLine, which rebuilds the segment from the live geometry on each call, so
 * they follow the body and use the exact line where the base class would use its bounding box.
 */
#include "physics/PhysicsLineObject.h"

#include "physics/ShapeGeometry.h"

PhysicsLineObject::PhysicsLineObject(const Vector2& a, const Vector2& b)
    : PhysicsObject(false), object(new Flatland::Line(ToVec2(a), ToVec2(b)), NewBody())
{
    InitBody(object);
}

PhysicsLineObject::~PhysicsLineObject()
{
    Unregister();
}

Flatland::Object* PhysicsLineObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsLineObject::GetConstObject() const
{
    return &object;
}

void PhysicsLineObject::Draw()
{
    GetLine().draw();
}

Box2 PhysicsLineObject::GetCameraBox() const
{
    // GetAABB pads a flat box, so a horizontal or vertical segment still gives the room test a box
    // with some area.
    return GetAABB();
}

bool PhysicsLineObject::TestIntersection(const Box2& box) const
{
    return box.TestIntersection(GetLine());
}

bool PhysicsLineObject::TestIntersection(const Line2& s) const
{
    return GetLine().TestIntersection(s);
}

bool PhysicsLineObject::TestIntersection(const Vector2&) const
{
    return false;
}

bool PhysicsLineObject::FindIntersection(const Line2& s, Vector2& out) const
{
    return GetLine().FindIntersection(s, out);
}

std::string PhysicsLineObject::GetClassName() const
{
    return "PhysicsLineObject";
}

Line2 PhysicsLineObject::GetLine() const
{
    return QuadSegment(*object.GetGeometry());
}
