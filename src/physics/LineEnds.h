#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// The ends of a list of segments in square cells, so that the segments
// whose first or second end lies near a point are found without a walk of
// the whole list: chaining a level's outline segment by segment then costs
// what each step finds, not the length of the list.
class LineEnds {
public:
    // Segments' ends this close to a point lie in the cells around the
    // point's own.
    static constexpr float kCellSize = 2.0f;

    explicit LineEnds(const std::vector<Line2>& lines);

    // Calls visit(i) for every segment i whose first end (when `first`) or
    // second end lies in the cells around p, nearer candidates and farther
    // ones alike; a segment may come more than once.
    template <class Visit>
    void Near(const Vector2& p, bool first, Visit visit) const
    {
        const Cells& cells = first ? firstEnds_ : secondEnds_;
        const int64_t cx = Cell(p.x);
        const int64_t cy = Cell(p.y);
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = cells.find(Key(cx + dx, cy + dy));
                if (found == cells.end())
                    continue;
                for (size_t i : found->second)
                    visit(i);
            }
        }
    }

private:
    using Cells = std::unordered_map<uint64_t, std::vector<size_t>>;

    static int64_t Cell(float v);
    static uint64_t Key(int64_t x, int64_t y);

    Cells firstEnds_;
    Cells secondEnds_;
};
