#pragma once

namespace Flatland {

// Inclusive range of grid cells; empty when a maximum is below its minimum.
struct CellRange {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    bool Contains(int x, int y) const;
    bool operator==(const CellRange& o) const;
    bool operator!=(const CellRange& o) const { return !(*this == o); }
};

} // namespace Flatland
