/*
 * Builds a rounded box as one composite on one body, so that its six parts move and collide as a
 * whole. The parts serve collision; drawing takes the stored box's half size and the geometry's
 * present pose.
 */
#include "physics/PhysicsSmotchBoxObject.h"

#include "physics/ShapeGeometry.h"

PhysicsSmotchBoxObject::PhysicsSmotchBoxObject(const Vector2& a, const Vector2& b, float r)
    : PhysicsObject(false), object(new Flatland::Composite(ToVec2((a + b) * 0.5f)), NewBody()), box(b, a)
{
    // With a (0, 0), b (100, 60) and r 10, the blocks span 10..90 by 0..60 and 0..100 by 10..50,
    // and the circles at (10, 10), (10, 50), (90, 50) and (90, 10) fill the corners.
    InitBody(object);
    Flatland::Composite* shape = object.GetGeometry();
    shape->push_back(new Flatland::Block(a.x + r, a.y, b.x - r, b.y));
    shape->push_back(new Flatland::Block(a.x, a.y + r, b.x, b.y - r));
    shape->push_back(new Flatland::Circle({a.x + r, a.y + r}, r));
    shape->push_back(new Flatland::Circle({a.x + r, b.y - r}, r));
    shape->push_back(new Flatland::Circle({b.x - r, b.y - r}, r));
    shape->push_back(new Flatland::Circle({b.x - r, a.y + r}, r));
    // The bounds must be taken again once all the parts are in.
    shape->UpdateBounds();
}

PhysicsSmotchBoxObject::~PhysicsSmotchBoxObject()
{
    // Done here, as object is destroyed before the base destructor runs.
    Unregister();
}

Flatland::Object* PhysicsSmotchBoxObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsSmotchBoxObject::GetConstObject() const
{
    return &object;
}

void PhysicsSmotchBoxObject::Draw()
{
    GetABox().draw();
}

Box2 PhysicsSmotchBoxObject::GetCameraBox() const
{
    return GetAABB();
}

std::string PhysicsSmotchBoxObject::GetClassName() const
{
    return "PhysicsSmotchBoxObject";
}

ABox2 PhysicsSmotchBoxObject::GetABox() const
{
    return OrientedBox(*object.GetGeometry(), box.GetHalfSize());
}
