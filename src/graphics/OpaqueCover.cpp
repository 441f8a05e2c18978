#include "graphics/OpaqueCover.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

namespace {

GLint Wrap(GLenum which)
{
    GLint mode = GL_REPEAT;
    glGetTexParameteriv(GL_TEXTURE_2D, which, &mode);
    return mode;
}

// Texels below..above (counted without wrapping) of n, fetched as the wrap
// mode fetches them, all lie in [lo, hi).
bool Within(long below, long above, long n, GLint wrap, long lo, long hi)
{
    if (wrap != GL_REPEAT) {
        below = std::clamp(below, 0L, n - 1);
        above = std::clamp(above, 0L, n - 1);
    }
    return below >= lo && above < hi;
}

// The shortest runs from the first and from the last row among columns
// below..above (counted without wrapping) of a texture n columns wide.
void ColumnRuns(const std::vector<unsigned>& runsFromFirst, const std::vector<unsigned>& runsFromLast,
                unsigned height, long below, long above, GLint wrap, unsigned& fromFirst,
                unsigned& fromLast)
{
    const long n = long(runsFromFirst.size());
    fromFirst = fromLast = height;
    if (wrap != GL_REPEAT) {
        below = std::clamp(below, 0L, n - 1);
        above = std::clamp(above, 0L, n - 1);
    } else if (above - below + 1 >= n) {
        below = 0;
        above = n - 1;
    }
    for (long c = below; c <= above; ++c) {
        const size_t column = size_t(((c % n) + n) % n);
        fromFirst = std::min(fromFirst, runsFromFirst[column]);
        fromLast = std::min(fromLast, runsFromLast[column]);
    }
}

// The texel columns the pixels of columns [c0, c1) may read, unwrapped.
void FetchedColumns(const QuadAxis& x, long c0, long c1, long& below, long& above)
{
    long below0 = 0, above0 = 0, below1 = 0, above1 = 0;
    x.Fetched(c0, below0, above0);
    x.Fetched(c1 - 1, below1, above1);
    below = std::min(below0, below1);
    above = std::max(above0, above1);
}

// The pixels of `rows` whose samples read only texel rows in [lo, hi): an
// interval, as the rows read move steadily with the pixel.
PixelSpan RowsReading(const QuadAxis& y, PixelSpan rows, long n, GLint wrap, long lo, long hi)
{
    auto reads = [&](long p) {
        long below = 0;
        long above = 0;
        y.Fetched(p, below, above);
        return Within(below, above, n, wrap, lo, hi);
    };
    const float step = y.Step();
    if (!(std::fabs(step) > 0.0f))
        return reads(rows.first) ? rows : PixelSpan{};
    const float middle = (float(lo) + float(hi)) * 0.5f;
    const float guess = y.from + (middle - y.start) / step - 0.5f;
    const long seed = long(std::clamp(guess, float(rows.first), float(rows.end - 1)));
    if (!reads(seed))
        return PixelSpan{};
    long bad = rows.first - 1;
    long good = seed;
    while (good - bad > 1) {
        const long mid = bad + (good - bad) / 2;
        (reads(mid) ? good : bad) = mid;
    }
    const long first = good;
    bad = rows.end;
    good = seed;
    while (bad - good > 1) {
        const long mid = good + (bad - good) / 2;
        (reads(mid) ? good : bad) = mid;
    }
    return PixelSpan{first, good + 1};
}

// The rows of the strip's columns [c0, c1) that read only texels of full
// alpha.
PixelSpan OpaqueRows(const QuadAxis& x, const QuadAxis& y, long c0, long c1, PixelSpan rows,
                     const TextureAlpha& alpha, GLint wrapS, GLint wrapT)
{
    long below = 0;
    long above = 0;
    FetchedColumns(x, c0, c1, below, above);
    unsigned fromFirst = 0;
    unsigned fromLast = 0;
    ColumnRuns(alpha.opaqueFromFirstRow, alpha.opaqueFromLastRow, alpha.height, below, above, wrapS,
               fromFirst, fromLast);
    const long n = long(alpha.height);
    if (fromFirst == alpha.height)
        return RowsReading(y, rows, n, wrapT, 0, n);
    const PixelSpan low = RowsReading(y, rows, n, wrapT, 0, long(fromFirst));
    const PixelSpan high = RowsReading(y, rows, n, wrapT, n - long(fromLast), n);
    return low.Length() >= high.Length() ? low : high;
}

// Takes rows at either end of the kept ones away.
void TrimEnd(PixelSpan& kept, PixelSpan cut)
{
    if (cut.Empty())
        return;
    if (cut.first <= kept.first && cut.end > kept.first)
        kept.first = std::min(cut.end, kept.end);
    else if (cut.end >= kept.end && cut.first < kept.end)
        kept.end = std::max(cut.first, kept.first);
}

// Window units inside a mesh's edges a pixel's centre must lie to be sure
// of its fragment, whatever the rasteriser's snapping and rounding.
constexpr float kMeshMargin = 1.0f;
// Window units between two triangles' spans that still count as one: the
// rounding of an edge the two share, reckoned from either end.
constexpr float kSeam = 1.0f / 1024.0f;
// Triangles of less area (square window units) shade nothing to count on.
constexpr float kLeastArea = 1.0f / 64.0f;

struct Span {
    float low;
    float high;
};

// A triangle in window positions, with its columns.
struct Triangle {
    const float* corner[3];
    float left;
    float right;
};

// The window rows a triangle spans at column position x, when it reaches x.
bool SpanAt(const Triangle& t, float x, Span& span)
{
    if (x < t.left || x > t.right)
        return false;
    span = Span{INFINITY, -INFINITY};
    for (int e = 0; e < 3; ++e) {
        const float* a = t.corner[e];
        const float* b = t.corner[(e + 1) % 3];
        const float x0 = std::min(a[0], b[0]);
        const float x1 = std::max(a[0], b[0]);
        if (x < x0 || x > x1)
            continue;
        const float ya = a[0] == b[0] ? a[1] : a[1] + (b[1] - a[1]) * ((x - a[0]) / (b[0] - a[0]));
        const float yb = a[0] == b[0] ? b[1] : ya;
        span.low = std::min(span.low, std::min(ya, yb));
        span.high = std::max(span.high, std::max(ya, yb));
    }
    return span.low <= span.high;
}

// The union of the triangles' spans at x, in order, seams closed.
std::vector<Span> UnionAt(const std::vector<Triangle>& triangles, float x)
{
    std::vector<Span> spans;
    Span span{};
    for (const Triangle& t : triangles) {
        if (SpanAt(t, x, span))
            spans.push_back(span);
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
    std::vector<Span> joined;
    for (const Span& s : spans) {
        if (!joined.empty() && s.low <= joined.back().high + kSeam)
            joined.back().high = std::max(joined.back().high, s.high);
        else
            joined.push_back(s);
    }
    return joined;
}

// What lies in both unions.
std::vector<Span> Common(const std::vector<Span>& a, const std::vector<Span>& b)
{
    std::vector<Span> common;
    size_t i = 0;
    size_t k = 0;
    while (i < a.size() && k < b.size()) {
        const float low = std::max(a[i].low, b[k].low);
        const float high = std::min(a[i].high, b[k].high);
        if (low < high)
            common.push_back(Span{low, high});
        (a[i].high < b[k].high ? i : k) += 1;
    }
    return common;
}

// The triangles of a list, strip or fan that reach the columns [left, right).
std::vector<Triangle> TrianglesOf(unsigned mode, const std::vector<float>& window, unsigned n, float left,
                                  float right)
{
    std::vector<Triangle> triangles;
    const unsigned count = mode == GL_TRIANGLES ? n / 3 : (n >= 3 ? n - 2 : 0);
    for (unsigned k = 0; k < count; ++k) {
        unsigned v[3] = {3 * k, 3 * k + 1, 3 * k + 2};
        if (mode == GL_TRIANGLE_STRIP)
            v[0] = k, v[1] = k + 1, v[2] = k + 2;
        else if (mode == GL_TRIANGLE_FAN)
            v[0] = 0, v[1] = k + 1, v[2] = k + 2;
        Triangle t{{&window[2 * v[0]], &window[2 * v[1]], &window[2 * v[2]]}, 0.0f, 0.0f};
        t.left = std::min({t.corner[0][0], t.corner[1][0], t.corner[2][0]});
        t.right = std::max({t.corner[0][0], t.corner[1][0], t.corner[2][0]});
        const float* a = t.corner[0];
        const float* b = t.corner[1];
        const float* c = t.corner[2];
        const float area = 0.5f * std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
        if (t.right >= left && t.left <= right && area >= kLeastArea)
            triangles.push_back(t);
    }
    return triangles;
}

} // namespace

std::vector<StripRows> MeshCover(unsigned mode, const float* positions, unsigned n)
{
    std::vector<StripRows> cover;
    if (mode != GL_TRIANGLES && mode != GL_TRIANGLE_STRIP && mode != GL_TRIANGLE_FAN)
        return cover;
    std::vector<float> window(2 * size_t(n));
    if (n < 3 || !WindowPositions(positions, n, window.data()))
        return cover;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const long columnsEnd = long(viewport[0]) + viewport[2];
    const long rowsEnd = long(viewport[1]) + viewport[3];
    const std::vector<Triangle> triangles =
        TrianglesOf(mode, window, n, float(viewport[0]), float(columnsEnd));
    if (triangles.empty() || viewport[0] < 0)
        return cover;
    std::vector<float> corners;
    for (const Triangle& t : triangles) {
        for (const float* c : t.corner)
            corners.push_back(c[0]);
    }
    std::sort(corners.begin(), corners.end());
    const long firstStrip = (long(viewport[0]) + kCoverStripWidth - 1) / kCoverStripWidth;
    for (long strip = firstStrip; (strip + 1) * kCoverStripWidth <= columnsEnd; ++strip) {
        // The union's edges run straight between corners, so what it holds
        // at the strip's two edges and at every corner in between it holds
        // across the strip: half a pixel beyond its outer columns' centres,
        // as the margin is within its rows.
        const float left = float(strip * kCoverStripWidth);
        const float right = float((strip + 1) * kCoverStripWidth);
        std::vector<Span> common = UnionAt(triangles, left);
        auto corner = std::upper_bound(corners.begin(), corners.end(), left);
        for (; corner != corners.end() && *corner < right && !common.empty(); ++corner)
            common = Common(common, UnionAt(triangles, *corner));
        if (!common.empty())
            common = Common(common, UnionAt(triangles, right));
        const auto longest = std::max_element(common.begin(), common.end(), [](const Span& a, const Span& b) {
            return a.high - a.low < b.high - b.low;
        });
        if (longest == common.end())
            continue;
        // Rows whose centres lie the margin inside.
        const float first = std::ceil(longest->low + kMeshMargin - 0.5f);
        const float end = std::floor(longest->high - kMeshMargin - 0.5f) + 1.0f;
        const PixelSpan rows = PixelSpan{long(std::max(first, float(viewport[1]))),
                                         long(std::min(end, float(rowsEnd)))};
        if (!rows.Empty())
            cover.push_back(StripRows{strip, rows});
    }
    return cover;
}

std::vector<StripRows> OpaqueCover(const float* positions, const float* uvs,
                                   const TextureAlpha& alpha, bool whole, const DrawReach& reach)
{
    std::vector<StripRows> cover;
    QuadAxis x;
    QuadAxis y;
    if (alpha.opaqueFromFirstRow.size() != alpha.width
        || !FindQuadAxes(positions, uvs, alpha.width, alpha.height, x, y))
        return cover;
    PixelSpan columns = x.Inside();
    PixelSpan rows = y.Inside();
    if (reach.kind == DrawReach::kBox) {
        columns = columns.Meet(reach.x, long(reach.x) + reach.width);
        rows = rows.Meet(reach.y, long(reach.y) + reach.height);
    }
    if (columns.Empty() || rows.Empty() || columns.first < 0)
        return cover;
    const GLint wrapS = Wrap(GL_TEXTURE_WRAP_S);
    const GLint wrapT = Wrap(GL_TEXTURE_WRAP_T);
    for (long strip = columns.first / kCoverStripWidth; strip * kCoverStripWidth < columns.end; ++strip) {
        const long c0 = strip * kCoverStripWidth;
        const long c1 = c0 + kCoverStripWidth;
        if (c0 < columns.first || c1 > columns.end)
            continue;
        const PixelSpan replaced = whole ? rows : OpaqueRows(x, y, c0, c1, rows, alpha, wrapS, wrapT);
        if (!replaced.Empty())
            cover.push_back(StripRows{strip, replaced});
    }
    return cover;
}

std::vector<StripRows> ReachedRows(const float* positions, const float* uvs,
                                   const TextureAlpha& alpha, PixelSpan columns, PixelSpan rows)
{
    std::vector<StripRows> reached;
    QuadAxis x;
    QuadAxis y;
    if (alpha.clearFromFirstRow.size() != alpha.width || columns.Empty() || rows.Empty()
        || columns.first < 0 || !FindQuadAxes(positions, uvs, alpha.width, alpha.height, x, y))
        return reached;
    const GLint wrapS = Wrap(GL_TEXTURE_WRAP_S);
    const GLint wrapT = Wrap(GL_TEXTURE_WRAP_T);
    const long n = long(alpha.height);
    for (long strip = columns.first / kCoverStripWidth; strip * kCoverStripWidth < columns.end; ++strip) {
        long below = 0;
        long above = 0;
        FetchedColumns(x, std::max(strip * kCoverStripWidth, columns.first),
                       std::min((strip + 1) * kCoverStripWidth, columns.end), below, above);
        unsigned fromFirst = 0;
        unsigned fromLast = 0;
        ColumnRuns(alpha.clearFromFirstRow, alpha.clearFromLastRow, alpha.height, below, above,
                   wrapS, fromFirst, fromLast);
        PixelSpan kept = rows;
        if (fromFirst == alpha.height) {
            kept = PixelSpan{};
        } else {
            TrimEnd(kept, RowsReading(y, rows, n, wrapT, 0, long(fromFirst)));
            TrimEnd(kept, RowsReading(y, rows, n, wrapT, n - long(fromLast), n));
        }
        reached.push_back(StripRows{strip, kept});
    }
    return reached;
}
