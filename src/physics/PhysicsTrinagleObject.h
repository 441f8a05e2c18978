#pragma once

#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving triangle of three segments.
class PhysicsTrinagleObject : public PhysicsObject {
public:
    PhysicsTrinagleObject(const Vector2& a1, const Vector2& a2, const Vector2& a3);
    ~PhysicsTrinagleObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override;

    // The current start of edge 0, 1 or 2; (0, 0) for any other index.
    Vector2 GetPoint(int n) const;

    Flatland::Dynamic<Flatland::Composite> object;
};
