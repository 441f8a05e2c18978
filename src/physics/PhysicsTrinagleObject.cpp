/*
 * Builds a triangle body from three lines in one composite centred on the mean of the corners. The
 * corners are not kept: drawing and GetPoint read them back from the lines, so they follow the
 * body wherever it has moved and turned them.
 */
#include "physics/PhysicsTrinagleObject.h"

#include "physics/ShapeGeometry.h"

PhysicsTrinagleObject::PhysicsTrinagleObject(const Vector2& a1, const Vector2& a2, const Vector2& a3)
    : PhysicsObject(false), object(new Flatland::Composite(ToVec2((a1 + a2 + a3) * 0.33333331f)), NewBody())
{
    InitBody(object);
    Flatland::Composite* shape = object.GetGeometry();
    shape->push_back(new Flatland::Line(ToVec2(a1), ToVec2(a2)));
    shape->push_back(new Flatland::Line(ToVec2(a2), ToVec2(a3)));
    shape->push_back(new Flatland::Line(ToVec2(a3), ToVec2(a1)));
    // Bounds from the start, for owners that ask before registering.
    shape->UpdateBounds();
}

PhysicsTrinagleObject::~PhysicsTrinagleObject()
{
    // Must come first, while object still exists: the member destroys its body and geometry once
    // this destructor's body has run.
    Unregister();
}

Flatland::Object* PhysicsTrinagleObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsTrinagleObject::GetConstObject() const
{
    return &object;
}

void PhysicsTrinagleObject::Draw()
{
    for (int i = 0; i < 3; ++i)
        Line2(GetPoint(i), GetPoint((i + 1) % 3)).draw();
}

Box2 PhysicsTrinagleObject::GetCameraBox() const
{
    return GetAABB();
}

std::string PhysicsTrinagleObject::GetClassName() const
{
    return "PhysicsTrinagleObject";
}

Vector2 PhysicsTrinagleObject::GetPoint(int n) const
{
    if (n < 0 || n > 2)
        return Vector2(0.0f, 0.0f);
    // The constructor pushes the lines in corner order, so child n starts at corner n.
    return QuadSegment(static_cast<const Flatland::Quad&>(*object.GetGeometry()->children[n])).a;
}
