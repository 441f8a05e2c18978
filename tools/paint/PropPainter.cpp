/*
 * Sends a job to the first painter that claims it: BlockPainter, then the nine-piece panels, then
 * RigPainter, then a chain of word tests that picks one of the local routines, with a plain panel
 * as the last resort. The local routines mostly measure in fractions of the canvas and work back
 * to front, so a later shape hides the ends of earlier ones and the order of drawing is part of
 * the design. Grain and thorns draw their randomness from the job's seed and repeat exactly, while
 * the animated props read the frame or phase.
 */
#include "PropPainter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

#include "BonusIcons.h"
#include "CreatureParts.h"
#include "BlockPainter.h"
#include "NineSlice.h"
#include "Noise.h"
#include "RigPainter.h"
#include "Shapes.h"
#include "World.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Colour kInk = CreatureParts::kInk;
const Colour kWood = Colour::Hex(0xC8893E);
const Colour kIron = Colour::Hex(0x7A8090);
const Colour kStone = Colour::Hex(0x9A98A0);

void Plank(cairo_t* cr, double x, double y, double w, double h, const Colour& wood, uint32_t seed)
{
    Noise n(seed);
    Shapes::RoundedRect(cr, x, y, w, h, std::fmin(w, h) * 0.12);
    Shapes::UseVertical(cr, wood.Shade(0.15), wood.Shade(-0.2), y, y + h);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, std::fmin(w, h) * 0.06));
    // Three grain lines at a quarter, half and three quarters of the height. Their wobble is in
    // drawing units and does not grow with the plank, so it shows more on small ones.
    for (int i = 0; i < 3; ++i) {
        const double gy = y + h * (0.25 + 0.25 * i) + n.Range(-1, 1);
        cairo_move_to(cr, x + w * 0.08, gy);
        cairo_curve_to(cr, x + w * 0.4, gy + n.Range(-2, 2), x + w * 0.6, gy + n.Range(-2, 2), x + w * 0.92, gy);
    }
    Shapes::Stroke(cr, wood.Shade(-0.35).WithAlpha(0.6), 1.0);
}

void Nail(cairo_t* cr, double x, double y, double r)
{
    Shapes::Ellipse(cr, x, y, r, r);
    Shapes::UseVolume(cr, kIron.Shade(0.2), x, y, r);
    Shapes::FillOutlined(cr, kInk, r * 0.4);
}

// A box of planks with a cross brace; what it holds marked on its face.
void Box(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), m = w * 0.04;
    // Hell's boxes are basalt bound in iron, not wood that would burn.
    const Colour base = job.world == World::Hell ? WorldLook::Of(World::Hell).ground_light : kWood;
    // The "none" box is a darker shade of the same material; in hell its seam below also turns
    // from bright orange to a dull brown.
    const Colour wood = job.Has("none") ? base.Shade(-0.25) : base;
    // The shadow comes first so that the box covers all but its rim.
    canvas.Shadow([&](cairo_t* c) { Shapes::RoundedRect(c, m, m, w - 2 * m, h - 2 * m, w * 0.08); }, w * 0.02,
                  h * 0.03, w * 0.06, 0.35);
    Shapes::RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.08);
    wood.Shade(-0.3).Use(cr);
    Shapes::FillOutlined(cr, kInk, w * 0.04);
    // The planks start at 0.14, 0.38 and 0.62 of the height and are 0.22 tall, which leaves gaps
    // of 0.02 where the dark backing shows. Adding i to the seed gives each plank its own grain.
    for (int i = 0; i < 3; ++i)
        Plank(cr, w * 0.14, h * (0.14 + 0.24 * i), w * 0.72, h * 0.22, wood, job.seed + i);
    // The brace is stroked twice along the same line: 0.13 w in ink, then 0.09 w in colour, which
    // leaves an ink border of 0.02 w on either side.
    cairo_move_to(cr, w * 0.16, h * 0.2);
    cairo_line_to(cr, w * 0.84, h * 0.8);
    Shapes::Stroke(cr, kInk, w * 0.13);
    cairo_move_to(cr, w * 0.16, h * 0.2);
    cairo_line_to(cr, w * 0.84, h * 0.8);
    // In hell the brace is a seam of glowing lava.
    const Colour seam = job.Has("none") ? Colour::Hex(0x7A3A20) : Colour::Hex(0xFF9A30);
    Shapes::Stroke(cr, job.world == World::Hell ? seam : wood.Shade(0.1), w * 0.09);
    for (double x : {0.1, 0.9})
        for (double y : {0.1, 0.9})
            Nail(cr, w * x, h * y, w * 0.04);
    // One mark at most: the first word found decides. kRest gives the icons their still pose. The
    // bomb mark is for names such as "box_bomb"; Paint sends "boxbomb" written as one word to Bomb
    // instead.
    if (job.Has("life") || job.Has("heart"))
        BonusIcons::Draw(cr, BonusIcons::Icon::Heart, w / 2, h / 2, w * 0.22, BonusIcons::kRest);
    else if (job.Has("coin"))
        BonusIcons::Draw(cr, BonusIcons::Icon::Coin, w / 2, h / 2, w * 0.22, BonusIcons::kRest);
    else if (job.Has("jumper"))
        RigPainter::Spring(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.4, 0.0);
    else if (job.Has("bomb")) {
        Shapes::Ellipse(cr, w / 2, h / 2, w * 0.2, w * 0.2);
        Colour::Hex(0xFFE040).Use(cr);
        Shapes::FillOutlined(cr, kInk, w * 0.03);
        Shapes::Star(cr, w / 2, h / 2, w * 0.13, w * 0.05, 8, 0);
        kInk.Use(cr);
        cairo_fill(cr);
    }
}

void Barrel(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const bool bomb = job.Has("bomb") || job.Has("clock");
    const Colour wood = bomb ? Colour::Hex(0xB8402A) : kWood;
    // The sides bulge because the curves' control points lie at 0.06 w and 0.94 w. A curve covers
    // three quarters of the way to them at mid height, so the barrel is widest there, from 0.1 w
    // to 0.9 w.
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, w * 0.22, h * 0.06);
        cairo_curve_to(c, w * 0.06, h * 0.35, w * 0.06, h * 0.65, w * 0.22, h * 0.94);
        cairo_line_to(c, w * 0.78, h * 0.94);
        cairo_curve_to(c, w * 0.94, h * 0.65, w * 0.94, h * 0.35, w * 0.78, h * 0.06);
        cairo_close_path(c);
    };
    body(cr);
    Shapes::UseHorizontal(cr, wood.Shade(-0.3), wood.Shade(0.25), w * 0.1, w * 0.55);
    // The path is kept through both fills: the first lays the wood, the second darkens the right
    // side, and the outline then follows the same shape.
    cairo_fill_preserve(cr);
    Shapes::UseHorizontal(cr, Colour::Hex(0, 0.0), Colour::Hex(0, 0.4), w * 0.5, w * 0.95);
    cairo_fill_preserve(cr);
    Shapes::Stroke(cr, kInk, w * 0.04);
    for (double x : {0.38, 0.62}) {
        cairo_move_to(cr, w * x, h * 0.08);
        // The seams bend away from the middle like the sides do: the one at 0.38 has its control
        // points at 0.344, the one at 0.62 at 0.656.
        cairo_curve_to(cr, w * (x + (x - 0.5) * 0.3), h * 0.4, w * (x + (x - 0.5) * 0.3), h * 0.6, w * x, h * 0.92);
    }
    Shapes::Stroke(cr, wood.Shade(-0.4), w * 0.02);
    for (double y : {0.2, 0.8}) {
        // Hoops off the middle are drawn shorter to follow the bulge. At 0.2 the inset is 0.3 *
        // 0.22 = 0.066, so the hoop runs from 0.146 w to 0.854 w.
        const double inset = std::fabs(y - 0.5) * 0.22;
        Shapes::RoundedRect(cr, w * (0.08 + inset), h * y - h * 0.05, w * (0.84 - 2 * inset), h * 0.1, h * 0.03);
        Shapes::UseVertical(cr, kIron.Shade(0.3), kIron.Shade(-0.3), h * y - h * 0.05, h * y + h * 0.05);
        Shapes::FillOutlined(cr, kInk, w * 0.025);
    }
    if (!bomb)
        return;
    // A fuse on top whose spark flickers from frame to frame.
    cairo_move_to(cr, w * 0.5, h * 0.06);
    cairo_curve_to(cr, w * 0.55, h * 0.0, w * 0.62, h * 0.02, w * 0.64, -h * 0.02);
    Shapes::Stroke(cr, Colour::Hex(0x3A3030), w * 0.03);
    // The star on the barrel's face turns by 0.3 radians a frame.
    Shapes::Star(cr, w * 0.5, h * 0.5, w * 0.16, w * 0.07, 8, job.frame * 0.3);
    Colour::Hex(0xFFE040).Use(cr);
    Shapes::FillOutlined(cr, kInk, w * 0.02);
    Shapes::UseGlow(cr, Colour::Hex(0xFFD040, job.frame % 2 ? 0.9 : 0.5), w * 0.64, h * 0.06, w * 0.14);
    cairo_paint(cr);
}

void Bomb(cairo_t* cr, double w, double h, int frame)
{
    const double r = std::fmin(w, h) * 0.36, cx = w / 2, cy = h * 0.58;
    // The fuse goes first. It starts about 0.94 r from the centre, just inside the ball, so the
    // ball drawn next hides its lower end.
    cairo_move_to(cr, cx + r * 0.5, cy - r * 0.8);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.2, cx + r * 1.0, cy - r * 1.2, cx + r * 1.1, cy - r * 1.35);
    Shapes::Stroke(cr, Colour::Hex(0x8A6A4A), r * 0.12);
    Shapes::Ellipse(cr, cx, cy, r, r);
    Shapes::UseVolume(cr, Colour::Hex(0x3A3A48), cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    Shapes::Shine(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.16, 0.6);
    // Centred on the fuse's end point; both must move together if the fuse changes.
    Shapes::Star(cr, cx + r * 1.1, cy - r * 1.35, r * 0.32, r * 0.12, 6, frame * 0.5);
    Colour::Hex(0xFFD040).Use(cr);
    cairo_fill(cr);
}

void Spikes(cairo_t* cr, double w, double h, bool down)
{
    // Keeps a spike about half as wide as the picture is tall: 96 x 32 gives 6 spikes 16 wide. A
    // narrow upright picture would round to none, so at least one is drawn.
    const int count = std::max(1, static_cast<int>(std::lround(w / h * 2)));
    for (int i = 0; i < count; ++i) {
        const double x0 = w * i / count, x1 = w * (i + 1) / count;
        // Hanging spikes have their base on the top edge and point down; both kinds stop 5% short
        // of the far edge.
        const double base = down ? 0 : h, tip = down ? h * 0.95 : h * 0.05;
        Shapes::Polygon(cr, {{x0, base}, {(x0 + x1) / 2, tip}, {x1, base}});
        Shapes::UseHorizontal(cr, kIron.Shade(0.45), kIron.Shade(-0.35), x0, x1);
        Shapes::FillOutlined(cr, kInk, std::fmax(1.0, w * 0.015));
    }
}

void Thorns(cairo_t* cr, double w, double h, uint32_t seed)
{
    Noise n(seed);
    Shapes::Blob(cr, w / 2, h * 0.6, w * 0.4, h * 0.3, 0.05, 4, 1.0);
    Shapes::UseVolume(cr, Colour::Hex(0x4E8A3A), w / 2, h * 0.6, w * 0.4);
    Shapes::FillOutlined(cr, kInk, 1.5);
    for (int i = 0; i < 9; ++i) {
        // Angles from pi to 2 pi cover the upper half, since y points down; the fifth thorn (i =
        // 4) points straight up before its jitter. Thorns stand 20 degrees apart and the jitter is
        // under 6 degrees, so they keep their order.
        const double a = kPi + kPi * (i + 0.5) / 9 + n.Range(-0.1, 0.1);
        const double bx = w / 2 + std::cos(a) * w * 0.36, by = h * 0.6 + std::sin(a) * h * 0.26;
        Shapes::Polygon(cr, {{bx - 3, by}, {bx + std::cos(a) * w * 0.14, by + std::sin(a) * h * 0.14}, {bx + 3, by}});
    }
    // All nine thorns were gathered into one path and are coloured and outlined here at once.
    Colour::Hex(0xE8E0C0).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
}

void Cart(cairo_t* cr, double w, double h)
{
    // Only the tub, wider at the top than at the bottom; Wheel paints a wheel as a separate
    // picture.
    Shapes::Polygon(cr, {{w * 0.04, h * 0.2}, {w * 0.96, h * 0.2}, {w * 0.86, h * 0.78}, {w * 0.14, h * 0.78}});
    Shapes::UseVertical(cr, kIron.Shade(0.2), kIron.Shade(-0.35), h * 0.2, h * 0.78);
    Shapes::FillOutlined(cr, kInk, w * 0.02);
    for (double y : {0.35, 0.6}) {
        cairo_move_to(cr, w * 0.1, h * y);
        cairo_line_to(cr, w * 0.9, h * y);
    }
    Shapes::Stroke(cr, kIron.Shade(-0.45), w * 0.015);
    for (double x : {0.16, 0.84})
        Nail(cr, w * x, h * 0.3, w * 0.025);
}

void Wheel(cairo_t* cr, double w, double h)
{
    const double r = std::fmin(w, h) * 0.45, cx = w / 2, cy = h / 2;
    Shapes::Ellipse(cr, cx, cy, r, r);
    Shapes::UseVolume(cr, kIron, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    Shapes::Ellipse(cr, cx, cy, r * 0.72, r * 0.72);
    kIron.Shade(-0.4).Use(cr);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a));
    }
    Shapes::Stroke(cr, kIron.Shade(0.2), r * 0.12);
    // The hub comes last, over the point where the spokes meet.
    Nail(cr, cx, cy, r * 0.2);
}

void Door(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, w * 0.1, h);
    cairo_line_to(cr, w * 0.1, h * 0.3);
    // The half circle joins the two uprights at 0.1 w and 0.9 w. Its top is at 0.3 h - 0.4 w: 6
    // for a 60 x 100 door. The arch fits only when the height is at least 4/3 of the width.
    cairo_arc(cr, w / 2, h * 0.3, w * 0.4, kPi, 2 * kPi);
    cairo_line_to(cr, w * 0.9, h);
    cairo_close_path(cr);
    Shapes::UseHorizontal(cr, kWood.Shade(0.1), kWood.Shade(-0.35), 0, w);
    Shapes::FillOutlined(cr, kInk, w * 0.04);
    for (double x : {0.37, 0.63}) {
        cairo_move_to(cr, w * x, h * 0.1);
        cairo_line_to(cr, w * x, h);
    }
    Shapes::Stroke(cr, kWood.Shade(-0.45), w * 0.02);
    Nail(cr, w * 0.75, h * 0.62, w * 0.05);
}

void Lever(cairo_t* cr, double w, double h, bool on)
{
    cairo_move_to(cr, w / 2, h * 0.8);
    // On leans right with a green knob, off leans left with a red one.
    cairo_line_to(cr, w / 2 + (on ? 1 : -1) * w * 0.28, h * 0.2);
    Shapes::Stroke(cr, kInk, w * 0.1);
    Shapes::Ellipse(cr, w / 2 + (on ? 1 : -1) * w * 0.28, h * 0.2, w * 0.1, w * 0.1);
    Colour::Hex(on ? 0x5AD04A : 0xE84A3A).Use(cr);
    Shapes::FillOutlined(cr, kInk, w * 0.03);
    // The base is drawn after the arm to hide its foot at 0.8 h.
    Shapes::RoundedRect(cr, w * 0.2, h * 0.74, w * 0.6, h * 0.2, w * 0.06);
    Shapes::UseVertical(cr, kStone.Shade(0.2), kStone.Shade(-0.3), h * 0.74, h * 0.94);
    Shapes::FillOutlined(cr, kInk, w * 0.03);
}

// A checkpoint post with a lantern on top.
void Checkpoint(cairo_t* cr, double w, double h)
{
    Shapes::RoundedRect(cr, w * 0.44, h * 0.3, w * 0.12, h * 0.68, w * 0.04);
    Shapes::UseHorizontal(cr, kWood.Shade(0.2), kWood.Shade(-0.3), w * 0.44, w * 0.56);
    Shapes::FillOutlined(cr, kInk, w * 0.02);
    // Painted between the post and the lantern, so the light falls on the post's top but does not
    // veil the lantern.
    Shapes::UseGlow(cr, Colour::Hex(0xFFE080, 0.6), w / 2, h * 0.2, w * 0.3);
    cairo_paint(cr);
    Shapes::RoundedRect(cr, w * 0.38, h * 0.1, w * 0.24, h * 0.2, w * 0.05);
    Shapes::UseVertical(cr, Colour::Hex(0xFFF2A0), Colour::Hex(0xFFB030), h * 0.1, h * 0.3);
    Shapes::FillOutlined(cr, kInk, w * 0.02);
}

void Flag(cairo_t* cr, double w, double h, double wave)
{
    cairo_move_to(cr, w * 0.2, h);
    cairo_line_to(cr, w * 0.2, h * 0.05);
    Shapes::Stroke(cr, Colour::Hex(0x6A4422), w * 0.06);
    cairo_move_to(cr, w * 0.22, h * 0.08);
    // wave is 1 or -1. At 1 the inner control points of the top edge both lie at 0.08 h and the
    // cloth hangs almost flat; at -1 they move to -0.04 and 0.20 and it ripples. The lower edge
    // shifts by the same amounts, so the cloth keeps its depth of 0.32 h at those points.
    cairo_curve_to(cr, w * 0.45, h * (0.02 + 0.06 * wave), w * 0.65, h * (0.14 - 0.06 * wave), w * 0.9, h * 0.1);
    cairo_line_to(cr, w * 0.9, h * 0.42);
    cairo_curve_to(cr, w * 0.65, h * (0.46 - 0.06 * wave), w * 0.45, h * (0.34 + 0.06 * wave), w * 0.22, h * 0.4);
    cairo_close_path(cr);
    Shapes::UseHorizontal(cr, Colour::Hex(0xFF4A4A), Colour::Hex(0xC02030), w * 0.2, w * 0.9);
    Shapes::FillOutlined(cr, kInk, w * 0.025);
}

void Brick(cairo_t* cr, double w, double h)
{
    Shapes::RoundedRect(cr, w * 0.08, h * 0.3, w * 0.84, h * 0.42, w * 0.05);
    Shapes::UseVertical(cr, Colour::Hex(0xE06A4A), Colour::Hex(0xA03A2A), h * 0.3, h * 0.72);
    Shapes::FillOutlined(cr, kInk, w * 0.03);
    for (double x : {0.3, 0.5, 0.7}) {
        Shapes::Ellipse(cr, w * x, h * 0.51, w * 0.05, h * 0.06);
        Colour::Hex(0x7A2A1A).Use(cr);
        cairo_fill(cr);
    }
}

// A button set in the floor: raised and red until pressed, then green.
void FloorButton(cairo_t* cr, double w, double h, bool on)
{
    // The cap always reaches down to h and the plate drawn over it hides its foot from 0.78 h, so
    // moving the top is enough to press it: 0.53 h shows when raised and 0.23 h when pressed.
    const double top = on ? h * 0.55 : h * 0.25;
    Shapes::RoundedRect(cr, w * 0.2, top, w * 0.6, h - top, h * 0.2);
    Shapes::UseVertical(cr, Colour::Hex(on ? 0x6AD05A : 0xF05A4A), Colour::Hex(on ? 0x2A8A2A : 0xA02A2A), top, h);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, h * 0.06));
    Shapes::RoundedRect(cr, w * 0.05, h * 0.78, w * 0.9, h * 0.22, h * 0.08);
    Shapes::UseVertical(cr, kStone.Shade(0.2), kStone.Shade(-0.3), h * 0.78, h);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, h * 0.06));
}

// A striped cushion that the hero bounces off.
void Cushion(cairo_t* cr, double w, double h)
{
    Shapes::RoundedRect(cr, w * 0.03, h * 0.2, w * 0.94, h * 0.7, h * 0.3);
    Shapes::UseVertical(cr, Colour::Hex(0x7AB8FF), Colour::Hex(0x2A5AB0), h * 0.2, h * 0.9);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 8; ++i)
        cairo_rectangle(cr, w * (0.06 + 0.12 * i), 0, w * 0.05, h);
    Colour::Hex(0xFFFFFF, 0.45).Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    Shapes::Stroke(cr, kInk, std::fmax(1.0, h * 0.05));
}

// Arrows on a moving block's face: which way it goes.
void Arrows(cairo_t* cr, double w, double h, bool upDown)
{
    const double r = std::fmin(w, h) * 0.18;
    for (int side : {-1, 1}) {
        const double cx = w / 2 + (upDown ? 0 : side * w * 0.22), cy = h / 2 + (upDown ? side * h * 0.22 : 0);
        // Cairo fixes path points as they are added, so the arrows stay in place after the
        // restore. That lets both share one fill after the loop, with an outline the rotation does
        // not touch. A positive side points right, or down when upDown is set.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, upDown ? (side > 0 ? kPi / 2 : -kPi / 2) : (side > 0 ? 0 : kPi));
        Shapes::Polygon(cr, {{r, 0}, {-r * 0.6, -r * 0.8}, {-r * 0.6, r * 0.8}});
        cairo_restore(cr);
    }
    Colour::Hex(0xFFE040).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

Colour PanelFace(const PaintJob& job)
{
    // Words in the name outrank the world: a wooden platform stays wood in winter, and a press is
    // iron everywhere.
    if (job.Has("press"))
        return kIron;
    if (job.Has("pe_"))
        return Colour::Hex(0x7A9AC0);
    if (job.Has("pir") || job.Has("wood"))
        return kWood;
    if (job.world == World::Winter)
        return Colour::Hex(0xA8D0F0);
    if (job.world == World::Hell)
        return Colour::Hex(0x8A4A3A);
    return kStone;
}

} // namespace

void PropPainter::Panel(cairo_t* cr, double w, double h, double edge, const Colour& face, bool rivets)
{
    // The inset of 1 keeps the whole outline, 2 wide and centred on this path, inside the panel.
    // edge must be less than half of either side, or the inner face below has no area.
    Shapes::RoundedRect(cr, 1, 1, w - 2, h - 2, edge * 0.8);
    // The shading ends at edge, within the top row of pieces, so the side pieces below do not
    // change along their length and can repeat.
    Shapes::UseVertical(cr, face.Shade(0.2), face.Shade(-0.35), 0, edge);
    Shapes::FillOutlined(cr, kInk, 2.0);
    // The inner face is one flat colour, so the centre piece repeats.
    cairo_rectangle(cr, edge, edge, w - 2 * edge, h - 2 * edge);
    face.Use(cr);
    cairo_fill_preserve(cr);
    Shapes::Stroke(cr, face.Shade(-0.45), 2.0);
    if (!rivets)
        return;
    // Eight rivets, with the centre left out. The terms place them at edge / 2, the middle, and
    // edge / 2 from the far side: with w = 300 and edge = 45 that is 22.5, 150 and 277.5. Each
    // outer piece of a nine-slice panel so gets exactly one, in the middle of its border.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1)
                Nail(cr, w * (i + 0.5) / 3 + (i - 1) * (w / 6 - edge / 2), h * (j + 0.5) / 3 + (j - 1) * (h / 6 - edge / 2),
                     edge * 0.12);
}

void PropPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    if (BlockPainter::Paints(job)) {
        BlockPainter::Paint(canvas, job);
        return;
    }
    int column = 0, row = 0;
    // The word test comes before the ending, because short endings such as "_l" or "_d" could
    // close the name of another prop. column and row are set only when PieceOf returns true.
    if ((job.Has("press") || job.Has("block") || job.Has("platform")) && NineSlice::PieceOf(job.name, column, row)) {
        const Colour face = PanelFace(job);
        // Capturing by reference works because NineSlice::Paint calls the painter before it
        // returns and does not keep it.
        NineSlice::Paint(canvas, column, row, [&](cairo_t* c, double pw, double ph, double edge) {
            Panel(c, pw, ph, edge, face, job.Has("press"));
        });
        return;
    }
    if (RigPainter::Paints(job)) {
        RigPainter::Paint(canvas, job);
        return;
    }
    // The tests match parts of words, so their order decides. Barrels come before bombs because a
    // bomb barrel's name holds both words, and a box with "jumper" in its name must become a
    // marked box before the spring test sees it. A lone spring passes its number less one, so
    // "big_jumper2" gives 1 and a name without a number gives 0; an animated one runs its phase
    // from 0 up to 2. Levers are on in odd frames.
    if (job.Has("barrel") || job.Has("barel"))
        Barrel(canvas, job);
    else if (job.Has("box") && !job.Has("boxbomb"))
        Box(canvas, job);
    else if (job.Has("bomb"))
        Bomb(cr, w, h, job.frame);
    else if (job.Has("spike") || job.Has("trap"))
        Spikes(cr, w, h, job.Has("down"));
    else if (job.Has("kaluchka") || job.Has("koluchka"))
        Thorns(cr, w, h, job.seed);
    else if (job.Has("spring") || job.Has("jumper"))
        RigPainter::Spring(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.85, job.frames > 1 ? job.Phase() * 2 : 0.0,
                           job.Variant() > 1 ? job.Variant() - 1 : 0);
    else if (job.Has("telezka") || job.Has("cart"))
        Cart(cr, w, h);
    else if (job.Has("koleso") || job.Has("wheel"))
        Wheel(cr, w, h);
    else if (job.Has("door"))
        Door(cr, w, h);
    else if (job.Has("lever") || job.Has("switch"))
        Lever(cr, w, h, job.frame % 2 == 1);
    else if (job.Has("restore"))
        Checkpoint(cr, w, h);
    else if (job.Has("flag"))
        Flag(cr, w, h, job.frame % 2 ? 1.0 : -1.0);
    else if (job.Has("kirpich") || job.Has("brick"))
        Brick(cr, w, h);
    else if (job.HasWord("button") || job.HasWord("btn"))
        FloorButton(cr, w, h, job.Has("on"));
    else if (job.Has("matras") || job.Has("trampoline"))
        Cushion(cr, w, h);
    else if (job.Has("center"))
        Wheel(cr, w, h);
    else if (job.Has("point"))
        Nail(cr, w / 2, h / 2, std::fmin(w, h) * 0.4);
    else {
        // Here the whole panel is one picture, so its edge is taken from the canvas itself, and
        // the rivets are always on.
        Panel(cr, w, h, std::fmin(w, h) * 0.2, PanelFace(job), true);
        // A name such as "platform_lr" has no nine-slice ending and can get this far. If both
        // marks are present, up and down wins.
        if (job.Has("_lr") || job.Has("_ud"))
            Arrows(cr, w, h, job.Has("_ud"));
    }
}
