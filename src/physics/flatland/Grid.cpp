/*
 * Bins object pointers into square cells, so that a search looks only at the cells near a box.
 * Init sizes both tables from the level, RangeOf turns a box into cells, and Append, Remove and
 * Rebin edit the lists of those cells. The grid does not remember an object's range: the caller
 * must hand back the one it was added with, or entries stay behind.
 */
#include "physics/flatland/Grid.h"

#include <algorithm>
#include <cmath>

#include "physics/flatland/FatalError.h"

namespace Flatland {

namespace {

// A sane level: coordinates and cell count well inside what int cells and
// memory hold.
constexpr float kMaxCoordinate = 1.0e8f;
constexpr long long kMaxCells = 1 << 20;

// The quotient in double, rounded to float, as the grid has always binned.
float CellQuotient(double edge, float cellSize)
{
    return static_cast<float>(edge / cellSize);
}

void RemoveFrom(std::vector<Object*>& list, const Object* object)
{
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

} // namespace

void Grid::Init(const aabb& level)
{
    // A NaN edge already fails these comparisons; the loop below also catches infinite and huge
    // ones.
    bool sane = level.minX <= level.maxX && level.minY <= level.maxY;
    for (float edge : {level.minX, level.minY, level.maxX, level.maxY})
        sane = sane && std::isfinite(edge) && std::fabs(edge) <= kMaxCoordinate;
    if (!sane)
        FatalError("level bounds (%g, %g)-(%g, %g) do not make a usable collision grid", level.minX,
                   level.minY, level.maxX, level.maxY);
    cellSize = 100.0f;
    // Widened by one unit like every box looked up later. A level from 0 to 1000 gives cells 0 to
    // 10, so width 15 and minCellX -2. The cast truncates towards zero, so cell 0 takes quotients
    // from above -1 to below 1.
    const long long x0 = static_cast<long long>(CellQuotient(double(level.minX) - 1.0, cellSize));
    const long long y0 = static_cast<long long>(CellQuotient(double(level.minY) - 1.0, cellSize));
    const long long x1 = static_cast<long long>(CellQuotient(double(level.maxX) + 1.0, cellSize));
    const long long y1 = static_cast<long long>(CellQuotient(double(level.maxY) + 1.0, cellSize));
    // Multiplied as 64-bit values, before narrowing to int, since the product may not fit an int.
    if ((x1 - x0 + 5) * (y1 - y0 + 5) > kMaxCells)
        FatalError("level bounds (%g, %g)-(%g, %g) need too many collision cells", level.minX,
                   level.minY, level.maxX, level.maxY);
    width = static_cast<int>(x1 - x0 + 5);
    height = static_cast<int>(y1 - y0 + 5);
    minCellX = static_cast<int>(x0 - 2);
    minCellY = static_cast<int>(y0 - 2);
    staticCells.assign(static_cast<size_t>(width) * height, {});
    dynamicCells.assign(static_cast<size_t>(width) * height, {});
}

int Grid::CellCoordinate(double edge, int gridMin, int gridSize) const
{
    // Clamped before truncating, so that far-off or broken bounds neither
    // overflow the int nor loop over cells beyond the grid.
    float cell = CellQuotient(edge, cellSize);
    // Written as a negation so that NaN lands on the first cell too. With cells -2 to 12, a
    // quotient of 57.3 becomes 12.
    if (!(cell >= gridMin))
        cell = static_cast<float>(gridMin);
    if (cell > gridMin + gridSize - 1)
        cell = static_cast<float>(gridMin + gridSize - 1);
    return static_cast<int>(cell);
}

int Grid::getMinX(const aabb& box) const
{
    return CellCoordinate(double(box.minX) - 1.0, minCellX, width);
}

int Grid::getMinY(const aabb& box) const
{
    return CellCoordinate(double(box.minY) - 1.0, minCellY, height);
}

int Grid::getMaxX(const aabb& box) const
{
    return CellCoordinate(double(box.maxX) + 1.0, minCellX, width);
}

int Grid::getMaxY(const aabb& box) const
{
    return CellCoordinate(double(box.maxY) + 1.0, minCellY, height);
}

CellRange Grid::RangeOf(const aabb& box) const
{
    // Maxima below the minima make ForEachCell visit nothing.
    if (width <= 0 || height <= 0)
        return {0, -1, 0, -1};
    return {getMinX(box), getMaxX(box), getMinY(box), getMaxY(box)};
}

size_t Grid::FetchEntries(const CellRange& range) const
{
    // An object counts once for each cell it lies in, so this is an upper bound on distinct
    // objects.
    size_t count = 0;
    ForEachCell(range, [&](int n, int, int) {
        for (const Cells* cells : {&dynamicCells, &staticCells}) {
            const std::vector<Object*>& list = (*cells)[n];
            __builtin_prefetch(list.data());
            count += list.size();
        }
    });
    return count;
}

void Grid::Append(Cells& cells, const CellRange& range, Object* object)
{
    ForEachCell(range, [&](int n, int, int) { cells[n].push_back(object); });
}

void Grid::Remove(Cells& cells, const CellRange& range, const Object* object)
{
    // getN returns 0 even for an empty table, which must not be indexed.
    if (cells.empty())
        return;
    ForEachCell(range, [&](int n, int, int) { RemoveFrom(cells[n], object); });
}

void Grid::Rebin(const CellRange& from, const CellRange& to, Object* object)
{
    // Walks the box around both ranges. Going from x cells 1-2 to 2-3 in one row, cell 1 loses the
    // object, cell 2 is untouched and cell 3 gains it. Cells in neither range are passed over.
    const CellRange both{std::min(from.minX, to.minX), std::max(from.maxX, to.maxX),
                         std::min(from.minY, to.minY), std::max(from.maxY, to.maxY)};
    ForEachCell(both, [&](int n, int x, int y) {
        const bool inOld = from.Contains(x, y);
        const bool inNew = to.Contains(x, y);
        if (inNew && !inOld)
            dynamicCells[n].push_back(object);
        else if (inOld && !inNew)
            RemoveFrom(dynamicCells[n], object);
    });
}

} // namespace Flatland
