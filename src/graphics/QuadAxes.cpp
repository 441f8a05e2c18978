#include "graphics/QuadAxes.h"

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
// How far inside a quad's edge, in pixels, a pixel's centre must lie to be
// covered however the rasteriser snaps the vertices.
constexpr float kInsideMargin = 1.0f / 16.0f;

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

bool Same(float a, float b)
{
    return std::fabs(a - b) <= kSameWindowCoordinate;
}

} // namespace

bool QuadAxis::InRange() const
{
    const float values[] = {from, to, start, end};
    for (float v : values)
        if (!(std::fabs(v) <= kLargestCoordinate))
            return false;
    return std::fabs(to - from) >= kSameWindowCoordinate;
}

void QuadAxis::Fetched(long pixel, long& below, long& above) const
{
    const float step = Step();
    const float slack = kSampleSlack + kSampleSlackPerTexelStep * std::fabs(step);
    const float t = start + (float(pixel) + 0.5f - from) * step;
    // Linear filtering reads the texel below the sample and the next.
    below = long(std::floor(t - 0.5f - slack));
    above = long(std::floor(t - 0.5f + slack)) + 1;
}

PixelSpan QuadAxis::Inside() const
{
    const float low = std::fmin(from, to) + kInsideMargin;
    const float high = std::fmax(from, to) - kInsideMargin;
    PixelSpan inside{long(std::ceil(low - 0.5f)), long(std::floor(high - 0.5f)) + 1};
    inside.first = std::max(inside.first, drawn.first);
    inside.end = std::min(inside.end, drawn.end);
    return inside;
}

bool WindowPositions(const float* positions, unsigned n, float* window)
{
    GLfloat modelView[16];
    GLfloat projection[16];
    GLfloat m[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Multiply(projection, modelView, m);
    if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f)
        return false;
    for (unsigned v = 0; v < n; ++v) {
        const float* p = positions + 3 * v;
        const float nx = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
        const float ny = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
        window[2 * v] = float(viewport[0]) + (nx + 1.0f) * 0.5f * float(viewport[2]);
        window[2 * v + 1] = float(viewport[1]) + (ny + 1.0f) * 0.5f * float(viewport[3]);
    }
    return true;
}

bool FindQuadAxes(const float* positions, const float* uvs, unsigned width, unsigned height,
                  QuadAxis& x, QuadAxis& y)
{
    float w[8];
    if (!WindowPositions(positions, 4, w))
        return false;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const PixelSpan xs{viewport[0], long(viewport[0]) + viewport[2]};
    const PixelSpan ys{viewport[1], long(viewport[1]) + viewport[3]};
    const float* uv = uvs;
    const float W = float(width);
    const float H = float(height);
    if (Same(w[0], w[2]) && Same(w[3], w[5]) && Same(w[4], w[6]) && Same(w[7], w[1])
        && uv[0] == uv[2] && uv[4] == uv[6] && uv[3] == uv[5] && uv[7] == uv[1]) {
        x = QuadAxis{w[0], w[4], uv[0] * W, uv[4] * W, xs};
        y = QuadAxis{w[3], w[1], uv[3] * H, uv[1] * H, ys};
    } else if (Same(w[1], w[3]) && Same(w[2], w[4]) && Same(w[5], w[7]) && Same(w[6], w[0])
               && uv[1] == uv[3] && uv[5] == uv[7] && uv[2] == uv[4] && uv[6] == uv[0]) {
        x = QuadAxis{w[0], w[2], uv[0] * W, uv[2] * W, xs};
        y = QuadAxis{w[1], w[5], uv[1] * H, uv[5] * H, ys};
    } else {
        return false;
    }
    return x.InRange() && y.InRange();
}
