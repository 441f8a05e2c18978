#include "physics/LineColumns.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kColumnWidth = 256.0f;
// Widens every x range, so that a crossing found at an end point within the
// intersection test's tolerance is never filtered out.
constexpr float kSlack = 1.0f;
// Past this many columns the level is not worth filing: every query tries
// every segment.
constexpr long kMostColumns = 1L << 20;

bool Finite(const Line2& s)
{
    return std::isfinite(s.a.x) && std::isfinite(s.a.y) && std::isfinite(s.b.x) && std::isfinite(s.b.y);
}

} // namespace

long LineColumns::Column(float x) const
{
    // Clamped before converting: a far-off probe must not overflow the long.
    const double column = std::floor((double(x) - double(minX_)) / double(kColumnWidth));
    return long(std::clamp(column, -1.0, double(kMostColumns) + 1.0));
}

void LineColumns::Build(const std::vector<Line2>& segments)
{
    valid_ = true;
    columns_.clear();
    finite_ = std::all_of(segments.begin(), segments.end(), Finite);
    if (!finite_ || segments.empty())
        return;
    float lo = segments.front().a.x;
    float hi = lo;
    for (const Line2& s : segments) {
        lo = std::min({lo, s.a.x, s.b.x});
        hi = std::max({hi, s.a.x, s.b.x});
    }
    minX_ = lo - kSlack;
    const long count = Column(hi + kSlack) + 1;
    if (count > kMostColumns) {
        finite_ = false;
        return;
    }
    columns_.resize(size_t(count));
    for (size_t i = 0; i < segments.size(); ++i) {
        const Line2& s = segments[i];
        const long first = Column(std::min(s.a.x, s.b.x) - kSlack);
        const long last = Column(std::max(s.a.x, s.b.x) + kSlack);
        for (long c = std::max(first, 0L); c <= std::min(last, count - 1); ++c)
            columns_[size_t(c)].push_back(i);
    }
}

bool LineColumns::Candidates(const Line2& probe, std::vector<size_t>& out) const
{
    out.clear();
    if (!finite_ || !Finite(probe))
        return false;
    const long count = long(columns_.size());
    const long first = std::max(Column(std::min(probe.a.x, probe.b.x) - kSlack), 0L);
    const long last = std::min(Column(std::max(probe.a.x, probe.b.x) + kSlack), count - 1);
    for (long c = first; c <= last; ++c)
        out.insert(out.end(), columns_[size_t(c)].begin(), columns_[size_t(c)].end());
    if (last > first) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return true;
}
