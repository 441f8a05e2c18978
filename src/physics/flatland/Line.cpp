/*
 * Builds a segment as a flat quad, refreshing the base's corners and bounds once the pose is
 * known.
 */
#include "physics/flatland/Line.h"

namespace Flatland {

Line::Line(vec2 a, vec2 b) : Quad((b - a).length(), 0.0f)
{
    const float length = (b - a).length();
    SetCenter((a + b) / 2.0f);
    SetAxis(length > 0.0f ? (b - a) / length : vec2(1.0f, 0.0f));
    UpdateBounds();
}

} // namespace Flatland
