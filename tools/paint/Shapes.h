#pragma once

#include <vector>

#include "Colour.h"

struct Point {
    double x;
    double y;
};

// Paths and fills the painters build their pictures from. Path functions
// add a closed sub-path to the context's current path; fill functions use
// the current path and keep it unless they say otherwise.
namespace Shapes {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);
void Heart(cairo_t* cr, double cx, double cy, double size);
// A smooth closed curve through the points (Catmull-Rom as Béziers).
void Smooth(cairo_t* cr, const std::vector<Point>& points);
// A wobbly ellipse: lobes bumps of relative height wobble.
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, int lobes, double phase);
void Polygon(cairo_t* cr, const std::vector<Point>& points);
// A quadratic Bézier from the current point, as cairo draws only cubics.
void QuadTo(cairo_t* cr, double x1, double y1, double x2, double y2);

// A rounded body's fill: lit from the top left, darker at the rim.
void UseVolume(cairo_t* cr, const Colour& base, double cx, double cy, double r);
void UseVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1);
void UseHorizontal(cairo_t* cr, const Colour& left, const Colour& right, double x0, double x1);
// A glow: colour at the centre fading to nothing at radius r.
void UseGlow(cairo_t* cr, const Colour& colour, double cx, double cy, double r);

// Fills with the current source, then strokes an outline; clears the path.
void FillOutlined(cairo_t* cr, const Colour& line, double width);
void Stroke(cairo_t* cr, const Colour& line, double width);
// A soft white highlight ellipse, as a shine on a rounded surface.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

} // namespace Shapes
