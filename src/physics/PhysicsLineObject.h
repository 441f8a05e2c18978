#pragma once

#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving segment: the links of ropes and chains.
class PhysicsLineObject : public PhysicsObject {
public:
    PhysicsLineObject(const Vector2& a, const Vector2& b);
    ~PhysicsLineObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    bool TestIntersection(const Box2& box) const override;
    bool TestIntersection(const Line2& s) const override;
    // A segment holds no point.
    bool TestIntersection(const Vector2& p) const override;
    bool FindIntersection(const Line2& s, Vector2& out) const override;
    std::string GetClassName() const override;

    // The current segment, in the order of the constructor's points.
    Line2 GetLine() const;

    Flatland::Dynamic<Flatland::Line> object;
};
