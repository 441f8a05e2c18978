#pragma once

#include <algorithm>

namespace Flatland {

// Axis-aligned box: min x, min y, max x, max y.
struct aabb {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    constexpr aabb() = default;
    constexpr aabb(float minX_, float minY_, float maxX_, float maxY_)
        : minX(minX_), minY(minY_), maxX(maxX_), maxY(maxY_)
    {
    }

    // The empty box (+inf minimum, -inf maximum) that overlaps nothing and
    // is the neutral start of a union.
    static aabb Inverted();
    // Strict overlap: boxes that only touch do not overlap. Inline and with
    // one branch, not four: every candidate pair is tested, and about half
    // of them overlap.
    bool Overlaps(const aabb& o) const
    {
        return (minX < o.maxX) & (o.minX < maxX) & (minY < o.maxY) & (o.minY < maxY);
    }
    // Inline: every quad's bounds are four of these each substep.
    void Include(const aabb& o)
    {
        minX = std::min(minX, o.minX);
        minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX);
        maxY = std::max(maxY, o.maxY);
    }
};

} // namespace Flatland
