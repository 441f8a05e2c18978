#pragma once

#include "physics/flatland/Geometry.h"

namespace Flatland {

class Circle : public Geometry {
public:
    float radius = 0.0f;

    Circle(const vec2& centre, float r);

    void UpdateBounds() override;
    // Weighs as an r by r box.
    void SetMass(dBodyID body, float density) const override;
};

} // namespace Flatland
