/*
 * Holds a segment without making a physics body for it. The constructor keeps the end points
 * twice: as the geometry for the physics world and as segment, which drawing and the intersection
 * queries read directly.
 */
#include "physics/PhysicsLineObjectStatic.h"

#include "physics/ShapeGeometry.h"

// Passing true skips the room hook, so OnPostUpdate is not subscribed for this object.
PhysicsLineObjectStatic::PhysicsLineObjectStatic(const Vector2& a, const Vector2& b)
    : PhysicsObject(true), object(new Flatland::Line(ToVec2(a), ToVec2(b))), segment(a, b)
{
}

PhysicsLineObjectStatic::~PhysicsLineObjectStatic()
{
    Unregister();
}

Flatland::Object* PhysicsLineObjectStatic::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsLineObjectStatic::GetConstObject() const
{
    return &object;
}

void PhysicsLineObjectStatic::Draw()
{
    // The copy is not refreshed from the geometry: a MoveTo would shift GetPos and GetAABB but
    // leave segment, and all queries on it, behind.
    segment.draw();
}

int PhysicsLineObjectStatic::GetObjId() const
{
    return 7;
}

Box2 PhysicsLineObjectStatic::GetCameraBox() const
{
    return GetAABB();
}

bool PhysicsLineObjectStatic::TestIntersection(const Box2& box) const
{
    return box.TestIntersection(segment);
}

bool PhysicsLineObjectStatic::TestIntersection(const Line2& s) const
{
    return segment.TestIntersection(s);
}

bool PhysicsLineObjectStatic::TestIntersection(const Vector2&) const
{
    return false;
}

bool PhysicsLineObjectStatic::FindIntersection(const Line2& s, Vector2& out) const
{
    return segment.FindIntersection(s, out);
}

std::string PhysicsLineObjectStatic::GetClassName() const
{
    return "PhysicsLineObjectStatic";
}
