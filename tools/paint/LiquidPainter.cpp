/*
 * Fills the canvas with water or lava texel by texel, as a fall, a deep body or a surface with a
 * crest, whichever the job's words ask for. Paint picks the colour set and the phase once and
 * hands them to one of the three, which seeds its own noise from the job. The shape has to be
 * complete before the last step, which thins everything on the canvas for pictures marked as back.
 */
#include "LiquidPainter.h"

#include <cairo.h>
#include <cmath>

#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Must stay whole, or the wave would not meet itself at the sides: between x = 0 and x = w the
// sine makes exactly two turns.
constexpr int kWaveCycles = 2;

struct Liquid {
    Colour crest, surface, deep, glint;
};

const Liquid kWater{Colour::Hex(0xE8FCFF), Colour::Hex(0x5EC4F0), Colour::Hex(0x1A5EA8), Colour::Hex(0xFFFFFF)};
const Liquid kLava{Colour::Hex(0xFFF0A0), Colour::Hex(0xFF9A20), Colour::Hex(0xB02A0A), Colour::Hex(0xFFE060)};

double Wave(double x, double w, double phase)
{
    return std::sin(2 * kPi * (kWaveCycles * x / w + phase));
}

void Surface(Canvas& canvas, const Liquid& l, bool lava, double phase, uint32_t seed)
{
    const double w = canvas.W(), h = canvas.H();
    const Noise noise(seed);
    const double band = h * 0.22;
    canvas.FillTexels([&](double x, double y) {
        // With h = 100 the band is 22 high and the crest swings between 7.04 and 14.96, so it
        // never leaves the band.
        const double crest = band * (0.5 + 0.18 * Wave(x, w, phase));
        // Opaque above the crest too: the water's back shows through a gap.
        if (y < crest - 2.0)
            return l.crest;
        const double depth = std::fmin(1.0, (y - crest) / (h - crest));
        Colour c = Colour::Mix(l.surface, l.deep, std::pow(depth, 0.7));
        const double n = noise.Fractal(x / w * 4 + phase * 4, y / h * 4, 4, 3);
        if (lava) {
            // Dark crust drifts on the glowing rock.
            const double crust = std::fmax(0.0, (n - 0.55) * 4.0);
            // Crust begins at n = 0.55 and stops at 0.8 cover from n = 0.75 on, so some glow is
            // left under the thickest crust.
            c = Colour::Mix(c, Colour::Hex(0x4A1408), std::fmin(0.8, crust));
        } else {
            // The 16th power leaves only thin bright lines: a sine of 0.9 falls to about 0.19.
            const double caustic = std::pow(std::fabs(std::sin((x / w * 6 + n * 3) * kPi)), 16.0);
            c = c.Shade(0.25 * caustic * (1.0 - depth));
        }
        if (y < crest + 2.0)
            c = Colour::Mix(l.crest, c, (y - crest + 2.0) / 4.0);
        return c;
    });
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < kWaveCycles * 3; ++i) {
        const double x = w * (i + 0.5) / (kWaveCycles * 3) + phase * w / kWaveCycles;
        for (double dx : {-w, 0.0, w}) {
            Shapes::Ellipse(cr, x + dx, band * 0.75, w * 0.04, h * 0.012);
        }
    }
    l.glint.WithAlpha(0.8).Use(cr);
    cairo_fill(cr);
}

// The deep part below the surface band: no crest, as the band is drawn
// over its top; lighter near the top, darker below.
void Body(Canvas& canvas, const Liquid& l, bool lava, uint32_t seed)
{
    const double w = canvas.W(), h = canvas.H();
    const Noise noise(seed);
    // No phase enters here, so the body stays still while the other two shapes move.
    canvas.FillTexels([&](double x, double y) {
        const double depth = y / h;
        Colour c = Colour::Mix(l.surface, l.deep, std::pow(depth, 0.8));
        const double n = noise.Fractal(x / w * 4, y / h * 4, 4, 3);
        if (lava)
            return Colour::Mix(c, Colour::Hex(0x4A1408), std::fmin(0.7, std::fmax(0.0, (n - 0.55) * 4.0)));
        const double caustic = std::pow(std::fabs(std::sin((x / w * 6 + n * 3) * kPi)), 16.0);
        return c.Shade(0.2 * caustic * (1.0 - depth));
    });
}

// Streams falling straight down with foam; they repeat downwards.
void Fall(Canvas& canvas, const Liquid& l, bool lava, double phase, uint32_t seed)
{
    const double w = canvas.W(), h = canvas.H();
    const Noise noise(seed);
    canvas.FillTexels([&](double x, double y) {
        // Alpha climbs from 0 at either side to full over 12% of the width: at x = 0.06 w the
        // factor is 0.5.
        const double edge = std::fmin(x, w - x) / (w * 0.12);
        // Sixteen cells across against two down stretch the noise into long streaks; subtracting
        // the phase moves them downwards.
        const double streak = noise.Value(x / w * 16, y / h * 2 - phase * 2, 16);
        Colour c = Colour::Mix(l.deep, l.surface, 0.3 + 0.7 * streak);
        if (!lava && streak > 0.78)
            c = Colour::Mix(c, l.crest, (streak - 0.78) * 4.0);
        c.a = (lava ? 1.0 : 0.85) * std::fmin(1.0, edge);
        return c;
    });
}

} // namespace

void LiquidPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    const bool lava = job.Has("lava");
    const Liquid& l = lava ? kLava : kWater;
    const double phase = job.Phase() / kWaveCycles;
    // Tested before "_128", so a fall of that size is still drawn as a fall.
    if (job.Has("front") || job.Has("vodopad") || job.Has("fall"))
        Fall(canvas, l, lava, phase, job.seed);
    else if (job.Has("_128"))
        Body(canvas, l, lava, job.seed);
    else
        Surface(canvas, l, lava, phase, job.seed);
    if (job.Has("back")) {
        // Water behind the scenery lets it show through.
        cairo_t* cr = canvas.Cr();
        // DEST_IN multiplies what is already drawn by the source's alpha and ignores its colour: a
        // fall's 0.85 becomes 0.595. OVER must come back, or later drawing on this context would
        // cut away instead of paint.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
}
