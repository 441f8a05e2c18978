/*
 * Paints flat test cards, two-coloured discs and a shaded apple. A card is a lower plate with a
 * mark picked by the job's words, and an upper half of bars; the halves meet at h / 2 and do not
 * overlap. Cards and discs switch antialiasing off, which keeps blended edge colours out of them.
 * The apple needs smooth shading and leaves that setting alone.
 */
#include "SamplePainter.h"

#include <cairo.h>
#include <cmath>

#include "CreatureParts.h"
#include "Shapes.h"

namespace {

// A JPEG that halves its colour channels codes them in blocks covering 16 by 16 pixels, so the
// edges between bars fall on block edges.
constexpr int kBarWidth = 16; // whole 16-pixel blocks, so JPEG keeps them flat
const uint32_t kBars[] = {0x3AA8E8, 0x5AC04A, 0x5AC04A, 0xF0A830};
const Colour kInk = CreatureParts::kInk;

void Bars(cairo_t* cr, double w, double h)
{
    // The division drops any remainder: a width of 64 gives four bars, a width of 40 gives two and
    // leaves the last 8 columns as they were.
    const int count = static_cast<int>(w) / kBarWidth;
    for (int i = 0; i < count; ++i) {
        cairo_rectangle(cr, i * kBarWidth, 0, kBarWidth, h / 2);
        Colour::Hex(kBars[i % 4]).Use(cr);
        cairo_fill(cr);
    }
}

void Mark(cairo_t* cr, const PaintJob& job, double w, double h)
{
    cairo_rectangle(cr, 0, h / 2, w, h / 2);
    Colour::Hex(0x2A3A6A).Use(cr);
    cairo_fill(cr);
    // The mark stays inside the plate. With h = 96, cy is 72 and r is 16, and even the star at 1.2
    // r keeps between 52 and 92. The first matching word below decides the shape.
    const double cy = h * 3 / 4, r = h / 6;
    if (job.Has("grey"))
        cairo_rectangle(cr, w / 2 - r, cy - r, 2 * r, 2 * r);
    else if (job.Has("indexed"))
        Shapes::Polygon(cr, {{w / 2, cy - r}, {w / 2 + r, cy + r}, {w / 2 - r, cy + r}});
    else if (job.Has("pair"))
        Shapes::Polygon(cr, {{w / 2, cy - r}, {w / 2 + r, cy}, {w / 2, cy + r}, {w / 2 - r, cy}});
    else if (job.Has("photo"))
        Shapes::Star(cr, w / 2, cy, r * 1.2, r * 0.5, 5, 0);
    else
        Shapes::Ellipse(cr, w / 2, cy, r, r);
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill(cr);
}

} // namespace

void SamplePainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (job.look == Manifest::Look::Disc) {
        // A disc: its alpha pair's red is the coverage.
        Shapes::Ellipse(cr, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5);
        // Plain discs use only white and grey, whose red equals their green and blue.
        Colour::Hex(job.family == Manifest::Family::Plain ? 0xFFFFFF : 0x5AC04A).Use(cr);
        cairo_fill(cr);
        Shapes::Ellipse(cr, w / 2, h / 2, w / 5, h / 5);
        Colour::Hex(job.family == Manifest::Family::Plain ? 0xC0C0C0 : 0xF0A830).Use(cr);
        cairo_fill(cr);
        return;
    }
    Mark(cr, job, w, h);
    Bars(cr, w, h);
}

void SamplePainter::Apple(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    // The shorter side sets the body's radius, so the body keeps its shape in an oblong picture:
    // 100 by 100 gives r = 42 centred at 50, 56. Stem, leaf and body are painted in that order,
    // each over the one before.
    const double r = std::fmin(w, h) * 0.42, cx = w / 2, cy = h * 0.56;
    cairo_move_to(cr, w * 0.5, h * 0.22);
    cairo_curve_to(cr, w * 0.49, h * 0.15, w * 0.52, h * 0.08, w * 0.55, h * 0.04);
    Shapes::Stroke(cr, Colour::Hex(0x6E4620), w * 0.04);
    cairo_move_to(cr, w * 0.53, h * 0.15);
    cairo_curve_to(cr, w * 0.6, h * 0.04, w * 0.74, h * 0.05, w * 0.8, h * 0.1);
    cairo_curve_to(cr, w * 0.72, h * 0.18, w * 0.6, h * 0.19, w * 0.53, h * 0.15);
    Shapes::UseVertical(cr, Colour::Hex(0x6AC050), Colour::Hex(0x2E7A2A), h * 0.04, h * 0.2);
    Shapes::FillOutlined(cr, kInk, w * 0.015);
    cairo_move_to(cr, cx, cy - r * 0.78);
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.05, cx + r * 1.05, cy - r * 0.8, cx + r, cy - r * 0.1);
    cairo_curve_to(cr, cx + r * 0.98, cy + r * 0.6, cx + r * 0.5, cy + r * 1.02, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 1.02, cx - r * 0.98, cy + r * 0.6, cx - r, cy - r * 0.1);
    cairo_curve_to(cr, cx - r * 1.05, cy - r * 0.8, cx - r * 0.5, cy - r * 1.05, cx, cy - r * 0.78);
    cairo_close_path(cr);
    // The body takes the manifest's own fallback colour, its bytes scaled from 0..255 to 0..1.
    const Rgba key = Manifest::ColourOf(Manifest::Family::Fallback);
    Shapes::UseVolume(cr, Colour{key.r / 255.0, key.g / 255.0, key.b / 255.0, 1.0}, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, w * 0.02);
    Shapes::Shine(cr, cx - r * 0.45, cy - r * 0.35, r * 0.18, r * 0.28, 0.85);
}
