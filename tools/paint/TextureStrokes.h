#pragma once

#include <cstdint>
#include <functional>

#include "Canvas.h"
#include "Colour.h"
#include "Noise.h"

// The strokes that textures are built from. Each keeps the texture tiling:
// a piece cut off at one edge comes in at the opposite one.
class TextureStrokes {
public:
    // Calls f at the point and its copies one w x h canvas away.
    static void Tiled(double w, double h, double x, double y, const std::function<void(double, double)>& f);
    // A base colour shaded by tileable noise, with a fine grain.
    static void Mottled(Canvas& canvas, const Colour& base, double depth, double grain, const Noise& noise);
    static void Pebbles(cairo_t* cr, double w, double h, int count, const Colour& c, double size, Noise& noise);
    // Rows of blocks, every other row shifted by half a block, with
    // bevelled edges and a dark joint between them.
    static void Bricks(cairo_t* cr, double w, double h, int rows, int perRow, const Colour& c, double joint,
                       Noise& noise);
    static void Cracks(cairo_t* cr, double w, double h, int count, const Colour& c, double width, Noise& noise);
    static void Scatter(cairo_t* cr, double w, double h, int count, const Colour& c, double r, Noise& noise);
};
