#pragma once

#include <cstdint>
#include <functional>

#include "Colour.h"

class RgbaPicture;
typedef struct _cairo_surface cairo_surface_t;

// One picture being painted with cairo: an ARGB surface of the picture's
// size and its context, with the soft shadow and per-pixel fill the
// painters share. Starts fully transparent.
class Canvas {
public:
    using Path = std::function<void(cairo_t*)>;
    // The colour of one pixel centre of a texture.
    using Texel = std::function<Colour(double x, double y)>;

    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return cr_; }
    double W() const { return width_; }
    double H() const { return height_; }

    // A blurred, offset copy of the shape path draws, in black at alpha:
    // drawn first, it is the shape's soft shadow.
    void Shadow(const Path& path, double dx, double dy, double blur, double alpha);
    // Sets every pixel from texel, replacing what was there.
    void FillTexels(const Texel& texel);
    // Puts an opaque colour under everything painted so far.
    void Flatten(const Colour& under);

    // Straight-alpha RGBA rows from the top.
    void CopyTo(RgbaPicture& out) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
