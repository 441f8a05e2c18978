/*
 * Keeps a moving body of three circles in one composite shape, with sizes fixed at construction.
 * Drawing and the box test don't read the composite back: both go through GetCircles, which places
 * the circles afresh from the body's current position and angle.
 */
#include "physics/PhysicsBathyscapheObject.h"

#include <cmath>

#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"

PhysicsBathyscapheObject::PhysicsBathyscapheObject(const Vector2& centre, float width_, float middleRadius_,
                                                   float sideRadius_)
    : PhysicsObject(false), object(new Flatland::Composite(ToVec2(centre)), NewBody()), width(width_),
      middleRadius(middleRadius_), sideRadius(sideRadius_)
{
    InitBody(object);
    const Vector2 side(width / 2.0f, 0.0f);
    Flatland::Composite* shape = object.GetGeometry();
    shape->push_back(new Flatland::Circle(ToVec2(centre), middleRadius));
    shape->push_back(new Flatland::Circle(ToVec2(centre - side), sideRadius));
    shape->push_back(new Flatland::Circle(ToVec2(centre + side), sideRadius));
    // Comes after the last push_back, so that the bounds take in all three circles.
    shape->UpdateBounds();
    // The lock lives as long as the body; nothing needs to reach it.
    PhysicsSystem::Instance()->world.AddMotor(&object);
}

PhysicsBathyscapheObject::~PhysicsBathyscapheObject()
{
    // Done here because object is destroyed before the base destructor runs, and GetObject still
    // resolves to this class.
    Unregister();
}

Flatland::Object* PhysicsBathyscapheObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsBathyscapheObject::GetConstObject() const
{
    return &object;
}

void PhysicsBathyscapheObject::Draw()
{
    Circle2 circles[3];
    GetCircles(circles);
    for (const Circle2& circle : circles)
        circle.draw();
}

bool PhysicsBathyscapheObject::TestIntersection(const Box2& box) const
{
    Circle2 circles[3];
    GetCircles(circles);
    for (const Circle2& circle : circles) {
        if (circle.TestIntersection(box))
            return true;
    }
    return false;
}

std::string PhysicsBathyscapheObject::GetClassName() const
{
    return "PhysicsBathyscapheObject";
}

// The array must have room for three. At angle 0 the right-hand circle comes second here but third
// in the composite.
void PhysicsBathyscapheObject::GetCircles(Circle2* circles) const
{
    const Vector2 p = GetPos();
    // Degrees to radians: with width 40 at 90 degrees, side is about (0, 20).
    const float t = GetAxisAngle() * 3.1415927f / 180.0f;
    const Vector2 side = Vector2(std::cos(t), std::sin(t)) * (width / 2.0f);
    circles[0] = Circle2(p, middleRadius);
    circles[1] = Circle2(p + side, sideRadius);
    circles[2] = Circle2(p - side, sideRadius);
}
