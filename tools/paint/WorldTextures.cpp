/*
 * Paints stone, snow, coral and wood textures for the worlds. Each method first lays a base over
 * the canvas, then draws details on top through the cairo context. One seed feeds two noises: n
 * hands out positions, sizes and choices in sequence, while a second one, from an altered seed,
 * shapes the base. Adding or moving a draw from n therefore changes the details after it but not
 * that noise field.
 */
#include "WorldTextures.h"

#include <cairo.h>
#include <cmath>

#include "Noise.h"
#include "Shapes.h"
#include "TextureStrokes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
using S = TextureStrokes;

// A cluster of pointed crystals growing from one foot, each a lit and a
// shaded half.
void Crystals(cairo_t* cr, double x, double y, double size, const Colour& c, Noise& n)
{
    const int count = 3 + n.Below(2);
    for (int i = 0; i < count; ++i) {
        // Minus a quarter turn points up, as y grows downward. Subtracting (count - 1) / 2.0
        // centres the fan: before the jitter three crystals lean by -0.45, 0 and 0.45 radians,
        // four by -0.675 to 0.675.
        const double a = -kPi / 2 + (i - (count - 1) / 2.0) * 0.45 + n.Range(-0.1, 0.1);
        const double len = size * n.Range(0.6, 1.0), half = size * 0.16;
        const double tx = x + std::cos(a) * len, ty = y + std::sin(a) * len;
        // Half the width, at right angles to the axis. For an upright crystal the plus side is the
        // right one, which gets the light shade.
        const double px = -std::sin(a) * half, py = std::cos(a) * half;
        const double mx = x + std::cos(a) * len * 0.7, my = y + std::sin(a) * len * 0.7;
        Shapes::Polygon(cr, {{x, y}, {mx + px, my + py}, {tx, ty}});
        c.Shade(0.35).Use(cr);
        cairo_fill(cr);
        Shapes::Polygon(cr, {{x, y}, {tx, ty}, {mx - px, my - py}});
        c.Shade(-0.15).Use(cr);
        cairo_fill(cr);
    }
    Shapes::Ellipse(cr, x, y, size * 0.3, size * 0.1);
    Colour::Hex(0x000000, 0.35).Use(cr);
    cairo_fill(cr);
}

// A glyph cut into stone, one of a few simple signs: an eye, a looped
// cross, a bird, water and a sun.
void Glyph(cairo_t* cr, double x, double y, double s, int sign)
{
    // Builds only a path, which Carve strokes afterwards; starting afresh keeps earlier shapes out
    // of the sign.
    cairo_new_path(cr);
    switch (sign % 5) {
    case 0:
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s * 0.4, y - s * 0.6, x + s * 0.4, y - s * 0.6, x + s, y);
        cairo_curve_to(cr, x + s * 0.4, y + s * 0.5, x - s * 0.4, y + s * 0.5, x - s, y);
        // Without a new sub-path a straight line would join the lid's end to the start of the arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, s * 0.22, 0, 2 * kPi);
        cairo_move_to(cr, x - s * 0.2, y + s * 0.35);
        cairo_curve_to(cr, x - s * 0.3, y + s * 0.8, x + s * 0.1, y + s * 0.9, x + s * 0.2, y + s * 0.6);
        break;
    case 1:
        Shapes::Ellipse(cr, x, y - s * 0.55, s * 0.3, s * 0.38);
        cairo_move_to(cr, x - s * 0.6, y - s * 0.1);
        cairo_line_to(cr, x + s * 0.6, y - s * 0.1);
        cairo_move_to(cr, x, y - s * 0.15);
        cairo_line_to(cr, x, y + s);
        break;
    case 2:
        cairo_move_to(cr, x - s * 0.8, y + s * 0.2);
        cairo_curve_to(cr, x - s * 0.3, y - s * 0.2, x + s * 0.1, y - s * 0.3, x + s * 0.3, y - s * 0.7);
        cairo_line_to(cr, x + s * 0.7, y - s * 0.5);
        cairo_move_to(cr, x - s * 0.2, y + s * 0.1);
        cairo_line_to(cr, x - s * 0.2, y + s * 0.9);
        cairo_move_to(cr, x + s * 0.2, y);
        cairo_line_to(cr, x + s * 0.3, y + s * 0.9);
        break;
    case 3:
        for (int k = 0; k < 3; ++k) {
            const double ly = y - s * 0.6 + k * s * 0.6;
            cairo_move_to(cr, x - s, ly);
            for (int j = 1; j <= 4; ++j)
                cairo_line_to(cr, x - s + j * s * 0.5, ly + (j % 2 ? -s * 0.2 : 0.0));
        }
        break;
    default:
        cairo_arc(cr, x, y, s * 0.55, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, s * 0.12, 0, 2 * kPi);
        break;
    }
}

// Carved: a dark groove with its lower lip catching the light.
void Carve(cairo_t* cr, double width)
{
    // The path is needed for two strokes and cairo_save does not keep it, so a copy is taken here,
    // appended again for the second stroke and freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.8, 1.0);
    Shapes::Stroke(cr, Colour::Hex(0xFFF0C8, 0.45), width);
    cairo_restore(cr);
    cairo_append_path(cr, path);
    Shapes::Stroke(cr, Colour::Hex(0x5A3A14, 0.8), width);
    cairo_path_destroy(path);
}

// Blocks of stone over a mottled face, in rows of perRow; the joints are a
// part of the width.
void Masonry(Canvas& canvas, const Colour& stone, double depth, int rows, int perRow, double joint, Noise& n,
             uint32_t fieldSeed)
{
    const Noise field(fieldSeed);
    S::Mottled(canvas, stone, depth, 0.14, field);
    // The block faces are translucent and let the mottling show through, so it has to be laid
    // first. The joint is at least 2 wide: 1/40 of a 64 wide canvas is 1.6 and becomes 2, of a 128
    // wide one it is 3.2.
    S::Bricks(canvas.Cr(), canvas.W(), canvas.H(), rows, perRow, stone, std::fmax(2.0, canvas.W() * joint), n);
}

// Planks running up the canvas, each with its own shade and grain.
void Boards(Canvas& canvas, const Colour& wood, int planks, const Noise& field)
{
    const double w = canvas.W(), h = canvas.H();
    canvas.FillTexels([&](double x, double y) {
        const double across = x / w * planks;
        const int plank = static_cast<int>(across);
        const double in = across - plank;
        const double grain = std::sin((in * 3 + field.Value(x / w * 16, y / h * 4, 16) * 2.5) * 2 * kPi);
        const double edge = in < 0.05 || in > 0.95 ? -0.5 : 0.0;
        // The remainder less 2 gives planks 0, 1 and 2 the steps -2, 1 and -1, so their shades
        // move by -0.08, 0.04 and -0.04. The edge term darkens a twentieth of the plank on either
        // side as its seam.
        return wood.Shade(0.1 * grain + 0.08 * ((plank * 53) % 5 - 2) / 2.0 + edge);
    });
}

} // namespace

void WorldTextures::CaveRock(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    const Noise field(seed ^ 0x2545F491u);
    S::Mottled(canvas, Colour::Hex(0x54485C), 0.6, 0.14, field);
    S::Cracks(cr, w, h, 5, Colour::Hex(0x221A28, 0.7), std::fmax(1.0, w / 90), n);
    S::Pebbles(cr, w, h, 6, Colour::Hex(0x6E6276), w / 14, n);
    const Colour tones[] = {Colour::Hex(0x6FD0E0), Colour::Hex(0xB07AE8), Colour::Hex(0x7AE8B0)};
    for (int i = 0; i < 3; ++i) {
        const double x = n.Range(0, w), y = n.Range(h * 0.2, h);
        const double size = w * n.Range(0.14, 0.2);
        const Colour tone = tones[n.Below(3)];
        S::Tiled(w, h, x, y, [&](double px, double py) {
            // Crystals draws random numbers itself, so each of the nine copies gets a fresh noise
            // from the same seed. With n the copies would differ, and a cluster cut by an edge
            // would not match its other half. Adding i gives each cluster a seed of its own.
            Noise copy(seed + static_cast<uint32_t>(i));
            Crystals(cr, px, py, size, tone, copy);
        });
    }
}

void WorldTextures::Hieroglyphs(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    Masonry(canvas, Colour::Hex(0xDDB070), 0.22, 2, 2, 1.0 / 40, n, seed ^ 0x68E31DA4u);
    // One sign in each block, the shifted row's cut by the edges.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 2; ++k) {
            // The centre of a block that Masonry laid, so the grid and the quarter-width shift
            // must change with its arguments. At w = 128 row 0 has its signs at 32 and 96, row 1
            // at 64 and 128.
            const double x = (k + 0.5) * w / 2 + (r % 2 ? w / 4 : 0), y = (r + 0.5) * h / 2;
            const int sign = n.Below(5);
            S::Tiled(w, h, x, y, [&](double px, double py) {
                Glyph(cr, px, py, w / 9, sign);
                Carve(cr, std::fmax(1.2, w / 64));
            });
        }
}

void WorldTextures::PackedSnow(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    const Noise field(seed ^ 0x1B873593u);
    constexpr int kLayers = 4;
    // Pressed layers, each a little bluer at its foot, with wavy seams.
    canvas.FillTexels([&](double x, double y) {
        const double wave = 0.04 * std::sin(2 * kPi * (x / w * 2 + field.Value(x / w * 4, y / h * 4, 4)));
        // Runs from 0 at a layer's head to 1 at its foot. Adding 1.0 keeps the input positive, as
        // wave * kLayers can go down to -0.16 and fmod keeps the sign. Halfway down a layer the
        // blue mix is 0.4; beyond 0.92 comes the dark seam.
        const double layer = std::fmod(y / h * kLayers + wave * kLayers + 1.0, 1.0);
        const double grain = field.Value(x / w * 48, y / h * 48, 48) - 0.5;
        const Colour base = Colour::Mix(Colour::Hex(0xF4F8FF), Colour::Hex(0xB4CCE8), layer * 0.8);
        return base.Shade(0.12 * grain - (layer > 0.92 ? 0.18 : 0.0));
    });
    S::Scatter(cr, w, h, 18, Colour::Hex(0xFFFFFF, 0.9), w / 140 + 0.5, n);
    S::Pebbles(cr, w, h, 4, Colour::Hex(0xDCE8F6), w / 20, n);
}

void WorldTextures::Coral(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    const Noise field(seed ^ 0x85EBCA6Bu);
    // Brain coral: winding ridges from the noise's contours.
    canvas.FillTexels([&](double x, double y) {
        const double v = field.Fractal(x / w * 4, y / h * 4, 4, 3);
        // Valleys follow the contours where v * 9 is a whole number, as at v = 4/9, and ridges
        // peak halfway between, as at v = 0.5. A larger factor packs them closer.
        const double ridge = std::fabs(std::sin(v * 9 * kPi));
        return Colour::Mix(Colour::Hex(0xB0405A), Colour::Hex(0xFF9A7A), ridge).Shade((v - 0.5) * 0.3);
    });
    // Polyps: pale rings with dark mouths.
    for (int i = 0; i < 10; ++i) {
        const double x = n.Range(0, w), y = n.Range(0, h), r = w * n.Range(0.03, 0.05);
        S::Tiled(w, h, x, y, [&](double px, double py) {
            Shapes::Ellipse(cr, px, py, r, r);
            Shapes::UseVolume(cr, Colour::Hex(0xFFD0A0), px, py, r);
            cairo_fill(cr);
            Shapes::Ellipse(cr, px, py, r * 0.4, r * 0.4);
            Colour::Hex(0x7A1E34).Use(cr);
            cairo_fill(cr);
        });
    }
}

void WorldTextures::SunkenStone(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    Masonry(canvas, Colour::Hex(0x587F8A), 0.35, 3, 2, 1.0 / 32, n, seed ^ 0xCC9E2D51u);
    // Weed in the joints and barnacles on the faces.
    S::Scatter(cr, w, h, 26, Colour::Hex(0x3E9A5A, 0.55), w / 30, n);
    for (int i = 0; i < 9; ++i) {
        const double x = n.Range(0, w), y = n.Range(0, h), r = w * n.Range(0.015, 0.03);
        S::Tiled(w, h, x, y, [&](double px, double py) {
            Shapes::Ellipse(cr, px, py, r, r);
            Shapes::Stroke(cr, Colour::Hex(0xE8EEE0, 0.9), std::fmax(1.0, r * 0.5));
        });
    }
}

void WorldTextures::DarkWood(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    Boards(canvas, Colour::Hex(0x4A3040), 3, Noise(seed ^ 0x27D4EB2Fu));
    for (int i = 0; i < 3; ++i) {
        // Staying between 0.3 and 0.7 of the plank keeps the knot off the seams. The 3 here and in
        // the loop must match the plank count given to Boards. As y may be anywhere, a knot can
        // cross the top or bottom edge and needs its copies.
        const double x = (i + n.Range(0.3, 0.7)) * w / 3, y = n.Range(0, h), r = w * 0.05;
        S::Tiled(w, h, x, y, [&](double px, double py) {
            Shapes::Ellipse(cr, px, py, r * 0.6, r);
            Shapes::Stroke(cr, Colour::Hex(0x1E1018, 0.8), std::fmax(1.0, w / 80));
        });
        // A nail near each plank's top and bottom.
        for (double ny : {h * 0.1, h * 0.9}) {
            // Nails sit a tenth of the height in from the edges, so they are drawn once, without
            // Tiled.
            Shapes::Ellipse(cr, (i + 0.5) * w / 3, ny, w / 50 + 0.8, w / 50 + 0.8);
            Shapes::UseVolume(cr, Colour::Hex(0x8A8478), (i + 0.5) * w / 3, ny, w / 50 + 0.8);
            cairo_fill(cr);
        }
    }
}

void WorldTextures::Tombstone(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    Masonry(canvas, Colour::Hex(0x7A8078), 0.4, 2, 1, 1.0 / 30, n, seed ^ 0x9E3779B1u);
    // Crosses worn into the slabs, moss and cracks over them.
    for (int r = 0; r < 2; ++r) {
        // One block fills a row here, so the odd row is shifted by half the width and its cross is
        // centred on x = w, half of it showing at each side.
        const double x = w * 0.5 + (r % 2 ? w / 2 : 0), y = (r + 0.5) * h / 2, s = w / 10;
        S::Tiled(w, h, x, y, [&](double px, double py) {
            cairo_move_to(cr, px, py - s);
            cairo_line_to(cr, px, py + s);
            cairo_move_to(cr, px - s * 0.6, py - s * 0.35);
            cairo_line_to(cr, px + s * 0.6, py - s * 0.35);
            // Shaft and arm share one stroke, so the translucent line is no darker where they
            // cross.
            Shapes::Stroke(cr, Colour::Hex(0x3A3E38, 0.7), std::fmax(1.5, w / 40));
        });
    }
    S::Scatter(cr, w, h, 22, Colour::Hex(0x5E7A3A, 0.6), w / 28, n);
    S::Cracks(cr, w, h, 4, Colour::Hex(0x2A2C28, 0.7), std::fmax(1.0, w / 100), n);
}

void WorldTextures::Basalt(Canvas& canvas, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise n(seed);
    const Noise field(seed ^ 0x61C88647u);
    constexpr int kColumns = 4;
    constexpr int kJoints = 3;
    // Columns of black rock split by joints; the gaps glow from below.
    canvas.FillTexels([&](double x, double y) {
        const double across = x / w * kColumns;
        const int column = static_cast<int>(across);
        const double in = across - column;
        // Columns 0 to 3 are shifted by 0, 0.75, 0.5 and 0.25 of the joint spacing, so joints in
        // neighbouring columns do not line up.
        const double offset = ((column * 7) % kColumns) / static_cast<double>(kColumns * kJoints);
        const double down = std::fmod(y / h * kJoints + offset * kJoints + 1.0, 1.0);
        // Scaled distance to the nearest gap, 4 times across and 4.5 times down. The glow below
        // 0.2 thus covers 0.05 of a column's width, or about 0.044 of the joint spacing, on each
        // side of a gap.
        const double gap = std::fmin(std::fmin(in, 1 - in) * 4.0, std::fmin(down, 1 - down) * 3.0 * kJoints / 2.0);
        const double grain = field.Fractal(x / w * 8, y / h * 8, 8, 3) - 0.5;
        const Colour rock = Colour::Hex(0x2E2628).Shade(0.25 * grain + 0.12 * (0.5 - in));
        if (gap >= 0.2)
            return rock;
        // Squared in the mix, this holds the light close to the gap's middle: at gap 0.1 glow is
        // 0.5, and only a quarter of the orange goes in.
        const double glow = 1.0 - gap / 0.2;
        return Colour::Mix(rock, Colour::Hex(0xFFA030), glow * glow);
    });
    // Cracks across the columns, a wide dim glow round a bright core.
    S::Cracks(cr, w, h, 4, Colour::Hex(0xFF5A10, 0.4), std::fmax(2.0, w / 30), n);
    // Starting over from the same seed repeats the draws of the Cracks call above, so the bright
    // cores run along the same paths. This holds only while both calls use the same count and
    // nothing is drawn from n before the first.
    n = Noise(seed);
    S::Cracks(cr, w, h, 4, Colour::Hex(0xFFD060, 0.95), std::fmax(1.0, w / 90), n);
}
