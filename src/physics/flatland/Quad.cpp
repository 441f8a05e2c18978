/*
 * Derives a rectangle's corners and bounding box from its centre, axis and half extents. The
 * derived values are stored, so a change of pose shows in them only after UpdateBounds.
 */
#include "physics/flatland/Quad.h"

#include <algorithm>
#include <cmath>

namespace Flatland {

Quad::Quad(float width, float height) : Geometry(QuadShape), half{width / 2.0f, height / 2.0f}
{
    UpdateBounds();
}

void Quad::UpdateBounds()
{
    const vec2 u = axis * half[0];
    const vec2 w = axis.perp() * half[1];
    corners[0] = center - u - w;
    corners[1] = center + u - w;
    corners[2] = center + u + w;
    corners[3] = center - u + w;
    // Starts as a box around one corner and grows over all four. A 4 by 2 quad at the origin with
    // axis (1, 0) gives -2, -1, 2, 1.
    bounds = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const vec2& c : corners)
        bounds.Include({c.x, c.y, c.x, c.y});
}

void Quad::SetMass(dBodyID body, float density) const
{
    // A line has no height; it weighs as a bar one unit thick.
    SetBoxMass(body, density, 2.0f * half[0], half[1] == 0.0f ? 1.0f : 2.0f * half[1]);
}

// Works in the quad's own frame. With zero height the strict comparison fails for every point, so
// a line contains none.
bool Quad::Contains(const vec2& p) const
{
    const vec2 d = p - center;
    return std::fabs(d.dot(axis.perp())) < half[1] && std::fabs(d.dot(axis)) < half[0];
}

} // namespace Flatland
