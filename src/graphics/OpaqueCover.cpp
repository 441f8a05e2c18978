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

} // namespace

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
