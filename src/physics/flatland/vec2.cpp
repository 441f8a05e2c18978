/*
 * Multiplies by the clockwise rotation matrix: (0, 1) turned by 90 gives about (1, 0).
 */
#include "physics/flatland/vec2.h"

#include <cmath>

namespace Flatland {

vec2 vec2::rotate(float degrees) const
{
    const float theta = degrees * 0.017453292f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return {x * c + y * s, y * c - x * s};
}

} // namespace Flatland
