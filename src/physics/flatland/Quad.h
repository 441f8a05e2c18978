#pragma once

#include "physics/flatland/Geometry.h"

namespace Flatland {

// Oriented rectangle; the base of Block and Line.
class Quad : public Geometry {
public:
    // Half extents along the axis and across it.
    float half[2] = {0.0f, 0.0f};
    // Counter-clockwise from centre - hx*u - hy*w; refreshed by UpdateBounds.
    vec2 corners[4];

    Quad(float width, float height);

    void UpdateBounds() override;
    void SetMass(dBodyID body, float density) const override;
    // hx for 0, hy for 1: the pair tests read half extents only through it.
    float Extent(int i) const { return half[i]; }

    // Strictly inside: a point on an edge is outside.
    bool Contains(const vec2& p) const;
};

} // namespace Flatland
