#pragma once

#include <cstddef>
#include <vector>

#include "app/core/Line2.h"

// Segments filed by vertical column of the level, for queries that would
// otherwise try every segment: a segment is filed in each column its x range
// (with a little slack) meets, and a probe can cross only segments filed in
// the columns of its own x range.
class LineColumns {
public:
    // Files the segments afresh; their order is the order of the indices.
    void Build(const std::vector<Line2>& segments);
    void Invalidate() { valid_ = false; }
    bool Valid() const { return valid_; }

    // The indices, ascending and each once, of the segments the probe may
    // cross; false, with out left empty, when the probe or a segment is not
    // finite, and then any segment may.
    bool Candidates(const Line2& probe, std::vector<size_t>& out) const;

private:
    long Column(float x) const;

    bool valid_ = false;
    bool finite_ = true;
    float minX_ = 0.0f;
    std::vector<std::vector<size_t>> columns_;
};
