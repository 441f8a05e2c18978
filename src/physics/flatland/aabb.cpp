#include "physics/flatland/aabb.h"

#include <algorithm>
#include <limits>

namespace Flatland {

aabb aabb::Inverted()
{
    const float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
}

void aabb::Include(const aabb& o)
{
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
}

} // namespace Flatland
