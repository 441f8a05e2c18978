/*
 * Paints noise shading, pebbles, blocks, cracks and dots that carry on across the canvas edges.
 * Mottled gets this from noise that repeats with the canvas; the other strokes pass their shapes
 * through Tiled. They draw their random values before calling it, so that all copies of a shape
 * match, and the caller's Noise moves on as they do.
 */
#include "TextureStrokes.h"

#include <cairo.h>
#include <cmath>
#include <vector>

#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kNoiseCells = 4;
constexpr int kOctaves = 4;

} // namespace

// Makes nine calls: the point itself and its eight neighbours. On a 64 wide canvas a dot at x = 62
// is also drawn at -2, which shows its cut-off part at the left edge. This is enough only while a
// shape reaches no farther than one canvas from its point.
void TextureStrokes::Tiled(double w, double h, double x, double y, const std::function<void(double, double)>& f)
{
    for (double dy : {-h, 0.0, h})
        for (double dx : {-w, 0.0, w})
            f(x + dx, y + dy);
}

void TextureStrokes::Mottled(Canvas& canvas, const Colour& base, double depth, double grain, const Noise& noise)
{
    const double w = canvas.W(), h = canvas.H();
    canvas.FillTexels([&](double x, double y) {
        const double n = noise.Fractal(x / w * kNoiseCells, y / h * kNoiseCells, kNoiseCells, kOctaves);
        const double fine = noise.Value(x / w * 64, y / h * 64, 64) - 0.5;
        return base.Shade((n - 0.5) * depth + fine * grain);
    });
}

void TextureStrokes::Pebbles(cairo_t* cr, double w, double h, int count, const Colour& c, double size, Noise& noise)
{
    for (int i = 0; i < count; ++i) {
        const double x = noise.Range(0, w), y = noise.Range(0, h);
        const double rx = size * noise.Range(0.5, 1.2), ry = rx * noise.Range(0.55, 0.85);
        const Colour tone = c.Shade(noise.Range(-0.15, 0.2));
        Tiled(w, h, x, y, [&](double px, double py) {
            Shapes::Ellipse(cr, px + 1, py + 1.5, rx, ry);
            Colour::Hex(0x000000, 0.25).Use(cr);
            cairo_fill(cr);
            Shapes::Ellipse(cr, px, py, rx, ry);
            Shapes::UseVolume(cr, tone, px, py, rx);
            cairo_fill(cr);
        });
    }
}

void TextureStrokes::Bricks(cairo_t* cr, double w, double h, int rows, int perRow, const Colour& c, double joint, Noise& noise)
{
    const double bh = h / rows, bw = w / perRow;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < perRow; ++k) {
            // With w = 128 and two blocks a row, odd rows start at 32 and 96. The second block
            // runs on to 160, and its copy at -32 fills the row's left end.
            const double x = k * bw + (r % 2 ? bw / 2 : 0), y = r * bh;
            const Colour tone = c.Shade(noise.Range(-0.12, 0.1));
            Tiled(w, h, x, y, [&](double px, double py) {
                Shapes::RoundedRect(cr, px + joint / 2, py + joint / 2, bw - joint, bh - joint, joint);
                Shapes::UseVertical(cr, tone.WithAlpha(0.35), tone.Shade(-0.25).WithAlpha(0.5), py, py + bh);
                cairo_fill_preserve(cr);
                Shapes::Stroke(cr, tone.Shade(0.3).WithAlpha(0.5), 1.0);
            });
        }
    }
}

void TextureStrokes::Cracks(cairo_t* cr, double w, double h, int count, const Colour& c, double width, Noise& noise)
{
    for (int i = 0; i < count; ++i) {
        double x = noise.Range(0, w), y = noise.Range(0, h), a = noise.Range(0, 2 * kPi);
        const int steps = 4 + noise.Below(4);
        // Points may run off the canvas and are not wrapped, as a wrapped step would draw a line
        // right across the picture; the copies bring the lost part back.
        std::vector<Point> path{{x, y}};
        for (int s = 0; s < steps; ++s) {
            a += noise.Range(-0.7, 0.7);
            x += std::cos(a) * w * 0.06;
            y += std::sin(a) * h * 0.06;
            path.push_back({x, y});
        }
        Tiled(w, h, 0, 0, [&](double dx, double dy) {
            cairo_move_to(cr, path[0].x + dx, path[0].y + dy);
            for (const Point& p : path)
                cairo_line_to(cr, p.x + dx, p.y + dy);
        });
        Shapes::Stroke(cr, c, width);
    }
}

void TextureStrokes::Scatter(cairo_t* cr, double w, double h, int count, const Colour& c, double r, Noise& noise)
{
    for (int i = 0; i < count; ++i) {
        const double x = noise.Range(0, w), y = noise.Range(0, h), s = r * noise.Range(0.5, 1.0);
        Tiled(w, h, x, y, [&](double px, double py) { Shapes::Ellipse(cr, px, py, s, s); });
    }
    // One fill for all the dots, so a translucent colour does not build up where they overlap.
    c.Use(cr);
    cairo_fill(cr);
}
