#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Skies, clouds, suns and moons. A sky is a vertical gradient in its
// world's colours with its sun or moon, clouds (stars at night, rays under
// water, embers in hell); the lone pictures are one cloud or one light.
class SkyPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
    // One soft cloud filling the box.
    static void Cloud(cairo_t* cr, double x, double y, double w, double h, const Colour& colour, uint32_t seed);
    // A sun (or a moon) of radius r with its glow.
    static void Light(cairo_t* cr, double x, double y, double r, const Colour& colour, bool moon);
};
