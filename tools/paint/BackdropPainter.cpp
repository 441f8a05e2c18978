#include "BackdropPainter.h"

#include <cairo.h>
#include <cmath>

#include "Shapes.h"
#include "Skylines.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The worlds whose full-screen background is a backdrop picture rather
// than a sky: it shows its own air behind the silhouettes.
bool FullBackground(const PaintJob& job)
{
    return !job.alpha || job.Has("background1") || job.Has("under_water_back") || job.Has("hell_back1");
}

} // namespace

void BackdropPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    const bool distant = job.Has("1") || job.Has("far") || job.Has("hill");
    if (job.Has("hill") && !job.Has("back")) {
        // One hill standing alone, with room above it for its bushes.
        const Skylines::Profile hill = [&](double x) { return h * 0.98 - h * 0.62 * std::pow(std::sin(kPi * x / w), 1.4); };
        Skylines::Ridge(cr, w, h, hill);
        Shapes::UseVertical(cr, look.top.Shade(0.15), look.top.Shade(-0.25), h * 0.3, h);
        Shapes::FillOutlined(cr, look.top.Shade(-0.45), 1.5);
        for (double x : {0.32, 0.5, 0.66}) {
            Shapes::Ellipse(cr, w * x, hill(w * x) + 2, w * 0.035, h * 0.07);
            look.leaf.Shade(-0.2).Use(cr);
            cairo_fill(cr);
        }
        return;
    }
    if (FullBackground(job)) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        look.sky_top.Stop(g, 0.0);
        look.sky_bottom.Stop(g, 1.0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // A full background shows every band of the world at once.
        Skylines::Paint(cr, w, h, look, true, job.seed);
        Skylines::Paint(cr, w, h, look, false, job.seed);
        return;
    }
    Skylines::Paint(cr, w, h, look, distant, job.seed);
}
