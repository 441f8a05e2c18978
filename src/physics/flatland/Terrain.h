#pragma once

#include <map>
#include <vector>

#include "physics/flatland/Geometry.h"
#include "physics/flatland/Line.h"

namespace Flatland {

// Polyline ground; points come with non-decreasing x, which the index and
// the bounds rely on. Segment k joins point k to point k + 1.
class Terrain : public Geometry {
public:
    vec2 lastPoint;
    std::vector<Line> segments;
    // A point's x -> that point's index.
    std::map<float, int> pointIndex;
    std::vector<vec2> points;

    explicit Terrain(const vec2& p0);

    void push_back(const vec2& p);
    // The segments that may overlap [x0, x1]; false (outputs untouched) when
    // no point lies at or after x0. The range may be empty (last < first).
    bool GetIndexRange(float x0, float x1, int& first, int& last) const;

    void UpdateBounds() override;
};

} // namespace Flatland
