/*
 * Stores ground as joined segments plus a map from x to point index, so that a span of x finds its
 * segments without a full scan. push_back leaves the bounds alone, so UpdateBounds has to run
 * after the last point is added.
 */
#include "physics/flatland/Terrain.h"

#include <algorithm>

namespace Flatland {

Terrain::Terrain(const vec2& p0) : Geometry(TerrainShape), lastPoint(p0), pointIndex{{p0.x, 0}}, points{p0} {}

void Terrain::push_back(const vec2& p)
{
    segments.emplace_back(lastPoint, p);
    // Point 0 has no segment of its own, so the segment count after the append is the new point's
    // index.
    pointIndex[p.x] = static_cast<int>(segments.size());
    lastPoint = p;
    points.push_back(p);
}

bool Terrain::GetIndexRange(float x0, float x1, int& first, int& last) const
{
    const auto from = pointIndex.lower_bound(x0);
    if (from == pointIndex.end())
        return false;
    // The segment ending at point k is k - 1. With points at x 0, 10, 20 and 30, the span 12 to 18
    // finds point 2 both times and yields segment 1 alone.
    first = std::max(from->second - 1, 0);
    const auto past = pointIndex.upper_bound(x1);
    last = past == pointIndex.end() ? static_cast<int>(segments.size()) - 1 : past->second - 1;
    return true;
}

void Terrain::UpdateBounds()
{
    bounds = aabb::Inverted();
    if (segments.empty())
        return;
    // The segments' start points and the last end point are the points.
    bounds.minX = points.front().x;
    // The ends suffice for x because it never decreases; y can go either way, so every point is
    // checked.
    bounds.maxX = points.back().x;
    for (const vec2& p : points) {
        bounds.minY = std::min(bounds.minY, p.y);
        bounds.maxY = std::max(bounds.maxY, p.y);
    }
}

} // namespace Flatland
