#pragma once

#include <vector>

#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// A moving closed polygon of segments: point i to point i + 1, the last
// back to the first, in the points' own (world) coordinates.
class PhysicsStripObject : public PhysicsObject {
public:
    PhysicsStripObject(const std::vector<Vector2>& points, const Vector2& centre);
    ~PhysicsStripObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override;

    // The number of edges.
    int GetPointsCount() const;
    // The current start of edge n; (0, 0) past the end.
    Vector2 GetPoint(int n) const;

    Flatland::Dynamic<Flatland::Composite> object;
};
