/*
 * Builds a capsule from a block with a circle at each end, laid out along the x axis and then
 * turned to its direction. The getters read the composite's children, so they follow the body.
 */
#include "physics/PhysicsCapsuleObject.h"

#include "physics/ShapeGeometry.h"

namespace {

// Indices into the composite's children; they must match the order of the push_back calls in the
// constructor.
enum Child { Middle = 0, FirstEnd = 1, SecondEnd = 2 };

} // namespace

PhysicsCapsuleObject::PhysicsCapsuleObject(const Vector2& a, const Vector2& b, float r)
    : PhysicsObject(false), object(new Flatland::Composite(ToVec2((a + b) * 0.5f)), NewBody())
{
    InitBody(object);
    const Vector2 m = (a + b) * 0.5f;
    const float h = (b - a).Length() * 0.5f;
    Flatland::Composite* shape = object.GetGeometry();
    // For a (0, 0), b (0, 10) and r 2, m is (0, 5) and h is 5: the block spans (-5, 3) to (5, 7)
    // before the turn.
    shape->push_back(new Flatland::Block(m.x - h, m.y - r, m.x + h, m.y + r));
    shape->push_back(new Flatland::Circle({m.x - h, m.y}, r));
    shape->push_back(new Flatland::Circle({m.x + h, m.y}, r));
    object.Rotate((b - a).GetAxisAngle());
}

PhysicsCapsuleObject::~PhysicsCapsuleObject()
{
    Unregister();
}

Flatland::Object* PhysicsCapsuleObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsCapsuleObject::GetConstObject() const
{
    return &object;
}

void PhysicsCapsuleObject::Draw()
{
    GetABox().draw();
}

Box2 PhysicsCapsuleObject::GetCameraBox() const
{
    return GetAABB();
}

std::string PhysicsCapsuleObject::GetClassName() const
{
    return "PhysicsCapsuleObject";
}

ABox2 PhysicsCapsuleObject::GetABox() const
{
    const auto& children = object.GetGeometry()->children;
    const auto& middle = static_cast<const Flatland::Quad&>(*children[Middle]);
    const float r = static_cast<const Flatland::Circle&>(*children[FirstEnd]).radius;
    // Only the extent along the axis grows by r, for the round caps; across it the block is
    // already as thick as the circles.
    return OrientedBox(middle, Vector2(middle.Extent(0) + r, middle.Extent(1)));
}

Vector2 PhysicsCapsuleObject::GetPos1() const
{
    return ToVector2(object.GetGeometry()->children[FirstEnd]->center);
}

Vector2 PhysicsCapsuleObject::GetPos2() const
{
    return ToVector2(object.GetGeometry()->children[SecondEnd]->center);
}
