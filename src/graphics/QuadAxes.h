#pragma once

// The window pixels along one axis: [first, end).
struct PixelSpan {
    long first = 0;
    long end = 0;

    bool Empty() const { return end <= first; }
    long Length() const { return Empty() ? 0 : end - first; }
    // The pixels of both; an empty span when there are none.
    PixelSpan Meet(long from, long to) const
    {
        const PixelSpan met{first > from ? first : from, end < to ? end : to};
        return met.Empty() ? PixelSpan{} : met;
    }
};

// One window axis of a textured quad that stands square in the window: from
// window coordinate `from` to `to` the texture coordinate runs from `start`
// to `end` texels; only the pixels `drawn` (the viewport's) are drawn.
struct QuadAxis {
    float from = 0.0f;
    float to = 0.0f;
    float start = 0.0f;
    float end = 0.0f;
    PixelSpan drawn;

    // Coordinates the reckoning can count in whole numbers, along an axis
    // the quad really spans.
    bool InRange() const;
    // Texels per window pixel.
    float Step() const { return (end - start) / (to - from); }
    // The texels, counted without wrapping, that linear filtering may read
    // for the pixel's sample, allowing for the rasteriser's own rounding.
    void Fetched(long pixel, long& below, long& above) const;
    // The drawn pixels whose centres lie inside the quad beyond anything
    // snapping its vertices could move.
    PixelSpan Inside() const;
};

// The window positions (x, y pairs) of n vertices (xyz triples) with the
// current matrices and viewport; false under a projection with perspective,
// where they do not follow the window linearly.
bool WindowPositions(const float* positions, unsigned n, float* window);

// The axes of a four-vertex fan (xyz positions, uv pairs) with the current
// matrices and viewport, for a texture of width by height texels, when it
// stands square in the window with s following window x and t window y;
// false for any other quad.
bool FindQuadAxes(const float* positions, const float* uvs, unsigned width, unsigned height,
                  QuadAxis& x, QuadAxis& y);
