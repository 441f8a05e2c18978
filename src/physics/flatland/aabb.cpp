/*
 * The result's first Include yields exactly the box put in.
 */
#include "physics/flatland/aabb.h"

#include <limits>

namespace Flatland {

aabb aabb::Inverted()
{
    const float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
}

} // namespace Flatland
