/*
 * Picks one small drawing routine by looking for words in the job's name and lets it fill the
 * canvas. The first word that matches wins, and a name that matches none becomes a pale puff.
 * Sizes are fractions of the canvas, with a minimum line width in places, so the routines work at
 * different picture sizes. Irregular shapes take their randomness from the job's seed, so the same
 * job gives the same picture; only the flame looks at the frame number.
 */
#include "ParticlePainter.h"

#include <cairo.h>
#include <cmath>

#include "CreatureParts.h"
#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Colour kInk = CreatureParts::kInk;

// Overlapping soft discs; lumps varies the outline between pictures.
void Puff(cairo_t* cr, double w, double h, const Colour& c, uint32_t seed, int lumps)
{
    // The generator is local, so the same seed gives the same lumps. A lump's centre lies at most
    // 0.42 r out and its radius is at most 0.58 r; together they reach r at the furthest, which
    // keeps the cloud within the shorter side.
    Noise n(seed);
    const double r = std::fmin(w, h) * 0.5;
    for (int i = 0; i < lumps; ++i) {
        const double a = 2 * kPi * i / lumps + n.Range(-0.3, 0.3), d = r * n.Range(0.2, 0.42);
        const double x = w / 2 + d * std::cos(a), y = h / 2 + d * std::sin(a), pr = r * n.Range(0.42, 0.58);
        Shapes::UseGlow(cr, c.WithAlpha(c.a * 0.8), x, y, pr);
        cairo_paint(cr);
    }
    // The lumps stand in a ring, so a last disc fills the middle.
    Shapes::UseGlow(cr, c, w / 2, h / 2, r * 0.7);
    cairo_paint(cr);
}

void Glow(cairo_t* cr, double w, double h, const Colour& c)
{
    cairo_save(cr);
    // A unit circle is stretched to the canvas, so a 64 x 32 picture gets an ellipse with radii 32
    // and 16 instead of a clipped circle. Neither side may be zero, since cairo enters an error
    // state on a zero scale.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    Shapes::UseGlow(cr, c, 0, 0, 1.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double w, double h, const Colour& c)
{
    const double r = std::fmin(w, h) / 2;
    // The colour shows only in this halo, where 0.6 replaces whatever alpha c had; the star itself
    // is filled in white.
    Shapes::UseGlow(cr, c.WithAlpha(0.6), w / 2, h / 2, r);
    cairo_paint(cr);
    Shapes::Star(cr, w / 2, h / 2, r * 0.95, r * 0.16, 4, 0);
    Shapes::UseGlow(cr, Colour::Hex(0xFFFFFF), w / 2, h / 2, r);
    cairo_fill(cr);
}

void Drop(cairo_t* cr, double w, double h, const Colour& c, bool outlined)
{
    const double cx = w / 2, r = std::fmin(w, h) * 0.3, cy = h * 0.6;
    cairo_move_to(cr, cx, h * 0.08);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 1.2, cx + r, cy - r * 0.5, cx + r, cy);
    // With y pointing down, 0 to pi runs from the right side through the bottom to the left. The
    // arc starts and ends where the two curves meet it, so the outline has no step. On a 100 x 100
    // canvas the tip is at 8 and the bottom at 90.
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.5, cx - r * 0.3, cy - r * 1.2, cx, h * 0.08);
    cairo_close_path(cr);
    Shapes::UseVolume(cr, c, cx, cy, r * 1.2);
    if (outlined)
        Shapes::FillOutlined(cr, c.Shade(-0.5), std::fmax(1.0, r * 0.1));
    else
        cairo_fill(cr);
    Shapes::Shine(cr, cx - r * 0.35, cy - r * 0.3, r * 0.22, r * 0.3, 0.85);
}

void Flame(cairo_t* cr, double w, double h, int frame)
{
    // Even and odd frames lean to opposite sides, so two frames are enough for a flicker.
    const double lean = frame % 2 ? 0.06 : -0.06;
    Shapes::UseGlow(cr, Colour::Hex(0xFF8A20, 0.5), w / 2, h * 0.62, std::fmin(w, h) * 0.5);
    cairo_paint(cr);
    // Layers go from the outer red to the inner pale yellow, each over the last. Their width
    // factors are 1.0, 0.72 and 0.44 and their tips stand at 0.08, 0.26 and 0.44 of the height,
    // all on one base. kLayers needs an entry for each pass of this loop.
    for (int layer = 0; layer < 3; ++layer) {
        const double s = 1.0 - 0.28 * layer;
        const double base = h * 0.92, top = h * (0.08 + 0.18 * layer);
        cairo_move_to(cr, w * (0.5 + lean), top);
        cairo_curve_to(cr, w * (0.5 + 0.45 * s), h * 0.45, w * (0.5 + 0.35 * s), base, w * 0.5, base);
        cairo_curve_to(cr, w * (0.5 - 0.35 * s), base, w * (0.5 - 0.45 * s), h * 0.45, w * (0.5 + lean), top);
        cairo_close_path(cr);
        static const uint32_t kLayers[] = {0xFF4A10, 0xFFA020, 0xFFF0A0};
        Colour::Hex(kLayers[layer], 0.95).Use(cr);
        cairo_fill(cr);
    }
}

void Shard(cairo_t* cr, double w, double h, const Colour& c, uint32_t seed)
{
    Noise n(seed);
    // Each corner has its own range: left ones stay below 0.4 w and right ones above 0.6 w, upper
    // ones above 0.4 h and lower ones below 0.6 h. So the sides cannot cross, whatever the seed.
    Shapes::Polygon(cr, {{w * n.Range(0.05, 0.3), h * n.Range(0.1, 0.4)}, {w * n.Range(0.6, 0.95), h * n.Range(0.05, 0.3)},
                         {w * n.Range(0.7, 0.95), h * n.Range(0.6, 0.9)}, {w * n.Range(0.1, 0.4), h * n.Range(0.7, 0.95)}});
    Shapes::UseVolume(cr, c, w / 2, h / 2, w / 2);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, w * 0.05));
}

void Bubble(cairo_t* cr, double w, double h)
{
    const double r = std::fmin(w, h) * 0.44;
    Shapes::Ellipse(cr, w / 2, h / 2, r, r);
    // The gradient starts at 0.6 r; inside that circle cairo extends the first stop, which leaves
    // the middle nearly clear and the rim bright.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, r * 0.6, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.8, 0.95, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 1, 1, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this only gives up ours.
    cairo_pattern_destroy(g);
    Shapes::Shine(cr, w / 2 - r * 0.4, h / 2 - r * 0.4, r * 0.25, r * 0.18, 0.95);
}

void Flake(cairo_t* cr, double w, double h)
{
    const double r = std::fmin(w, h) * 0.45;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
        // Two twigs leave each arm at 0.6 of its length, 0.9 radians to either side of its
        // direction.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, w / 2 + r * 0.6 * std::cos(a), h / 2 + r * 0.6 * std::sin(a));
            cairo_line_to(cr, w / 2 + r * 0.6 * std::cos(a) + r * 0.25 * std::cos(a + side * 0.9),
                          h / 2 + r * 0.6 * std::sin(a) + r * 0.25 * std::sin(a + side * 0.9));
        }
    }
    Shapes::Stroke(cr, Colour::Hex(0xFFFFFF), std::fmax(1.0, r * 0.12));
}

void Fireball(cairo_t* cr, double w, double h)
{
    const double r = std::fmin(w, h) * 0.3;
    Shapes::UseGlow(cr, Colour::Hex(0xFF7A20, 0.8), w * 0.6, h / 2, r * 1.7);
    cairo_paint(cr);
    // The tail narrows to the left and fades out there, so the ball seems to fly right. The ball
    // is drawn after it and covers the blunt end at 0.6 w.
    Shapes::Polygon(cr, {{w * 0.6, h / 2 - r}, {w * 0.02, h / 2}, {w * 0.6, h / 2 + r}});
    Shapes::UseHorizontal(cr, Colour::Hex(0xFF4A10, 0.0), Colour::Hex(0xFF8A20, 0.9), 0, w * 0.6);
    cairo_fill(cr);
    Shapes::Ellipse(cr, w * 0.6, h / 2, r, r);
    Shapes::UseGlow(cr, Colour::Hex(0xFFF6C0), w * 0.6, h / 2, r * 1.3);
    cairo_fill(cr);
}

void Shadow(cairo_t* cr, double w, double h)
{
    Glow(cr, w, h, Colour::Hex(0x000000, 0.55));
}

// A glow in the colour of what shines: flames warm, immortality cold,
// boots fiery; others a pale gold.
Colour GlowColour(const PaintJob& job)
{
    if (job.Has("torch") || job.Has("lamp"))
        return Colour::Hex(0xFFC870, 0.85);
    if (job.Has("imm"))
        return Colour::Hex(0xB8E0FF, 0.85);
    if (job.Has("boty"))
        return Colour::Hex(0xFF9A50, 0.85);
    if (job.Has("fly"))
        return Colour::Hex(0xFFF6A0, 0.85);
    return Colour::Hex(0xFFF0C8, 0.8);
}

} // namespace

void ParticlePainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    // Gives 4 to 7 lumps: a seed of 10 leaves 2 and makes 6. Frames of one animation share a seed,
    // so their puffs keep the same outline.
    const int lumps = 4 + static_cast<int>(job.seed % 4);
    // Has finds a word anywhere in the name, so the order of the tests matters. "fire_ball" also
    // contains "fire" and must be tested first, or it would come out as a flame; likewise a name
    // with both "fire" and "glow" is a flame.
    if (job.Has("pako") || job.family == Manifest::Family::Hero)
        Glow(cr, w, h, job.Has("blur") ? Colour::Hex(0x9AC8FF, 0.8) : Colour::Hex(0xDDEEFF, 0.9));
    else if (job.Has("fire_ball") || job.Has("fireball"))
        Fireball(cr, w, h);
    else if (job.Has("fire") || job.Has("flame"))
        Flame(cr, w, h, job.frame);
    else if (job.Has("glow"))
        Glow(cr, w, h, GlowColour(job));
    else if (job.Has("star") || job.Has("spark"))
        Sparkle(cr, w, h, job.Has("2") ? Colour::Hex(0xFFF08A) : Colour::Hex(0xFFFFFF));
    else if (job.Has("lava"))
        Drop(cr, w, h, Colour::Hex(0xFF7A1E), false);
    else if (job.Has("vodopad"))
        Drop(cr, w, h, Colour::Hex(0xE8F8FF, 0.9), false); // foam off a fall
    else if (job.Has("water") || job.Has("drop"))
        Drop(cr, w, h, Colour::Hex(0x8AD0FF, 0.9), false);
    else if (job.Has("mummy"))
        Shard(cr, w, h, Colour::Hex(0xE8DCC0), job.seed);
    else if (job.Has("worm"))
        Shard(cr, w, h, Colour::Hex(0xE88AA0), job.seed);
    else if (job.Has("shard") || job.Has("part"))
        Shard(cr, w, h, Colour::Hex(0xB0B4C0), job.seed);
    else if (job.Has("bubble"))
        Bubble(cr, w, h);
    else if (job.Has("flake") || job.Has("snow"))
        Flake(cr, w, h);
    else if (job.Has("shadow"))
        Shadow(cr, w, h);
    else if (job.Has("box"))
        Puff(cr, w, h, Colour::Hex(0xD8B890, 0.9), job.seed, lumps);
    else if (job.Has("smog") || job.Has("mist"))
        Puff(cr, w, h, Colour::Hex(0xFFFFFF, 0.5), job.seed, 7);
    else
        Puff(cr, w, h, Colour::Hex(0xF2F2F2, 0.95), job.seed, lumps);
}
