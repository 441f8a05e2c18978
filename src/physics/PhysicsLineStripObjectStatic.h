#pragma once

#include <deque>

#include "physics/PhysicsObject.h"
#include "physics/flatland/Static.h"

// A polyline that stays in place, over a terrain geometry; points come with
// non-decreasing x. The owner supplies the camera box.
class PhysicsLineStripObjectStatic : public PhysicsObject {
public:
    explicit PhysicsLineStripObjectStatic(const std::deque<Vector2>& points);
    ~PhysicsLineStripObjectStatic() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    std::string GetClassName() const override;

    Flatland::Static<Flatland::Terrain> object;
    // Point k to point k + 1.
    std::deque<Line2> segments;
    std::deque<Vector2> points;
};
