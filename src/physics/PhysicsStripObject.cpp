/*
 * Makes a closed outline out of line shapes on one body. The composite's children are the only
 * record of the points: drawing and GetPoint read them back from there, so they follow the body as
 * it moves.
 */
#include "physics/PhysicsStripObject.h"

#include "physics/ShapeGeometry.h"

PhysicsStripObject::PhysicsStripObject(const std::vector<Vector2>& points, const Vector2& centre)
    : PhysicsObject(false), object(new Flatland::Composite(ToVec2(centre)), NewBody())
{
    InitBody(object);
    const size_t n = points.size();
    // The modulo closes the outline: with 4 points the last edge runs from point 3 to point 0. An
    // empty list adds no edge and never reaches the modulo.
    for (size_t i = 0; i < n; ++i)
        object.GetGeometry()->push_back(new Flatland::Line(ToVec2(points[i]), ToVec2(points[(i + 1) % n])));
    object.SetCenter(ToVec2(centre));
}

PhysicsStripObject::~PhysicsStripObject()
{
    // Must come before the member object is destroyed, which happens ahead of the base destructor.
    Unregister();
}

Flatland::Object* PhysicsStripObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsStripObject::GetConstObject() const
{
    return &object;
}

void PhysicsStripObject::Draw()
{
    const int n = GetPointsCount();
    for (int i = 0; i < n; ++i)
        Line2(GetPoint(i), GetPoint((i + 1) % n)).draw();
}

Box2 PhysicsStripObject::GetCameraBox() const
{
    return GetAABB();
}

std::string PhysicsStripObject::GetClassName() const
{
    return "PhysicsStripObject";
}

int PhysicsStripObject::GetPointsCount() const
{
    return static_cast<int>(object.GetGeometry()->children.size());
}

Vector2 PhysicsStripObject::GetPoint(int n) const
{
    // A negative n gives (0, 0) too.
    if (n < 0 || n >= GetPointsCount())
        return Vector2(0.0f, 0.0f);
    // The cast relies on the children being the lines the constructor pushed; a child of another
    // shape must not be added.
    return QuadSegment(static_cast<const Flatland::Quad&>(*object.GetGeometry()->children[n])).a;
}
