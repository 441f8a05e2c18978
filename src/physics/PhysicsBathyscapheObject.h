#pragma once

#include "app/core/Circle2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// Three circles in a row, a large one between two equal smaller ones, with
// the rotation locked: the shape of a small submersible. The owner
// supplies the camera box.
class PhysicsBathyscapheObject : public PhysicsObject {
public:
    // width: between the centres of the side circles.
    PhysicsBathyscapheObject(const Vector2& centre, float width, float middleRadius, float sideRadius);
    ~PhysicsBathyscapheObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    // Any of the three current circles touches the box.
    bool TestIntersection(const Box2& box) const override;
    using PhysicsObject::TestIntersection;
    std::string GetClassName() const override;

    Flatland::Dynamic<Flatland::Composite> object;
    float width;
    float middleRadius;
    float sideRadius;

private:
    // Middle, then the side along the axis, then the other side.
    void GetCircles(Circle2* circles) const;
};
