#pragma once

#include <algorithm>
#include <vector>

#include "physics/flatland/CellRange.h"
#include "physics/flatland/aabb.h"

namespace Flatland {

class Object;

// The collision world's broad phase: a uniform grid of 100-unit cells over
// the level, reaching two cells beyond it on every side, with a list of
// static and a list of dynamic objects per cell.
class Grid {
public:
    using Cells = std::vector<std::vector<Object*>>;

    int width = 0;
    int height = 0;
    int minCellX = 0;
    int minCellY = 0;
    float cellSize = 100.0f;
    Cells staticCells;
    Cells dynamicCells;

    // A box that is not finite, inverted or too large is fatal.
    void Init(const aabb& level);

    // Cell coordinates of a box widened by one unit, clamped to the grid.
    int getMinX(const aabb& box) const;
    int getMinY(const aabb& box) const;
    int getMaxX(const aabb& box) const;
    int getMaxY(const aabb& box) const;
    // Cell index, clamped to the table. Inline: the candidate search asks
    // it for every cell of every object.
    int getN(int x, int y) const
    {
        const int n = (x - minCellX) + width * (y - minCellY);
        return std::clamp(n, 0, std::max(width * height - 1, 0));
    }
    // Empty before Init.
    CellRange RangeOf(const aabb& box) const;
    // The entries of both kinds in the cells of the range; starts fetching
    // them, as a walk over them follows.
    size_t FetchEntries(const CellRange& range) const;

    // visit(cell index, x, y), x in the outer loop.
    template <class Visit>
    void ForEachCell(const CellRange& range, Visit visit) const
    {
        for (int x = range.minX; x <= range.maxX; ++x) {
            for (int y = range.minY; y <= range.maxY; ++y)
                visit(getN(x, y), x, y);
        }
    }
    void Append(Cells& cells, const CellRange& range, Object* object);
    // Entries it does not meet are left alone; cells may be empty before Init.
    void Remove(Cells& cells, const CellRange& range, const Object* object);
    // Moves a dynamic object's entries from one range to another, touching
    // only the cells that enter or leave.
    void Rebin(const CellRange& from, const CellRange& to, Object* object);

private:
    int CellCoordinate(double edge, int gridMin, int gridSize) const;
};

} // namespace Flatland
