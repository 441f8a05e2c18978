/*
 * Draws cartoon eyes, mouths, feet and hands directly into the caller's context, each shape filled
 * first and inked afterwards. Sizes are fractions of the radius or width passed in, and line
 * widths have a lower limit of 1 so small figures keep their outline. Eyes is built on Eye, and
 * mirrors the second one only when the brows require it.
 */
#include "CreatureParts.h"

#include <cairo.h>
#include <cmath>

#include "Shapes.h"

namespace {

const Colour kWhite = Colour::Hex(0xFFFFFF);
const Colour kEyeShade = Colour::Hex(0xD8DCEC);

void Cross(cairo_t* cr, double x, double y, double s, double width)
{
    cairo_move_to(cr, x - s, y - s);
    cairo_line_to(cr, x + s, y + s);
    cairo_move_to(cr, x + s, y - s);
    cairo_line_to(cr, x - s, y + s);
    Shapes::Stroke(cr, CreatureParts::kInk, width);
}

} // namespace

namespace CreatureParts {

void Eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, EyeState state)
{
    // Comes to 0.128 r, so the limit of 1 takes over below a radius of about 7.8.
    const double line = std::fmax(1.0, r * kOutline * 1.6);
    if (state == EyeState::Closed || state == EyeState::Happy) {
        // y grows downwards, so the negative bend arches a happy eye upwards and the positive one
        // lets a closed lid sag.
        const double bend = state == EyeState::Happy ? -0.6 : 0.35;
        cairo_move_to(cr, x - r * 0.8, y);
        cairo_curve_to(cr, x - r * 0.4, y + r * bend, x + r * 0.4, y + r * bend, x + r * 0.8, y);
        Shapes::Stroke(cr, kInk, line * 1.4);
        return;
    }
    Shapes::Ellipse(cr, x, y, r * 0.85, r);
    Shapes::UseVertical(cr, kWhite, kEyeShade, y - r, y + r);
    Shapes::FillOutlined(cr, kInk, line);
    if (state == EyeState::Dizzy) {
        Cross(cr, x, y, r * 0.45, line * 1.3);
        return;
    }
    // Looking fully sideways puts the pupil's edge at 0.35 + 0.45 = 0.8 r, just within the white's
    // 0.85 r. Values beyond 1 would push it over the rim.
    const double px = x + lookX * r * 0.35, py = y + lookY * r * 0.4;
    Shapes::Ellipse(cr, px, py, r * 0.45, r * 0.52);
    kInk.Use(cr);
    cairo_fill(cr);
    Shapes::Ellipse(cr, px - r * 0.15, py - r * 0.2, r * 0.16, r * 0.16);
    kWhite.Use(cr);
    cairo_fill(cr);
    if (state == EyeState::Angry) {
        // A brow slanting down to the inner corner.
        cairo_move_to(cr, x - r * 0.9, y - r * 1.15);
        cairo_line_to(cr, x + r * 0.9, y - r * 0.6);
        Shapes::Stroke(cr, kInk, line * 1.8);
    }
}

void Eyes(cairo_t* cr, double x, double y, double r, double gap, double lookX, double lookY, EyeState state)
{
    Eye(cr, x - gap / 2, y, r, lookX, lookY, state);
    if (state == EyeState::Angry) {
        // The right brow mirrors the left.
        cairo_save(cr);
        // Flipping about the eye's own centre needs the move first and the eye drawn at the
        // origin.
        cairo_translate(cr, x + gap / 2, y);
        cairo_scale(cr, -1, 1);
        // lookX is negated because the flip reverses it once more, so both pupils look the same
        // way.
        Eye(cr, 0, 0, r, -lookX, lookY, state);
        cairo_restore(cr);
        return;
    }
    Eye(cr, x + gap / 2, y, r, lookX, lookY, state);
}

// round takes precedence and ignores open.
void Mouth(cairo_t* cr, double x, double y, double w, double open, bool round)
{
    const double line = std::fmax(1.0, w * 0.12);
    if (round) {
        Shapes::Ellipse(cr, x, y, w * 0.3, w * 0.36);
        Colour::Hex(0x5A1A24).Use(cr);
        Shapes::FillOutlined(cr, kInk, line * 0.8);
        return;
    }
    if (open < 0.2) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x - w / 4, y + w * 0.35, x + w / 4, y + w * 0.35, x + w / 2, y);
        Shapes::Stroke(cr, kInk, line);
        return;
    }
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y + w * open, x + w / 4, y + w * open, x + w / 2, y);
    cairo_close_path(cr);
    Colour::Hex(0x6A1E2A).Use(cr);
    // Keeps the path, which then becomes the clip for the tongue.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The curve is deepest at three quarters of its control offset, which is the tongue's centre:
    // with w = 40 and open = 0.5 both lie 15 below y, so the clip leaves only the tongue's upper
    // part.
    Shapes::Ellipse(cr, x, y + w * open * 0.75, w * 0.25, w * 0.18);
    Colour::Hex(0xE86A7A).Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The clip used up the path, so it is built again to ink the rim over the tongue.
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y + w * open, x + w / 4, y + w * open, x + w / 2, y);
    cairo_close_path(cr);
    Shapes::Stroke(cr, kInk, line);
}

void Foot(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Colour& colour)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Shapes::Ellipse(cr, 0, 0, rx, ry);
    // Set after the rotation, so the shading turns with the foot.
    Shapes::UseVertical(cr, colour.Shade(0.25), colour.Shade(-0.3), -ry, ry);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, ry * 0.22));
    Shapes::Shine(cr, -rx * 0.3, -ry * 0.35, rx * 0.4, ry * 0.3, 0.5);
    cairo_restore(cr);
}

void Hand(cairo_t* cr, double x, double y, double r, const Colour& colour)
{
    Shapes::Ellipse(cr, x, y, r, r);
    Shapes::UseVolume(cr, colour, x, y, r);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, r * 0.25));
}

} // namespace CreatureParts
