/*
 * Builds cairo paths and sets gradient sources for the painters. A caller adds one or more shapes
 * to the current path, picks a source, then fills or strokes; several shapes can share one fill.
 * All state lives in the cairo context, so the current path, source and line width carry over from
 * call to call unless a function saves and restores them.
 */
#include "Shapes.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

namespace Shapes {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Corners larger than half the shorter side would overlap: a 10 by 4 box with r = 5 gets r =
    // 2. The arcs below need no lines between them, because cairo joins each arc to the previous
    // one.
    r = std::fmin(r, std::fmin(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A scale of zero cannot be inverted and would put the whole context into an error state, so
    // an empty ellipse adds nothing to the path.
    if (rx <= 0.0 || ry <= 0.0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring brings back the matrix but keeps the path, so a later stroke has the same width
    // all round instead of being stretched with the ellipse.
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn)
{
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at -kPi / 2 points the first tip upwards. Five points make ten corners 36
        // degrees apart, outer and inner in turn.
        const double a = turn - kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(cr, p);
}

void Heart(cairo_t* cr, double cx, double cy, double size)
{
    // The outline starts at the bottom tip and runs up the left side first. A size of 20 puts the
    // tip at cy + 9.5 and the notch at cy - 4.5.
    const double s = size / 2.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s * 1.05, cy + s * 0.25, cx - s * 0.98, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.15, cy - s * 1.0, cx + s * 0.9, cy - s * 0.95, cx + s * 0.98, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void Smooth(cairo_t* cr, const std::vector<Point>& p)
{
    const size_t n = p.size();
    if (n < 3)
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const Point& a = p[(i + n - 1) % n];
        const Point& b = p[i];
        const Point& c = p[(i + 1) % n];
        const Point& d = p[(i + 2) % n];
        // Both curves that meet at a point use the same tangent there, which makes the join
        // smooth. For the square 0,0 6,0 6,6 0,6 the first side gets the control points 1,-1 and
        // 5,-1, so it bulges outwards.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6.0, b.y + (c.y - a.y) / 6.0, c.x - (d.x - b.x) / 6.0,
                       c.y - (d.y - b.y) / 6.0, c.x, c.y);
    }
    cairo_close_path(cr);
}

void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, int lobes, double phase)
{
    // Enough points for every bump to keep its round shape.
    const int steps = std::max(24, lobes * 6);
    std::vector<Point> p;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        const double k = 1.0 + wobble * std::sin(lobes * a + phase);
        p.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    Smooth(cr, p);
}

void Polygon(cairo_t* cr, const std::vector<Point>& p)
{
    if (p.empty())
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i)
        cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

void QuadTo(cairo_t* cr, double x1, double y1, double x2, double y2)
{
    // The start is read from the context, so a current point must exist. From 0,0 by way of 3,3 to
    // 6,0 the cubic's control points become 2,2 and 4,2. The sub-path stays open.
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_curve_to(cr, x0 + 2.0 / 3.0 * (x1 - x0), y0 + 2.0 / 3.0 * (y1 - y0), x2 + 2.0 / 3.0 * (x1 - x2),
                   y2 + 2.0 / 3.0 * (y1 - y2), x2, y2);
}

void UseVolume(cairo_t* cr, const Colour& base, double cx, double cy, double r)
{
    // The outer circle is wider than the body, so the rim at r does not quite reach the darkest
    // stop.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 0.35 * r, cy - 0.4 * r, 0.0, cx, cy, 1.15 * r);
    base.Shade(0.35).Stop(g, 0.0);
    base.Stop(g, 0.45);
    base.Shade(-0.35).Stop(g, 1.0);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so ours can be dropped at once.
    cairo_pattern_destroy(g);
}

void UseVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    top.Stop(g, 0.0);
    bottom.Stop(g, 1.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

void UseHorizontal(cairo_t* cr, const Colour& left, const Colour& right, double x0, double x1)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    left.Stop(g, 0.0);
    right.Stop(g, 1.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

void UseGlow(cairo_t* cr, const Colour& colour, double cx, double cy, double r)
{
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, r);
    colour.Stop(g, 0.0);
    colour.WithAlpha(colour.a * 0.45).Stop(g, 0.4);
    colour.WithAlpha(0.0).Stop(g, 1.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

void FillOutlined(cairo_t* cr, const Colour& line, double width)
{
    // The path has to survive the fill for the outline to follow it. Half of the line's width
    // falls outside the shape, and the line's colour stays set as the source afterwards.
    cairo_fill_preserve(cr);
    Stroke(cr, line, width);
}

void Stroke(cairo_t* cr, const Colour& line, double width)
{
    line.Use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* s = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(s, 0.0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(s, 1.0, 1, 1, 1, 0);
    // The pattern is fixed to the matrix in force when it is set, so setting it after the scale
    // turns the round gradient into an ellipse.
    cairo_set_source(cr, s);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
    cairo_restore(cr);
}

} // namespace Shapes
