#pragma once

#include "app/core/ABox2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving box: platforms, doors, presses, barrels.
class PhysicsBoxObject : public PhysicsObject {
public:
    // From the minimum corner a to the maximum corner b.
    PhysicsBoxObject(const Vector2& a, const Vector2& b);
    ~PhysicsBoxObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    // The bounding box first, then the turned box itself.
    bool TestIntersection(const Line2& s) const override;
    using PhysicsObject::TestIntersection;
    std::string GetClassName() const override;

    ABox2 GetABox() const;

    Flatland::Dynamic<Flatland::Block> object;
};
