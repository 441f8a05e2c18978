#pragma once

#include "app/core/Circle2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving circle: rolling stones, coins, bonuses, projectiles. The owner
// supplies the camera box.
class PhysicsCircleObject : public PhysicsObject {
public:
    PhysicsCircleObject(const Vector2& centre, float radius);
    ~PhysicsCircleObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    // The point lies in the circle grown by the margin.
    bool TestIntersectionExt(const Vector2& p, float grow) const override;
    std::string GetClassName() const override;

    Circle2 GetCircle() const;

    Flatland::Dynamic<Flatland::Circle> object;
};
