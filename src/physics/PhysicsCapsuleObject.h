#pragma once

#include "app/core/ABox2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving capsule from a to b: a box of the segment's length and twice the
// radius high, with an end circle of the radius at each end.
class PhysicsCapsuleObject : public PhysicsObject {
public:
    PhysicsCapsuleObject(const Vector2& a, const Vector2& b, float r);
    ~PhysicsCapsuleObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override;

    // The box with the end circles: half length plus the radius.
    ABox2 GetABox() const;
    // The centres of the first and the second end circle.
    Vector2 GetPos1() const;
    Vector2 GetPos2() const;

    Flatland::Dynamic<Flatland::Composite> object;
};
