#include "physics/LineEnds.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells beyond this are clamped: far-off or broken coordinates share the
// outermost cells, which only lengthens their search.
constexpr float kFarthestCell = 1.0e9f;

} // namespace

LineEnds::LineEnds(const std::vector<Line2>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        firstEnds_[Key(Cell(lines[i].a.x), Cell(lines[i].a.y))].push_back(i);
        secondEnds_[Key(Cell(lines[i].b.x), Cell(lines[i].b.y))].push_back(i);
    }
}

int64_t LineEnds::Cell(float v)
{
    const float cell = std::floor(v / kCellSize);
    // A NaN fails every comparison and lands in the outermost cell.
    return cell > -kFarthestCell ? (cell < kFarthestCell ? int64_t(cell) : int64_t(kFarthestCell))
                                 : -int64_t(kFarthestCell);
}

uint64_t LineEnds::Key(int64_t x, int64_t y)
{
    return (uint64_t(uint32_t(int32_t(x))) << 32) | uint64_t(uint32_t(int32_t(y)));
}
