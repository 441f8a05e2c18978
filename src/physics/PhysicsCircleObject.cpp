/*
 * Wraps a circle geometry and its physics body as one physics object. The constructor places the
 * new body on the circle through InitBody; drawing and the grown point test go through GetCircle,
 * which reads the live geometry, so both follow the moving body.
 */
#include "physics/PhysicsCircleObject.h"

#include "physics/ShapeGeometry.h"

PhysicsCircleObject::PhysicsCircleObject(const Vector2& centre, float radius)
    : PhysicsObject(false), object(new Flatland::Circle(ToVec2(centre), radius), NewBody())
{
    InitBody(object);
}

PhysicsCircleObject::~PhysicsCircleObject()
{
    // Runs here because object still exists in this body; members are destroyed after it.
    Unregister();
}

Flatland::Object* PhysicsCircleObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsCircleObject::GetConstObject() const
{
    return &object;
}

void PhysicsCircleObject::Draw()
{
    GetCircle().draw(GetAxisAngle());
}

bool PhysicsCircleObject::TestIntersectionExt(const Vector2& p, float grow) const
{
    const Circle2 circle = GetCircle();
    return Circle2(circle.centre, circle.r + grow).TestIntersection(p);
}

std::string PhysicsCircleObject::GetClassName() const
{
    return "PhysicsCircleObject";
}

Circle2 PhysicsCircleObject::GetCircle() const
{
    const Flatland::Circle* circle = object.GetGeometry();
    return Circle2(ToVector2(circle->center), circle->radius);
}
