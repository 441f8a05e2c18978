#pragma once

#include "app/core/ABox2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving box with rounded corners: two crossed blocks and four corner
// circles. The bosses' bodies.
class PhysicsSmotchBoxObject : public PhysicsObject {
public:
    // From the minimum corner a to the maximum corner b, corner radius r.
    PhysicsSmotchBoxObject(const Vector2& a, const Vector2& b, float r);
    ~PhysicsSmotchBoxObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override;

    ABox2 GetABox() const;

    Flatland::Dynamic<Flatland::Composite> object;
    Box2 box;
};
