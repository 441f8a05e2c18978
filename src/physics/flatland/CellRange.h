#pragma once

namespace Flatland {

// Inclusive range of grid cells; empty when a maximum is below its minimum.
// Inline: every object's range is compared each substep.
struct CellRange {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    bool Contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    bool operator==(const CellRange& o) const
    {
        return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
    }
    bool operator!=(const CellRange& o) const { return !(*this == o); }
};

} // namespace Flatland
