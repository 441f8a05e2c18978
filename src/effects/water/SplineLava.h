#pragma once

#include <deque>
#include <string>

#include "effects/water/SplineWater.h"

class File;
class PhysicsObject;

// A surface of lava: drawn, waved and splashed like water, but it burns the
// hero and the enemies, and only bodies marked for lava float in it.
class SplineLava : public SplineWater {
public:
    SplineLava(File& file, const std::string& name);

    void Update() override;
    static constexpr const char* kClassName = "SplineLava";
    std::string GetClassName() const override { return kClassName; }
    void UpdatePhysics(std::deque<PhysicsObject*>& list) override;
    bool BulkParicles(const Vector2& point, float width, float speed, float ignored, int count) override;

private:
    void FloatBody(PhysicsObject& body, float dt);
};
