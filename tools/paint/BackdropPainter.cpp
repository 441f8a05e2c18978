#include "BackdropPainter.h"

#include <cairo.h>
#include <cmath>
#include <functional>

#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kProfileSteps = 96;

// A height along the picture's width that comes back to itself at the edge.
using Profile = std::function<double(double x)>;

// Waves of whole cycles across the width, so the ends meet.
Profile Waves(double w, double base, double amp, int cycles, double sharp, uint32_t seed)
{
    Noise n(seed);
    const double p1 = n.Range(0, 2 * kPi), p2 = n.Range(0, 2 * kPi);
    return [=](double x) {
        const double a = 2 * kPi * x / w;
        double v = 0.65 * std::sin(cycles * a + p1) + 0.35 * std::sin((2 * cycles + 1) * a + p2);
        if (sharp > 0)
            v = 1.0 - std::pow(1.0 - (v + 1.0) / 2.0, 1.0 + sharp) * 2.0;
        return base - amp * v;
    };
}

void Ridge(cairo_t* cr, double w, double h, const Profile& top)
{
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= kProfileSteps; ++i) {
        const double x = w * i / kProfileSteps;
        cairo_line_to(cr, x, top(x));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
}

void FillRidge(cairo_t* cr, double h, const Colour& c, double top)
{
    Shapes::UseVertical(cr, c.Shade(0.08), c.Shade(-0.12), top, h);
    cairo_fill(cr);
}

// Draws f at x and at x less and more the width, so pieces cut by an edge
// come in at the other.
void Wrapped(double w, double x, const std::function<void(double)>& f)
{
    for (double dx : {-w, 0.0, w})
        f(x + dx);
}

void TreeLine(cairo_t* cr, double w, const Profile& ground, const Colour& c, int count, bool pines, uint32_t seed)
{
    Noise n(seed);
    for (int i = 0; i < count; ++i) {
        const double x0 = w * (i + n.Range(0.0, 0.8)) / count, size = n.Range(0.7, 1.2);
        Wrapped(w, x0, [&](double x) {
            const double y = ground(std::fmod(x + w, w)) + 4;
            if (pines) {
                for (int k = 0; k < 3; ++k) {
                    const double half = (14 - 3 * k) * size, top = y - (18 + 12 * k) * size;
                    Shapes::Polygon(cr, {{x - half, y - 10 * k * size}, {x, top}, {x + half, y - 10 * k * size}});
                }
            } else {
                Shapes::Ellipse(cr, x, y - 14 * size, 13 * size, 15 * size);
                Shapes::Ellipse(cr, x - 8 * size, y - 8 * size, 9 * size, 9 * size);
                Shapes::Ellipse(cr, x + 8 * size, y - 8 * size, 9 * size, 9 * size);
            }
        });
    }
    c.Use(cr);
    cairo_fill(cr);
}

void Pyramids(cairo_t* cr, double w, double h, const Colour& c)
{
    const double places[][2] = {{0.22, 0.34}, {0.4, 0.22}, {0.74, 0.28}};
    for (const auto& p : places) {
        const double x = w * p[0], half = h * p[1], base = h * 0.86, top = base - half * 1.05;
        Shapes::Polygon(cr, {{x - half, base}, {x, top}, {x, base}});
        c.Shade(0.12).Use(cr);
        cairo_fill(cr);
        Shapes::Polygon(cr, {{x, base}, {x, top}, {x + half, base}});
        c.Shade(-0.15).Use(cr);
        cairo_fill(cr);
    }
}

void SnowCaps(cairo_t* cr, double w, double h, const Profile& top, double below)
{
    cairo_save(cr);
    Ridge(cr, w, h, top);
    cairo_clip(cr);
    Ridge(cr, w, h, [&](double x) { return top(x) + below * (0.6 + 0.4 * std::sin(x * 0.21)); });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Ridge(cr, w, h, top);
    Colour::Hex(0xF4F9FF, 0.95).Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Seaweed(cairo_t* cr, double w, double h, const Colour& c, uint32_t seed)
{
    Noise n(seed);
    for (int i = 0; i < 14; ++i) {
        const double x0 = w * (i + n.Range(0, 0.7)) / 14, len = h * n.Range(0.25, 0.55);
        Wrapped(w, x0, [&](double x) {
            cairo_move_to(cr, x, h);
            cairo_curve_to(cr, x - 10, h - len * 0.4, x + 12, h - len * 0.7, x + 2, h - len);
            cairo_curve_to(cr, x + 14, h - len * 0.7, x + 2, h - len * 0.4, x + 8, h);
            cairo_close_path(cr);
        });
    }
    c.Use(cr);
    cairo_fill(cr);
}

void DeadTrees(cairo_t* cr, double w, const Profile& ground, const Colour& c, uint32_t seed)
{
    Noise n(seed);
    for (int i = 0; i < 5; ++i) {
        const double x0 = w * (i + n.Range(0.1, 0.8)) / 5, s = n.Range(0.8, 1.3);
        Wrapped(w, x0, [&](double x) {
            const double y = ground(std::fmod(x + w, w)) + 3;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 2 * s, y - 46 * s);
            cairo_move_to(cr, x + 1 * s, y - 24 * s);
            cairo_line_to(cr, x - 14 * s, y - 40 * s);
            cairo_move_to(cr, x + 2 * s, y - 34 * s);
            cairo_line_to(cr, x + 16 * s, y - 48 * s);
            cairo_move_to(cr, x - 8 * s, y - 31 * s);
            cairo_line_to(cr, x - 10 * s, y - 44 * s);
        });
    }
    cairo_set_line_width(cr, 3.5);
    c.Use(cr);
    cairo_stroke(cr);
}

struct Layers {
    Colour far, near;
};

Layers LayerColours(const WorldLook& look, bool distant)
{
    // Farther silhouettes take on the colour of the air.
    const double haze = distant ? 0.55 : 0.25;
    return {Colour::Mix(look.far, look.sky_bottom, haze), Colour::Mix(look.near, look.sky_bottom, haze * 0.5)};
}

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
    const Layers c = LayerColours(look, distant);
    const uint32_t seed = job.seed;
    const bool mountains = job.Has("mount") || job.world == World::Winter;
    const Profile far = Waves(w, h * 0.5, h * (mountains ? 0.28 : 0.14), mountains ? 3 : 2, mountains ? 1.5 : 0, seed);
    const Profile near = Waves(w, h * 0.7, h * 0.1, 3, 0, seed * 7 + 1);
    if (job.Has("hill") && !job.Has("back")) {
        // One hill standing alone, with room above it for its bushes.
        const Profile hill = [&](double x) { return h * 0.98 - h * 0.62 * std::pow(std::sin(kPi * x / w), 1.4); };
        Ridge(cr, w, h, hill);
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
    }
    Ridge(cr, w, h, far);
    FillRidge(cr, h, c.far, h * 0.2);
    switch (job.world) {
    case World::Egypt:
        Pyramids(cr, w, h, Colour::Mix(c.far, c.near, 0.5));
        break;
    case World::Winter:
        SnowCaps(cr, w, h, far, h * 0.1);
        TreeLine(cr, w, near, c.near.Shade(-0.1), 12, true, seed);
        break;
    case World::Forest:
    case World::Pirate:
        TreeLine(cr, w, near, c.near, 16, false, seed);
        break;
    case World::Halloween:
        DeadTrees(cr, w, near, c.near.Shade(-0.2), seed);
        break;
    case World::Underwater:
        Seaweed(cr, w, h, c.near, seed);
        break;
    default:
        break;
    }
    Ridge(cr, w, h, near);
    FillRidge(cr, h, c.near, h * 0.5);
}
