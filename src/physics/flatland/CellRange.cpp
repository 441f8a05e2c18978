/*
 * Answers membership and equality for ranges with both ends included, so 0 to 0 holds one cell.
 */
#include "physics/flatland/CellRange.h"

namespace Flatland {

bool CellRange::Contains(int x, int y) const
{
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
}

bool CellRange::operator==(const CellRange& o) const
{
    return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
}

} // namespace Flatland
