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

// What stands on a hill's crest, by world: bushes, crystals, ripples,
// snow, corals, gravestones or embers.
void CrestDetails(cairo_t* cr, double w, double h, const WorldLook& look, const Skylines::Profile& hill)
{
    for (double x : {0.32, 0.5, 0.66}) {
        const double y = hill(w * x);
        switch (look.world) {
        case World::Cave:
            Shapes::Polygon(cr, {{w * (x - 0.03), y + 3}, {w * (x - 0.005), y - h * 0.16}, {w * (x + 0.03), y + 3}});
            Shapes::UseHorizontal(cr, look.accent.Shade(0.4), look.accent.Shade(-0.3), w * (x - 0.03), w * (x + 0.03));
            Shapes::FillOutlined(cr, look.accent.Shade(-0.6), 1.0);
            break;
        case World::Egypt:
            cairo_move_to(cr, w * (x - 0.07), y + h * 0.12);
            cairo_curve_to(cr, w * (x - 0.02), y + h * 0.08, w * (x + 0.02), y + h * 0.16, w * (x + 0.07), y + h * 0.12);
            Shapes::Stroke(cr, look.top.Shade(-0.3), 1.5);
            break;
        case World::Winter:
            Shapes::Ellipse(cr, w * x, y + h * 0.1, w * 0.04, h * 0.025);
            look.top_dark.Shade(-0.1).Use(cr);
            cairo_fill(cr);
            break;
        case World::Underwater:
            Shapes::Ellipse(cr, w * x, y + 2, w * 0.03, h * 0.06);
            look.accent.Use(cr);
            Shapes::FillOutlined(cr, look.accent.Shade(-0.5), 1.0);
            break;
        case World::Halloween:
            Shapes::RoundedRect(cr, w * (x - 0.02), y - h * 0.1, w * 0.04, h * 0.14, w * 0.018);
            Colour::Hex(0x8A8A96).Use(cr);
            Shapes::FillOutlined(cr, Colour::Hex(0x2A2430), 1.2);
            break;
        case World::Hell:
            cairo_move_to(cr, w * x, y + 2);
            cairo_line_to(cr, w * (x + 0.02), y + h * 0.18);
            cairo_line_to(cr, w * (x - 0.01), y + h * 0.32);
            Shapes::Stroke(cr, look.accent, 2.0);
            break;
        default:
            Shapes::Ellipse(cr, w * x, y + 2, w * 0.035, h * 0.07);
            look.leaf.Shade(-0.2).Use(cr);
            cairo_fill(cr);
            break;
        }
    }
}

// One hill standing alone, with room above it for its bushes: grass in the
// forest, rock in the cave and in hell, a dune in the desert, snow in
// winter, sand under the sea and bare dark earth at Halloween.
void Hill(cairo_t* cr, double w, double h, const WorldLook& look)
{
    const bool dune = look.world == World::Egypt;
    const Skylines::Profile hill = [&](double x) {
        const double u = x / w;
        // A dune rises gently from the wind and falls steeply behind its crest.
        const double v = dune ? (u < 0.62 ? 0.5 * u / 0.62 : 0.5 + 0.5 * (u - 0.62) / 0.38) : u;
        return h * 0.98 - h * 0.62 * std::pow(std::sin(kPi * v), 1.4);
    };
    Colour face = look.top;
    switch (look.world) {
    case World::Cave:
    case World::Hell: face = look.ground_light; break;
    case World::Underwater: face = Colour::Hex(0xC8B488); break;
    case World::Halloween: face = look.ground; break;
    default: break;
    }
    Skylines::Ridge(cr, w, h, hill);
    Shapes::UseVertical(cr, face.Shade(0.15), face.Shade(-0.25), h * 0.3, h);
    Shapes::FillOutlined(cr, face.Shade(-0.45), 1.5);
    CrestDetails(cr, w, h, look, hill);
}

} // namespace

void BackdropPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    const bool distant = job.Has("1") || job.Has("far") || job.Has("hill");
    if (job.Has("hill") && !job.Has("back")) {
        Hill(cr, w, h, look);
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
