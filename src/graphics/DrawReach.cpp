#include "graphics/DrawReach.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "graphics/QuadAxes.h"

namespace {

// Pixels kept beyond those found to sample anything but clear texels.
constexpr int kKeptBorder = 1;

// Whether texels below..above (counted without wrapping) of a texture n
// wide, fetched as the wrap mode fetches them, include one in [lo, hi).
bool Touches(long below, long above, long n, GLint wrap, long lo, long hi)
{
    if (wrap != GL_REPEAT) {
        const long first = std::clamp(below, 0L, n - 1);
        const long last = std::clamp(above, 0L, n - 1);
        return first < hi && last >= lo;
    }
    if (above - below + 1 >= n)
        return true;
    const long first = ((below % n) + n) % n;
    const long last = first + (above - below);
    return (first < hi && last >= lo) || (last >= n && last - n >= lo);
}

// The first and last pixel along the axis that may sample a texel in
// [lo, hi) of n; false when none does.
bool ReachedPixels(const QuadAxis& axis, long n, GLint wrap, unsigned lo, unsigned hi, int& first,
                   int& last)
{
    const float a = std::min(axis.from, axis.to);
    const float b = std::max(axis.from, axis.to);
    bool any = false;
    const long from = std::max(long(std::floor(a)) - 1, axis.drawn.first);
    const long end = std::min(long(std::ceil(b)) + 1, axis.drawn.end);
    for (long p = from; p < end; ++p) {
        long below = 0;
        long above = 0;
        axis.Fetched(p, below, above);
        if (!Touches(below, above, n, wrap, long(lo), long(hi)))
            continue;
        first = any ? first : int(p);
        last = int(p);
        any = true;
    }
    return any;
}

// The pixels first..last are every drawn pixel the quad covers on the axis.
bool ReachesAll(const QuadAxis& axis, int first, int last)
{
    const long a = std::max(long(std::floor(std::min(axis.from, axis.to))), axis.drawn.first);
    const long b = std::min(long(std::ceil(std::max(axis.from, axis.to))), axis.drawn.end - 1);
    return first <= a && last >= b;
}

GLint Wrap(GLenum which)
{
    GLint mode = GL_REPEAT;
    glGetTexParameteriv(GL_TEXTURE_2D, which, &mode);
    return mode;
}

} // namespace

DrawReach QuadReach(const float* positions, const float* uvs, const TextureAlpha& alpha)
{
    DrawReach reach;
    QuadAxis x;
    QuadAxis y;
    if (!FindQuadAxes(positions, uvs, alpha.width, alpha.height, x, y))
        return reach;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!ReachedPixels(x, long(alpha.width), Wrap(GL_TEXTURE_WRAP_S), alpha.x0, alpha.x1, x0, x1)
        || !ReachedPixels(y, long(alpha.height), Wrap(GL_TEXTURE_WRAP_T), alpha.y0, alpha.y1, y0, y1)) {
        reach.kind = DrawReach::kNothing;
        return reach;
    }
    if (ReachesAll(x, x0, x1) && ReachesAll(y, y0, y1))
        return reach;
    reach.kind = DrawReach::kBox;
    reach.x = x0 - kKeptBorder;
    reach.y = y0 - kKeptBorder;
    reach.width = x1 - x0 + 1 + 2 * kKeptBorder;
    reach.height = y1 - y0 + 1 + 2 * kKeptBorder;
    return reach;
}
