#include "graphics/DrawReach.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Window positions of vertices that should share a coordinate may differ by
// the rounding of the transforms.
constexpr float kSameWindowCoordinate = 1e-3f;
// How far, in texels, the rasteriser's own rounding (vertices snapped to a
// sixteenth of a pixel, coordinates interpolated in single precision) may
// move a pixel's sample from where it is reckoned here: a fixed part and a
// part per texel a pixel spans.
constexpr float kSampleSlack = 0.02f;
constexpr float kSampleSlackPerTexelStep = 0.125f;
// Window and texel coordinates beyond this are left to the rasteriser: the
// reckoning here counts them in whole numbers.
constexpr float kLargestCoordinate = 1e6f;
// Pixels kept beyond those found to sample anything but clear texels.
constexpr int kKeptBorder = 1;

struct WindowVertex {
    float x;
    float y;
};

// The viewport's pixels along one axis: [first, end).
struct Span {
    long first;
    long end;
};

void Multiply(const GLfloat* a, const GLfloat* b, GLfloat* out)
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
}

// The window positions of the four vertices; false under a projection with
// perspective, where coordinates do not follow the window linearly.
bool ToWindow(const float* positions, WindowVertex* out, Span& xs, Span& ys)
{
    GLfloat modelView[16];
    GLfloat projection[16];
    GLfloat m[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Multiply(projection, modelView, m);
    xs = Span{viewport[0], long(viewport[0]) + viewport[2]};
    ys = Span{viewport[1], long(viewport[1]) + viewport[3]};
    if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f)
        return false;
    for (int v = 0; v < 4; ++v) {
        const float* p = positions + 3 * v;
        const float nx = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
        const float ny = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
        out[v].x = float(viewport[0]) + (nx + 1.0f) * 0.5f * float(viewport[2]);
        out[v].y = float(viewport[1]) + (ny + 1.0f) * 0.5f * float(viewport[3]);
    }
    return true;
}

bool Same(float a, float b)
{
    return std::fabs(a - b) <= kSameWindowCoordinate;
}

// One window axis of the quad: from window coordinate `from` to `to` the
// texture coordinate runs from `start` to `end` texels; only the pixels of
// the viewport are drawn.
struct Axis {
    float from;
    float to;
    float start;
    float end;
    Span drawn;

    // Coordinates the reckoning can count in whole numbers, along an axis
    // the quad really spans.
    bool InRange() const
    {
        const float values[] = {from, to, start, end};
        for (float v : values)
            if (!(std::fabs(v) <= kLargestCoordinate))
                return false;
        return std::fabs(to - from) >= kSameWindowCoordinate;
    }
};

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
bool ReachedPixels(const Axis& axis, long n, GLint wrap, unsigned lo, unsigned hi, int& first, int& last)
{
    const float a = std::min(axis.from, axis.to);
    const float b = std::max(axis.from, axis.to);
    const float step = (axis.end - axis.start) / (axis.to - axis.from);
    const float slack = kSampleSlack + kSampleSlackPerTexelStep * std::fabs(step);
    bool any = false;
    const long from = std::max(long(std::floor(a)) - 1, axis.drawn.first);
    const long end = std::min(long(std::ceil(b)) + 1, axis.drawn.end);
    for (long p = from; p < end; ++p) {
        const float t = axis.start + (float(p) + 0.5f - axis.from) * step;
        // Linear filtering reads the texel below the sample and the next.
        const long below = long(std::floor(t - 0.5f - slack));
        const long above = long(std::floor(t - 0.5f + slack)) + 1;
        if (!Touches(below, above, n, wrap, long(lo), long(hi)))
            continue;
        first = any ? first : int(p);
        last = int(p);
        any = true;
    }
    return any;
}

// The pixels first..last are every drawn pixel the quad covers on the axis.
bool ReachesAll(const Axis& axis, int first, int last)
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
    WindowVertex w[4];
    Span xs{};
    Span ys{};
    if (!ToWindow(positions, w, xs, ys))
        return reach;
    const float* uv = uvs;
    Axis x{};
    Axis y{};
    const float W = float(alpha.width);
    const float H = float(alpha.height);
    if (Same(w[0].x, w[1].x) && Same(w[1].y, w[2].y) && Same(w[2].x, w[3].x) && Same(w[3].y, w[0].y)
        && uv[0] == uv[2] && uv[4] == uv[6] && uv[3] == uv[5] && uv[7] == uv[1]) {
        x = Axis{w[0].x, w[2].x, uv[0] * W, uv[4] * W, xs};
        y = Axis{w[1].y, w[0].y, uv[3] * H, uv[1] * H, ys};
    } else if (Same(w[0].y, w[1].y) && Same(w[1].x, w[2].x) && Same(w[2].y, w[3].y) && Same(w[3].x, w[0].x)
               && uv[1] == uv[3] && uv[5] == uv[7] && uv[2] == uv[4] && uv[6] == uv[0]) {
        x = Axis{w[0].x, w[1].x, uv[0] * W, uv[2] * W, xs};
        y = Axis{w[0].y, w[2].y, uv[1] * H, uv[5] * H, ys};
    } else {
        return reach;
    }
    if (!x.InRange() || !y.InRange())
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
