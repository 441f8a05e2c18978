/*
 * Keeps the same rectangle twice: as a static block for the physics world, and as a plain box that
 * answers the intersection tests. Drawing reads the block instead, so the two must stay equal;
 * changing one alone would part what is drawn from what is tested.
 */
#include "physics/PhysicsBoxObjectStatic.h"

#include "physics/ShapeGeometry.h"

namespace {

Box2 BoundsOf(const Vector2& a, const Vector2& b)
{
    Box2 box;
    box.Set3(a, b);
    return box;
}

// Allocates a new block on each call; the constructor hands it straight to object.
Flatland::Block* BlockOver(const Box2& box)
{
    return new Flatland::Block(ToVec2(box.min), ToVec2(box.max));
}

} // namespace

// BoundsOf is called twice because object is declared before box and so initialised first; box has
// no value yet at that point.
PhysicsBoxObjectStatic::PhysicsBoxObjectStatic(const Vector2& a, const Vector2& b)
    : PhysicsObject(false), object(BlockOver(BoundsOf(a, b))), box(BoundsOf(a, b))
{
}

PhysicsBoxObjectStatic::~PhysicsBoxObjectStatic()
{
    Unregister();
}

Flatland::Object* PhysicsBoxObjectStatic::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsBoxObjectStatic::GetConstObject() const
{
    return &object;
}

void PhysicsBoxObjectStatic::Draw()
{
    GetABox().draw();
}

Box2 PhysicsBoxObjectStatic::GetCameraBox() const
{
    return GetAABB();
}

bool PhysicsBoxObjectStatic::TestIntersection(const Box2& other) const
{
    return box.TestIntersection(other);
}

bool PhysicsBoxObjectStatic::TestIntersection(const Line2& s) const
{
    return box.TestIntersection(s);
}

bool PhysicsBoxObjectStatic::TestIntersection(const Vector2& p) const
{
    return box.TestIntersection(p);
}

bool PhysicsBoxObjectStatic::FindIntersection(const Line2& s, Vector2& out) const
{
    return box.FindIntersection(s, out);
}

std::string PhysicsBoxObjectStatic::GetClassName() const
{
    return "PhysicsBoxObjectStatic";
}

ABox2 PhysicsBoxObjectStatic::GetABox() const
{
    return QuadABox(*object.GetGeometry());
}
