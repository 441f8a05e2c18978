#pragma once

#include "app/core/ABox2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Static.h"

// A box that stays in place: boxes hit from below, spikes, one-way
// colliders. Its tests use the box it was built with.
class PhysicsBoxObjectStatic : public PhysicsObject {
public:
    // Any two opposite corners.
    PhysicsBoxObjectStatic(const Vector2& a, const Vector2& b);
    ~PhysicsBoxObjectStatic() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    bool TestIntersection(const Box2& other) const override;
    bool TestIntersection(const Line2& s) const override;
    bool TestIntersection(const Vector2& p) const override;
    bool FindIntersection(const Line2& s, Vector2& out) const override;
    std::string GetClassName() const override;

    ABox2 GetABox() const;

    Flatland::Static<Flatland::Block> object;
    Box2 box;
};
