/*
 * Paints whole skies, single clouds and single lights. A whole sky is built from back to front:
 * gradient, stars, then rays or the sun or moon, embers and clouds. One noise generator seeded by
 * the job runs through all these steps, so the same job repeats its picture, and an extra draw in
 * an early step shifts everything after it. Clouds and lights are also used alone, on a
 * transparent picture.
 */
#include "SkyPainter.h"

#include <cairo.h>
#include <cmath>

#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCloudPuffs = 7;
constexpr int kNightStars = 40;
constexpr int kWaterRays = 6;
constexpr int kEmbers = 30;
// A square stretched to 16:9 grows 16/9 times wider in relation to its height, and this factor
// cancels that.
constexpr double kScreenNarrowing = 9.0 / 16.0;

void Gradient(Canvas& canvas, const WorldLook& look)
{
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, canvas.H());
    look.sky_top.Stop(g, 0.0);
    Colour::Mix(look.sky_top, look.sky_bottom, 0.55).Stop(g, 0.55);
    look.sky_bottom.Stop(g, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void NightStars(cairo_t* cr, double w, double h, Noise& noise)
{
    for (int i = 0; i < kNightStars; ++i) {
        // Stars keep to the upper 60 percent. Their size follows the height: radii of 0.4 to 1.3
        // at 256 become 0.8 to 2.6 at 512.
        const double x = noise.Range(0, w), y = noise.Range(0, h * 0.6), r = noise.Range(0.4, 1.3) * h / 256;
        Shapes::Ellipse(cr, x, y, r, r);
        Colour::Hex(0xFFFFFF, noise.Range(0.4, 0.9)).Use(cr);
        cairo_fill(cr);
    }
}

void WaterRays(cairo_t* cr, double w, double h, Noise& noise)
{
    for (int i = 0; i < kWaterRays; ++i) {
        // Each ray stays within its own sixth of the width, so rays cannot bunch up: with w = 600
        // the first one starts between 10 and 90.
        const double x = w * (i + noise.Range(0.1, 0.9)) / kWaterRays, spread = w * noise.Range(0.03, 0.07);
        Shapes::Polygon(cr, {{x - spread * 0.4, 0}, {x + spread * 0.4, 0}, {x + spread * 2.5, h}, {x + spread, h}});
        Shapes::UseVertical(cr, Colour::Hex(0xE0FFFF, 0.28), Colour::Hex(0xE0FFFF, 0.0), 0, h);
        cairo_fill(cr);
    }
}

void Embers(cairo_t* cr, double w, double h, Noise& noise)
{
    for (int i = 0; i < kEmbers; ++i) {
        const double x = noise.Range(0, w), y = noise.Range(h * 0.2, h), r = noise.Range(0.6, 1.8) * h / 256;
        // The gradient reaches zero at r * 3, the same radius as the ellipse filled with it, so no
        // edge shows.
        Shapes::UseGlow(cr, Colour::Hex(0xFFB040, 0.9), x, y, r * 3);
        Shapes::Ellipse(cr, x, y, r * 3, r * 3);
        cairo_fill(cr);
    }
}

Colour CloudColour(const WorldLook& look)
{
    switch (look.world) {
    case World::Hell: return Colour::Hex(0x3A1410, 0.55);
    case World::Halloween: return Colour::Hex(0x8A6A9A, 0.45);
    case World::Winter: return Colour::Hex(0xFFE6D8, 0.85);
    case World::Cave: return Colour::Hex(0x8A7A8E, 0.35);
    default: return Colour::Hex(0xFFFFFF, 0.9);
    }
}

void Sky(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    Noise noise(job.seed);
    Gradient(canvas, look);
    if (look.moon)
        NightStars(cr, w, h, noise);
    // Under water the picture ends with the rays, without a sun or clouds.
    if (job.world == World::Underwater) {
        WaterRays(cr, w, h, noise);
        return;
    }
    if (job.world != World::Cave) {
        // A square sky is stretched over a wide screen: its sun is drawn
        // narrow so that it shows round.
        cairo_save(cr);
        // The light is drawn at the origin so that the narrowing works about its own centre and
        // does not move it sideways.
        cairo_translate(cr, w * 0.58, h * 0.4);
        cairo_scale(cr, w == h ? kScreenNarrowing : 1.0, 1.0);
        SkyPainter::Light(cr, 0, 0, h * 0.06, look.light, look.moon);
        cairo_restore(cr);
    }
    if (job.world == World::Hell)
        Embers(cr, w, h, noise);
    const Colour cloud = CloudColour(look);
    for (int i = 0; i < 5; ++i) {
        // The left edges start at 0.04, 0.23, 0.42, 0.61 and 0.80 of the width. With the largest
        // shift of 0.05 and the largest width of 0.15, the last box ends exactly at the right
        // edge.
        const double cw = w * noise.Range(0.08, 0.15), ch = cw * 0.45;
        SkyPainter::Cloud(cr, w * (0.04 + 0.19 * i) + noise.Range(0, w * 0.05), h * noise.Range(0.2, 0.5), cw, ch,
                          cloud, static_cast<uint32_t>(noise.Next() * 1e9));
    }
}

} // namespace

void SkyPainter::Cloud(cairo_t* cr, double x, double y, double w, double h, const Colour& colour, uint32_t seed)
{
    Noise noise(seed);
    // The cloud is finished in a group and then painted once with the colour's alpha, so the fade
    // applies to the cloud as a whole. The puffs and the base form one path, which leaves no seams
    // where they overlap.
    cairo_push_group(cr);
    for (int i = 0; i < kCloudPuffs; ++i) {
        const double t = (i + 0.5) / kCloudPuffs;
        const double r = h * (0.28 + 0.22 * std::sin(kPi * t)) * noise.Range(0.85, 1.15);
        // The middle puffs are the largest and rise above the box: one with r = 0.5 h has its top
        // at y - 0.155 h, so callers need room above y.
        Shapes::Ellipse(cr, x + w * (0.12 + 0.76 * t), y + h * 0.62 - r * 0.55, r, r);
    }
    Shapes::RoundedRect(cr, x + w * 0.08, y + h * 0.45, w * 0.84, h * 0.42, h * 0.21);
    Shapes::UseVertical(cr, colour.Shade(0.3), colour.Shade(-0.12), y, y + h);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, colour.a);
}

void SkyPainter::Light(cairo_t* cr, double x, double y, double r, const Colour& colour, bool moon)
{
    Shapes::UseGlow(cr, colour.WithAlpha(moon ? 0.35 : 0.6), x, y, r * 3.2);
    Shapes::Ellipse(cr, x, y, r * 3.2, r * 3.2);
    cairo_fill(cr);
    Shapes::Ellipse(cr, x, y, r, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
    colour.Shade(0.5).Stop(g, 0.0);
    colour.Stop(g, 0.8);
    colour.Shade(moon ? -0.1 : -0.05).Stop(g, 1.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (!moon)
        return;
    for (int i = 0; i < 3; ++i) {
        // The three spots lie at 1.0, 3.1 and 5.2 radians. The largest has a radius of 0.26 r at a
        // distance of 0.45 r, so it ends at 0.71 r, well inside the disc.
        const double a = 1.0 + i * 2.1;
        Shapes::Ellipse(cr, x + r * 0.45 * std::cos(a), y + r * 0.45 * std::sin(a), r * (0.16 + 0.05 * i),
                        r * (0.16 + 0.05 * i));
        colour.Shade(-0.15).WithAlpha(0.6).Use(cr);
        cairo_fill(cr);
    }
}

void SkyPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    // The order decides when several words are present: a cloud wins over a sky, and a picture
    // without alpha is always a full sky unless it is a cloud.
    if (job.Has("cloud")) {
        Cloud(cr, w * 0.04, h * 0.18, w * 0.92, h * 0.72, Colour::Hex(0xFFFFFF, 0.95), job.seed);
        return;
    }
    if (job.Has("sky") || !job.alpha) {
        Sky(canvas, job);
        return;
    }
    Light(cr, w / 2, h / 2, std::fmin(w, h) * 0.3, job.Has("moon") ? look.light : Colour::Hex(0xFFD84A),
          job.Has("moon"));
}
