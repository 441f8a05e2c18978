/*
 * Draws one rigging or building part per job with cairo, scaling every shape from the canvas width
 * and height so that it fits pictures of different sizes. Paints tells from the job's words
 * whether a picture belongs here, and Paint runs a single drawing function, chosen by the first
 * test that matches, with planks as the fallback. The drawing functions keep no state between
 * calls and work back to front, so later shapes cover the ends of earlier ones. Spring stands
 * outside that choice and draws into a box given by its caller.
 */
#include "RigPainter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

#include "CreatureParts.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Colour kInk = CreatureParts::kInk;
const Colour kWood = Colour::Hex(0xC8893E);
const Colour kIron = Colour::Hex(0x8A90A0);
const Colour kRope = Colour::Hex(0xD8B47A);

// Any word that Paint tests for must be covered here too, or Paints answers false for it;
// "bridge_rope" is covered by "rope". Words without a branch in Paint, such as "plank", "lift" and
// "doska", end up as planks.
const char* const kWords[] = {"chain", "cep", "rope", "cord", "bridge", "post", "relsa", "rail", "hook",
                              "web",   "sasul", "icicle", "opora", "club", "pipe", "plank", "sign", "lift",
                              "platform", "elevator", "shuttle", "doska", "path", "log", "bervno"};

// Links along the longer side; a whole number of them, so it repeats.
void Chain(cairo_t* cr, double w, double h)
{
    const bool vertical = h >= w;
    const double len = vertical ? h : w, thick = vertical ? w : h;
    // A link is about 1.2 times as long as the chain is thick, then stretched to fit. At 64 by 20,
    // 64 / 24 rounds to 3 links with a step of 21.3; a very short chain still gets one.
    const int links = std::max(1, static_cast<int>(std::lround(len / (thick * 1.2))));
    const double step = len / links;
    cairo_save(cr);
    // The links are laid out down the y axis. A wide picture is turned a quarter left about its
    // bottom-left corner, so local y runs from left to right and local x from the bottom edge up.
    if (!vertical) {
        cairo_translate(cr, 0, h);
        cairo_rotate(cr, -kPi / 2);
    }
    for (int i = 0; i < links; ++i) {
        // Even links show their face and odd ones their narrow edge. A link is 1.24 steps long, so
        // it reaches 0.12 of a step past its own place at either end and overlaps its neighbours.
        const double cy = step * (i + 0.5);
        const bool face = i % 2 == 0;
        Shapes::RoundedRect(cr, thick * (face ? 0.2 : 0.4), cy - step * 0.62, thick * (face ? 0.6 : 0.2), step * 1.24,
                            thick * 0.3);
        // The wide ink stroke has to come before the narrower iron one on the same outline. At a
        // thickness of 20 they are 4.8 and 2.8 wide, which leaves a rim of 1 on both sides.
        Shapes::Stroke(cr, kInk, thick * 0.24);
        Shapes::RoundedRect(cr, thick * (face ? 0.2 : 0.4), cy - step * 0.62, thick * (face ? 0.6 : 0.2), step * 1.24,
                            thick * 0.3);
        Shapes::Stroke(cr, face ? kIron.Shade(0.15) : kIron.Shade(-0.15), thick * 0.14);
    }
    cairo_restore(cr);
}

// Twisted strands along the longer side, repeating.
void Rope(cairo_t* cr, double w, double h)
{
    const bool vertical = h > w;
    const double len = vertical ? h : w, thick = vertical ? w : h;
    cairo_save(cr);
    // The rope is laid out along x, so here it is the tall picture that gets turned: a quarter
    // right about its top-right corner, after which local x runs down the picture.
    if (vertical) {
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, kPi / 2);
    }
    const double band = thick * 0.5, top = (thick - band) / 2;
    cairo_rectangle(cr, 0, top, len, band);
    Shapes::UseVertical(cr, kRope.Shade(0.2), kRope.Shade(-0.35), top, top + band);
    cairo_fill(cr);
    const int twists = std::max(1, static_cast<int>(std::lround(len / band)));
    // The loop includes both ends. The twists at 0 and at len are cut by the picture's edge and
    // make a whole one where two copies meet. A 64 by 16 rope has a band of 8, so 9 strokes stand
    // 8 apart.
    for (int i = 0; i <= twists; ++i) {
        const double x = len * i / twists;
        cairo_move_to(cr, x - band * 0.4, top);
        cairo_line_to(cr, x + band * 0.4, top + band);
    }
    Shapes::Stroke(cr, kRope.Shade(-0.5), std::fmax(1.0, band * 0.12));
    // Only the long sides are inked, as a line across the ends would show as a seam in a repeated
    // rope.
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, len, top);
    cairo_move_to(cr, 0, top + band);
    cairo_line_to(cr, len, top + band);
    Shapes::Stroke(cr, kInk, std::fmax(1.0, band * 0.1));
    cairo_restore(cr);
}

// A stretch of rope bridge, repeated along its span: two wooden planks
// lashed between a rope above them and one below. The picture is symmetric
// top to bottom, so it reads the same whichever way the band maps it.
void BridgeSpan(cairo_t* cr, double w, double h)
{
    const int planks = 2;
    // Half the gap goes on each side of a plank, so the space across a seam equals the one in the
    // middle. With w 100 the gap is 9, and the planks run from 4.5 to 45.5 and from 54.5 to 95.5.
    const double step = w / planks, gap = step * 0.18;
    for (int i = 0; i < planks; ++i) {
        const double x = step * i + gap / 2;
        Shapes::RoundedRect(cr, x, h * 0.16, step - gap, h * 0.68, h * 0.08);
        Shapes::UseVertical(cr, kWood.Shade(0.25 - 0.12 * i), kWood.Shade(-0.35), h * 0.16, h * 0.84);
        Shapes::FillOutlined(cr, kInk, std::fmax(1.0, h * 0.06));
        cairo_move_to(cr, x + (step - gap) * 0.3, h * 0.3);
        cairo_line_to(cr, x + (step - gap) * 0.7, h * 0.34);
        Shapes::Stroke(cr, kWood.Shade(-0.45), std::fmax(1.0, h * 0.04));
        // the lashings that tie the plank to both ropes
        for (double y : {h * 0.12, h * 0.7})
            cairo_rectangle(cr, x + (step - gap) * 0.45, y, (step - gap) * 0.1, h * 0.18);
        kRope.Shade(-0.2).Use(cr);
        cairo_fill(cr);
    }
    // The ropes come last to lie over the planks and lashings, and run from edge to edge to meet
    // those of the next copy.
    for (double y : {h * 0.2, h * 0.8}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        Shapes::Stroke(cr, kInk, std::fmax(1.5, h * 0.16));
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        Shapes::Stroke(cr, kRope, std::fmax(1.0, h * 0.09));
    }
}

void Post(cairo_t* cr, double w, double h, const Colour& material)
{
    Shapes::RoundedRect(cr, w * 0.2, h * 0.06, w * 0.6, h * 0.94, w * 0.2);
    Shapes::UseHorizontal(cr, material.Shade(0.2), material.Shade(-0.4), w * 0.2, w * 0.8);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, w * 0.06));
    // The lighter ellipse is the top face of the post and must follow the shaft, whose upper end
    // it overlaps.
    Shapes::Ellipse(cr, w / 2, h * 0.08, w * 0.3, w * 0.12);
    material.Shade(0.3).Use(cr);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, w * 0.05));
    // Two turns of rope, a little wider than the shaft (0.68 of the width against 0.6), so that
    // they seem to go round it.
    for (double y : {0.3, 0.34})
        cairo_rectangle(cr, w * 0.16, h * y, w * 0.68, h * 0.02);
    kRope.Use(cr);
    cairo_fill(cr);
}

// A rail on sleepers; under water the sleepers are green with weed.
void Rail(cairo_t* cr, double w, double h, bool wet)
{
    const Colour sleeper = wet ? Colour::Hex(0x5A8A5A) : kWood;
    // Sleepers cover 0.1 to 0.4 and 0.6 to 0.9 of the width. The 0.2 between them equals the two
    // margins of 0.1 that meet at a seam, so the spacing stays even when the rail repeats.
    for (int i = 0; i < 2; ++i) {
        Shapes::RoundedRect(cr, w * (0.1 + 0.5 * i), h * 0.45, w * 0.3, h * 0.5, h * 0.1);
        Shapes::UseVertical(cr, sleeper.Shade(0.1), sleeper.Shade(-0.35), h * 0.45, h);
        Shapes::FillOutlined(cr, kInk, 1.0);
    }
    // Painted over the top ends of the sleepers, then inked above and below only, so no line
    // closes the rail at left and right.
    cairo_rectangle(cr, 0, h * 0.15, w, h * 0.35);
    Shapes::UseVertical(cr, kIron.Shade(0.5), kIron.Shade(-0.3), h * 0.15, h * 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, 0, h * 0.15);
    cairo_line_to(cr, w, h * 0.15);
    cairo_move_to(cr, 0, h * 0.5);
    cairo_line_to(cr, w, h * 0.5);
    Shapes::Stroke(cr, kInk, 1.0);
}

// A log lying along the picture: bark with a cut end showing its rings.
void Log(cairo_t* cr, double w, double h)
{
    const Colour bark = Colour::Hex(0x8A5A30);
    // The margins and rounding come from the height, so a longer log keeps the same ends. At 100
    // by 20 the bark runs from 6 to 94.
    Shapes::RoundedRect(cr, h * 0.3, h * 0.1, w - h * 0.6, h * 0.8, h * 0.4);
    Shapes::UseVertical(cr, bark.Shade(0.2), bark.Shade(-0.4), h * 0.1, h * 0.9);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, h * 0.05));
    for (int i = 1; i < 6; ++i) {
        // Five cracks, spread evenly between half a height from either side. At 100 by 20 they
        // stand from 23.3 to 76.7, clear of the cut end, which begins at 85.
        const double x = (w - h) * i / 6 + h * 0.5;
        cairo_move_to(cr, x, h * 0.25);
        cairo_curve_to(cr, x + h * 0.2, h * 0.4, x - h * 0.2, h * 0.6, x, h * 0.75);
    }
    Shapes::Stroke(cr, bark.Shade(-0.45), std::fmax(1.0, h * 0.04));
    Shapes::Ellipse(cr, w - h * 0.45, h / 2, h * 0.3, h * 0.4);
    Shapes::UseVolume(cr, Colour::Hex(0xE8C08A), w - h * 0.45, h / 2, h * 0.4);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, h * 0.05));
    Shapes::Ellipse(cr, w - h * 0.45, h / 2, h * 0.15, h * 0.2);
    Shapes::Stroke(cr, Colour::Hex(0xB08050), std::fmax(1.0, h * 0.03));
}

// Boards side by side, each about 1.6 times as wide as it is high, and at least one. At 160 by 20,
// 160 / 32 gives 5 boards.
void Planks(cairo_t* cr, double w, double h)
{
    const int count = std::max(1, static_cast<int>(std::lround(w / (h * 1.6))));
    for (int i = 0; i < count; ++i) {
        const double x = w * i / count;
        // A board gives up 1 on each side, which leaves 2 between neighbours and 2 across a seam.
        Shapes::RoundedRect(cr, x + 1, 1, w / count - 2, h - 2, h * 0.15);
        Shapes::UseVertical(cr, kWood.Shade(0.2 - 0.1 * (i % 2)), kWood.Shade(-0.3), 0, h);
        Shapes::FillOutlined(cr, kInk, std::fmax(1.0, h * 0.06));
    }
}

void Hook(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.55);
    // The arc starts exactly where the shank ends, since 0.35 + 0.15 is half the width, so both
    // make one unbroken line.
    cairo_arc_negative(cr, w * 0.35, h * 0.55, w * 0.15, 0, kPi);
    Shapes::Stroke(cr, kInk, w * 0.14);
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.55);
    cairo_arc_negative(cr, w * 0.35, h * 0.55, w * 0.15, 0, kPi);
    Shapes::Stroke(cr, kIron.Shade(0.2), w * 0.08);
}

void Web(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::fmin(w, h) * 0.48;
    // Spokes and rings are gathered into one path and stroked once at the end, so the crossings
    // get no second coat.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    for (int ring = 1; ring <= 4; ++ring) {
        // Dividing by 4.2 keeps the outermost ring at 0.95 of the radius, and the spokes stick out
        // past it. Point 8 falls on point 0 again and closes the ring.
        const double rr = r * ring / 4.2;
        for (int i = 0; i <= 8; ++i) {
            const double a = i * kPi / 4;
            const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
    }
    Shapes::Stroke(cr, Colour::Hex(0xF4F4FF, 0.85), std::fmax(1.0, r * 0.03));
}

void Icicle(cairo_t* cr, double w, double h)
{
    Shapes::Polygon(cr, {{w * 0.1, 0}, {w * 0.9, 0}, {w * 0.55, h}, {w * 0.45, h * 0.96}});
    Shapes::UseHorizontal(cr, Colour::Hex(0xFFFFFF, 0.95), Colour::Hex(0x8AC0E8, 0.9), w * 0.1, w * 0.9);
    Shapes::FillOutlined(cr, Colour::Hex(0x4A7AA8), std::fmax(1.0, w * 0.04));
}

// A plain grey shaft over the full height; unlike Post, it takes no material from the job.
void Pillar(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, w * 0.2, 0, w * 0.6, h);
    Shapes::UseHorizontal(cr, Colour::Hex(0xB8B6C0), Colour::Hex(0x6A6874), w * 0.2, w * 0.8);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, w * 0.04));
}

void Club(cairo_t* cr, double w, double h)
{
    // The spikes reach 1.5 r, which is 0.48 of the shorter side, so they stay inside the picture.
    // Their bases lie at 0.8 r, and the ball painted afterwards covers them.
    const double r = std::fmin(w, h) * 0.32;
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        Shapes::Polygon(cr, {{w / 2 + r * 0.8 * std::cos(a - 0.25), h / 2 + r * 0.8 * std::sin(a - 0.25)},
                             {w / 2 + r * 1.5 * std::cos(a), h / 2 + r * 1.5 * std::sin(a)},
                             {w / 2 + r * 0.8 * std::cos(a + 0.25), h / 2 + r * 0.8 * std::sin(a + 0.25)}});
    }
    kIron.Shade(0.3).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
    Shapes::Ellipse(cr, w / 2, h / 2, r, r);
    Shapes::UseVolume(cr, Colour::Hex(0x4A4A58), w / 2, h / 2, r);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

void Pipe(cairo_t* cr, double w, double h)
{
    // The shading runs across the pipe, not along it, to make it look round; a square picture
    // counts as lying flat.
    const bool vertical = h > w;
    cairo_rectangle(cr, 0, 0, w, h);
    if (vertical)
        Shapes::UseHorizontal(cr, Colour::Hex(0x5AB05A), Colour::Hex(0x2A6A2A), 0, w);
    else
        Shapes::UseVertical(cr, Colour::Hex(0x5AB05A), Colour::Hex(0x2A6A2A), 0, h);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

void Sign(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, w * 0.45, h * 0.4, w * 0.1, h * 0.6);
    kWood.Shade(-0.2).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
    // An arrow board pointing right, painted after the stake so that it hides the stake's top.
    Shapes::Polygon(cr, {{w * 0.1, h * 0.1}, {w * 0.75, h * 0.1}, {w * 0.92, h * 0.27}, {w * 0.75, h * 0.44},
                         {w * 0.1, h * 0.44}});
    Shapes::UseVertical(cr, kWood.Shade(0.2), kWood.Shade(-0.2), h * 0.1, h * 0.44);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

} // namespace

// Paint never refuses a job, so this is the only test that tells rigging from other pictures.
bool RigPainter::Paints(const PaintJob& job)
{
    for (const char* w : kWords)
        if (job.Has(w))
            return true;
    return false;
}

void RigPainter::Spring(cairo_t* cr, double x, double y, double w, double h, double squeeze, int variant)
{
    static const uint32_t kPlates[][2] = {{0xFF5A4A, 0xB02A2A}, {0x5AA0FF, 0x2A5AB0}, {0x6AD05A, 0x2A8A2A}};
    // Variants wrap round the three colour pairs: 3 looks like 0 again.
    const auto& plate = kPlates[variant % 3];
    // Values from 1 to 2 fold back, so a count from 0 to 2 presses the spring and lets it go: 1.5
    // gives 0.5, and 2 gives 0. The result is kept within 0 to 1.
    const double s = std::fmin(1.0, std::fabs(squeeze > 1.0 ? 2.0 - squeeze : squeeze));
    const double top = y + h * 0.35 * s;
    const int turns = 4;
    cairo_move_to(cr, x + w * 0.2, y + h * 0.9);
    for (int i = 0; i <= turns * 2; ++i) {
        const double t = static_cast<double>(i) / (turns * 2);
        // The zigzag climbs from 0.9 h to just under the upper plate. In a box at y 0 with h 100
        // it ends at 10 when relaxed and at 45 when pressed, with the same number of turns.
        cairo_line_to(cr, x + w * (i % 2 ? 0.8 : 0.2), y + h * 0.9 - (y + h * 0.9 - top - h * 0.1) * t);
    }
    Shapes::Stroke(cr, kInk, w * 0.11);
    cairo_move_to(cr, x + w * 0.2, y + h * 0.9);
    for (int i = 0; i <= turns * 2; ++i) {
        const double t = static_cast<double>(i) / (turns * 2);
        cairo_line_to(cr, x + w * (i % 2 ? 0.8 : 0.2), y + h * 0.9 - (y + h * 0.9 - top - h * 0.1) * t);
    }
    Shapes::Stroke(cr, kIron.Shade(0.35), w * 0.06);
    // The plates follow the coil to cover both its ends. The lower one stays put, and only the
    // upper one moves with the squeeze.
    for (double py : {y + h * 0.88, top}) {
        Shapes::RoundedRect(cr, x, py, w, h * 0.12, h * 0.04);
        Shapes::UseVertical(cr, Colour::Hex(plate[0]), Colour::Hex(plate[1]), py, py + h * 0.12);
        Shapes::FillOutlined(cr, kInk, std::fmax(1.0, w * 0.03));
    }
}

void RigPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    // The order matters where a name holds several words. "bridge_rope" must be tried before
    // "rope", or a bridge span would be drawn as a plain rope, while a "bridge_post" passes both
    // and becomes a post.
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    if (job.Has("chain") || job.Has("cep"))
        Chain(cr, w, h);
    else if (job.Has("bridge_rope"))
        BridgeSpan(cr, w, h);
    else if (job.Has("rope") || job.Has("cord"))
        Rope(cr, w, h);
    else if (job.Has("post"))
        Post(cr, w, h, job.Has("stone") ? Colour::Hex(0x9A98A0) : kWood);
    else if (job.Has("relsa") || job.Has("rail") || job.Has("path"))
        Rail(cr, w, h, job.Has("water"));
    else if (job.HasWord("log") || job.Has("bervno"))
        Log(cr, w, h);
    else if (job.Has("hook"))
        Hook(cr, w, h);
    else if (job.Has("web"))
        Web(cr, w, h);
    else if (job.Has("sasul") || job.Has("icicle"))
        Icicle(cr, w, h);
    else if (job.Has("opora"))
        Pillar(cr, w, h);
    else if (job.Has("club"))
        Club(cr, w, h);
    else if (job.Has("pipe"))
        Pipe(cr, w, h);
    else if (job.Has("sign"))
        Sign(cr, w, h);
    else
        Planks(cr, w, h);
}
