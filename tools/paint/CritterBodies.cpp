/*
 * Paints enemy bodies with cairo in a fixed space roughly 100 units wide, y growing downwards and
 * feet resting near 94, with heads to the left. Each body function takes its two colours from the
 * Critter and its motion from the CritterPose, and paints back to front, so later shapes hide the
 * joints of earlier ones. A shape call builds the current path, and the fill or stroke after it
 * must use that path up before the next shape begins. The pose's tilt, bob, mirroring and flip are
 * not read here, and squash matters to the frog alone.
 */
#include <cairo.h>
#include <cmath>

#include "EnemyBodies.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 2.2;
const Colour kInk = CreatureParts::kInk;
using CreatureParts::Eye;

// Fills and outlines whatever path the caller has just built. The centre and radius place the
// shading and do not change the shape, so an ellipse can pass its longer half-axis.
void Filled(cairo_t* cr, const Colour& c, double cx, double cy, double r)
{
    Shapes::UseVolume(cr, c, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, kLine);
}

// Draws an eye on a stem from the root x0, y0 to the tip x1, y1. The eye comes last so that it
// covers the stem's end.
void Stalk(cairo_t* cr, double x0, double y0, double x1, double y1, const CritterPose& p, const Colour& c)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The wide ink line goes under a narrower coloured one, leaving a rim of (4.2 - 2.4) / 2 = 0.9
    // on each side. The line is built again for the second stroke.
    Shapes::Stroke(cr, kInk, 4.2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Shapes::Stroke(cr, c, 2.4);
    Eye(cr, x1, y1, 6.5, p.look_x, p.look_y, p.eyes);
}

} // namespace

namespace EnemyBodies {

// A round part uses one centre and radius for both its shape and its shading, unlike the ellipses
// that call Filled themselves.
void Part(cairo_t* cr, const Colour& colour, double cx, double cy, double r)
{
    Shapes::Ellipse(cr, cx, cy, r, r);
    Filled(cr, colour, cx, cy, r);
}

// Spreads count legs evenly from x0 to x1, hanging from top to feet at 94. A count of zero draws
// nothing. Bodies call it before their trunk, which then hides the upper ends.
void Legs(cairo_t* cr, const Colour& colour, double x0, double x1, double top, double step, int count)
{
    for (int i = 0; i < count; ++i) {
        // One leg stands midway, which also avoids dividing by count - 1 = 0. Four legs from 28 to
        // 72 stand at 28, 42.7, 57.3 and 72.
        const double x = count == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * i / (count - 1);
        // Neighbouring legs swing opposite ways: at step 1 the even ones move 5 to the left and
        // the odd ones 5 to the right.
        const double swing = (i % 2 ? step : -step) * 5.0;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + swing, 94);
        Shapes::Stroke(cr, kInk, 7.0);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + swing, 94);
        Shapes::Stroke(cr, colour, 4.2);
        // The foot sits 2 left of the leg's end, so that it points the way the enemy faces.
        Shapes::Ellipse(cr, x + swing - 2, 94, 5, 3);
        colour.Shade(-0.3).Use(cr);
        Shapes::FillOutlined(cr, kInk, 1.5);
    }
}

void Snail(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The share of the animal still outside its shell: 1 when walking, 0 when wholly hidden.
    const double out = 1.0 - p.hide;
    // The soft foot, stretching with the step.
    const double stretch = 4.0 * p.step;
    // Position and width change by equal and opposite amounts, so the right edge stays at 86 while
    // the front moves: hide 1 at step 0 gives 44 to 86 instead of 14 to 86.
    Shapes::RoundedRect(cr, 14 - stretch + 30 * p.hide, 78, 72 + stretch - 30 * p.hide, 18, 9);
    Filled(cr, c.body, 50, 87, 36);
    // The stalk shortens as the snail hides, its tip going from 52 at hide 0 to 66 at hide 0.5,
    // and is left out once little of it would show.
    if (out > 0.2)
        Stalk(cr, 24 + 20 * p.hide, 80, 16 + 20 * p.hide, 80 - 28 * out, p, c.body);
    // The shell must follow the foot and stalk, because it covers where they enter it.
    Shapes::Ellipse(cr, 56, 58, 28, 28);
    Filled(cr, c.accent, 56, 58, 28);
    cairo_move_to(cr, 56, 58);
    for (int i = 0; i < 40; ++i) {
        // The spiral makes about two turns: the last point, i = 39, has angle 12.48 and radius
        // 25.2, which stays inside the shell's 28.
        const double a = i * 0.32, r = 1.0 + i * 0.62;
        cairo_line_to(cr, 56 + r * std::cos(a), 58 + r * std::sin(a));
    }
    Shapes::Stroke(cr, c.accent.Shade(-0.45), 2.4);
}

void Tortoise(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    const double out = 1.0 - p.hide;
    // When nearly or wholly hidden, the legs, head and eye are skipped and the shell stands alone.
    if (out > 0.2) {
        Legs(cr, c.body, 28, 72, 78, p.step, 4);
        // The head shrinks while it slides back under the shell: at hide 0.5 its radius falls from
        // 14 to 8 and it moves 5 right and 2 down.
        Part(cr, c.body, 16 + 10 * p.hide, 66 + 4 * p.hide, 12 * out + 2);
        Eye(cr, 13 + 10 * p.hide, 63, 4.5 * out + 0.5, p.look_x, p.look_y, p.eyes);
    }
    // Painted after the legs and head, the dome hides their inner ends. The curve's controls are
    // at 36, but its top reaches only 47.
    cairo_move_to(cr, 14, 80);
    cairo_curve_to(cr, 16, 36, 84, 36, 86, 80);
    cairo_close_path(cr);
    Filled(cr, c.accent, 50, 62, 38);
    for (double x : {34.0, 50.0, 66.0}) {
        Shapes::Polygon(cr, {{x - 7, 62}, {x, 54}, {x + 7, 62}, {x, 70}});
        Shapes::Stroke(cr, c.accent.Shade(-0.45), 2.0);
    }
}

void Crab(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Legs(cr, c.body.Shade(-0.1), 22, 78, 74, p.step, 4);
    // Walking moves the pinch between 0.10 and 0.40, so the attack's 0.6 is wider than any walking
    // frame.
    const double pinch = p.attack ? 0.6 : 0.25 + 0.15 * p.step;
    for (int side : {-1, 1}) {
        // The claws bob in opposition: at step 1 the left one is at 54 and the right one at 42.
        // Hiding draws them in from 40 to 28 off the middle.
        const double x = 50 + side * (40 - 12 * p.hide), y = 48 - 6 * p.step * side;
        cairo_move_to(cr, 50 + side * 22, 66);
        cairo_line_to(cr, x, y + 10);
        Shapes::Stroke(cr, kInk, 6.0);
        // The claw is drawn around its own origin. Without the matching restore, the body and the
        // second claw would be shifted too.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        Shapes::Ellipse(cr, 0, 0, 11, 9);
        Filled(cr, c.body, 0, 0, 11);
        // The pincer's cut opens wider as it attacks.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, side * 12.0, -8 * pinch);
        Shapes::Stroke(cr, kInk, 2.5);
        cairo_restore(cr);
    }
    Shapes::Ellipse(cr, 50, 70, 28 - 4 * p.hide, 17 - 2 * p.hide);
    Filled(cr, c.body, 50, 70, 28);
    // The stalks sink by 10 times hide and vanish only when hiding is almost complete. They are
    // drawn over the body, so they would otherwise remain visible on it.
    if (p.hide < 0.9) {
        Stalk(cr, 42, 58, 40, 44 + 10 * p.hide, p, c.body);
        Stalk(cr, 58, 58, 60, 44 + 10 * p.hide, p, c.body);
    }
    CreatureParts::Mouth(cr, 50, 76, 10, p.mouth, false);
}

void Worm(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    constexpr int kSegments = 6;
    // Going from tail to head lets each segment overlap the one behind it, with the head, segment
    // 0, in front.
    for (int i = kSegments - 1; i >= 0; --i) {
        const double x = 22 + i * 11 + (i % 2 ? 2 : -2) * p.step;
        const double lift = std::sin(i * 0.9 + p.step * 1.5) * 6 * (1 + p.step) * 0.5;
        // The head has radius 14; the others taper from 10.4 at segment 1 to 8 at segment 5.
        const double r = i == 0 ? 14 : 11 - i * 0.6;
        Shapes::Ellipse(cr, x, 94 - r - std::fabs(lift), r, r);
        Filled(cr, i % 2 ? c.body : c.body.Shade(0.1), x, 94 - r, r);
    }
    Eye(cr, 18, 74, 5, p.look_x, p.look_y, p.eyes);
    Eye(cr, 29, 74, 5, p.look_x, p.look_y, p.eyes);
    CreatureParts::Mouth(cr, 20, 86, 9, p.mouth, false);
}

void Bat(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    const double flap = p.step; // wings up at 1, down at -1
    for (int side : {-1, 1}) {
        // The tip's height carries the whole flap: 12 with the wings up, 56 with them down. The
        // scalloped lower edge is measured from it, while the root stays fixed.
        const double tipY = 34 - 22 * flap, tipX = 50 + side * 46;
        cairo_move_to(cr, 50 + side * 8, 48);
        cairo_line_to(cr, tipX, tipY);
        cairo_curve_to(cr, 50 + side * 38, tipY + 16, 50 + side * 30, tipY + 10, 50 + side * 24, tipY + 26);
        cairo_curve_to(cr, 50 + side * 20, tipY + 18, 50 + side * 14, 56, 50 + side * 6, 58);
        cairo_close_path(cr);
        // The shading starts at the moving tip, so it travels with the wing instead of staying on
        // the canvas.
        Shapes::UseVertical(cr, c.accent.Shade(0.1), c.accent.Shade(-0.35), tipY, 60);
        Shapes::FillOutlined(cr, kInk, kLine);
    }
    Part(cr, c.body, 50, 52, 16);
    Shapes::Polygon(cr, {{38, 42}, {36, 26}, {46, 38}});
    Shapes::Polygon(cr, {{62, 42}, {64, 26}, {54, 38}});
    c.body.Use(cr);
    Shapes::FillOutlined(cr, kInk, kLine);
    CreatureParts::Eyes(cr, 50, 50, 5.5, 12, p.look_x, p.look_y, p.eyes);
    // The fangs come after the face, and both share one path and one fill.
    Shapes::Polygon(cr, {{45, 60}, {47, 65}, {49, 60}});
    Shapes::Polygon(cr, {{51, 60}, {53, 65}, {55, 60}});
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill(cr);
}

void Bee(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    for (int side : {-1, 1}) {
        // Both wings rise together by up to 8, and their paint is translucent. The body parts
        // drawn later cover their lower ends.
        Shapes::Ellipse(cr, 52 + side * 10, 34 - 8 * p.step, 12, 20);
        Colour::Hex(0xE8F6FF, 0.7).Use(cr);
        Shapes::FillOutlined(cr, kInk.WithAlpha(0.6), 1.5);
    }
    Shapes::Ellipse(cr, 54, 58, 30, 22);
    Shapes::UseVolume(cr, c.body, 54, 58, 30);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double x : {50.0, 64.0, 78.0}) {
        cairo_rectangle(cr, x, 30, 6, 60);
    }
    kInk.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    Shapes::Stroke(cr, kInk, kLine);
    Shapes::Polygon(cr, {{83, 60}, {94, 62}, {83, 66}});
    kInk.Use(cr);
    cairo_fill(cr);
    Part(cr, c.body, 28, 54, 15);
    CreatureParts::Eyes(cr, 25, 52, 5, 10, p.look_x, p.look_y, p.eyes);
    // Two separate curves make the feelers. The second move_to keeps them unjoined, so one stroke
    // serves both.
    cairo_move_to(cr, 24, 41);
    cairo_curve_to(cr, 22, 32, 16, 30, 14, 28);
    cairo_move_to(cr, 30, 40);
    cairo_curve_to(cr, 30, 32, 28, 28, 28, 24);
    Shapes::Stroke(cr, kInk, 1.8);
}

void Frog(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // Each step is a little hop: the body rises off its legs, which
    // stretch back and out.
    const double hop = 8 * std::fabs(p.step);
    // Despite its name, this value lifts the body. A squash of 1.12 adds 0.12 * 60 = 7.2 to the
    // hop, and a squash below 1 adds nothing.
    const double crouch = (p.squash < 1.0 ? 0.0 : (p.squash - 1.0) * 60) + hop;
    for (int side : {-1, 1}) {
        // The feet rise by only 0.3 of the body's lift, and at a full hop of 8 they move out by 4
        // and grow longer and thinner.
        Shapes::Ellipse(cr, 50 + side * (30 + hop * 0.5), 86 - crouch * 0.3, 14 + hop * 0.4, 8 - hop * 0.2);
        Filled(cr, c.body.Shade(-0.1), 50 + side * 30, 86, 14);
    }
    Shapes::Ellipse(cr, 50, 72 - crouch, 34, 22);
    Filled(cr, c.body, 50, 72 - crouch, 34);
    Shapes::Ellipse(cr, 50, 80 - crouch, 22, 10);
    c.accent.Use(cr);
    cairo_fill(cr);
    for (int side : {-1, 1})
        Part(cr, c.body, 50 + side * 16, 50 - crouch, 11);
    // The spacing of 32 matches the two bumps, which sit 16 either side of the middle. Change both
    // together.
    CreatureParts::Eyes(cr, 50, 49 - crouch, 7, 32, p.look_x, p.look_y, p.eyes);
    CreatureParts::Mouth(cr, 48, 66 - crouch, 30, p.mouth * 0.6, false);
}

void Fish(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    const double wag = p.step * 8;
    // The wag moves just the two outer corners. The tail's root at 78 lies under the body, whose
    // right edge is at 82.
    Shapes::Polygon(cr, {{78, 56}, {96, 40 + wag}, {92, 58}, {96, 76 + wag}});
    Filled(cr, c.accent, 88, 58, 14);
    Shapes::Ellipse(cr, 48, 58, 34, 24);
    Filled(cr, c.body, 48, 58, 34);
    Shapes::Polygon(cr, {{40, 36}, {56, 22}, {64, 38}});
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, kLine);
    for (double x : {52.0, 62.0}) {
        // The arc runs from -1 to 1 radian around the rightward direction, so the scale marks
        // bulge towards the tail.
        cairo_arc(cr, x, 58, 12, -1.0, 1.0);
        Shapes::Stroke(cr, c.body.Shade(-0.3), 1.8);
    }
    Eye(cr, 28, 52, 8, p.look_x, p.look_y, p.eyes);
    CreatureParts::Mouth(cr, 18, 66, 10, p.mouth, p.attack);
}

void Spider(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    for (int i = 0; i < 4; ++i) {
        for (int side : {-1, 1}) {
            // Only the knees move, alternate legs up and down by 4 at full step, while the feet
            // stay planted at 94.
            const double kx = 50 + side * (22 + 6 * i), ky = 38 + 6 * i - (i % 2 ? p.step : -p.step) * 4;
            cairo_move_to(cr, 50 + side * 8, 58);
            cairo_line_to(cr, kx, ky);
            cairo_line_to(cr, 50 + side * (30 + 8 * i), 94);
        }
    }
    // The eight legs form one path stroked once, before the body, so that their inner ends are
    // hidden.
    Shapes::Stroke(cr, kInk, 3.5);
    Part(cr, c.body, 58, 56, 22);
    Shapes::Ellipse(cr, 58, 50, 8, 10);
    c.accent.Use(cr);
    cairo_fill(cr);
    Part(cr, c.body.Shade(0.08), 36, 64, 14);
    CreatureParts::Eyes(cr, 34, 62, 4.5, 9, p.look_x, p.look_y, p.eyes);
    for (double x : {29.0, 39.0}) {
        Shapes::Ellipse(cr, x, 55, 2.2, 2.2);
        Colour::Hex(0xFF3030).Use(cr);
        cairo_fill(cr);
    }
}

void Rat(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    cairo_move_to(cr, 76, 78);
    // Just the second control point follows the step, so the tail bends while its root and tip
    // keep still.
    cairo_curve_to(cr, 92, 74, 96, 60 + 6 * p.step, 90, 50);
    Shapes::Stroke(cr, c.accent, 3.0);
    Legs(cr, c.body.Shade(-0.2), 34, 70, 80, p.step, 2);
    Shapes::Ellipse(cr, 56, 72, 26, 16);
    Filled(cr, c.body, 56, 72, 26);
    Shapes::Polygon(cr, {{36, 62}, {8, 74}, {36, 82}});
    Filled(cr, c.body, 28, 72, 16);
    Shapes::Ellipse(cr, 9, 74, 3, 3);
    c.accent.Use(cr);
    cairo_fill(cr);
    Part(cr, c.accent, 38, 56, 7);
    Eye(cr, 26, 68, 4.5, p.look_x, p.look_y, p.eyes);
}

void Roach(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Legs(cr, kInk, 30, 74, 78, p.step, 3);
    Shapes::Ellipse(cr, 56, 74, 30, 14);
    Filled(cr, c.body, 56, 74, 30);
    // The wing seam spans 60 to 88, exactly the height of the body's ellipse, 74 plus and minus
    // 14. Resize the two together.
    cairo_move_to(cr, 56, 60);
    cairo_line_to(cr, 56, 88);
    Shapes::Stroke(cr, c.body.Shade(-0.4), 1.8);
    Part(cr, c.body.Shade(-0.15), 24, 74, 10);
    Eye(cr, 20, 71, 4, p.look_x, p.look_y, p.eyes);
    cairo_move_to(cr, 18, 66);
    // The feelers' tips move in opposite directions, up to 4 each, because the step enters with
    // opposite signs.
    cairo_curve_to(cr, 10, 50, 4, 46, 2, 40 + 4 * p.step);
    cairo_move_to(cr, 22, 65);
    cairo_curve_to(cr, 18, 48, 14, 42, 14, 34 - 4 * p.step);
    Shapes::Stroke(cr, kInk, 1.6);
}

void Sheep(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Legs(cr, Colour::Hex(0x3A3040), 34, 72, 76, p.step, 4);
    Shapes::Blob(cr, 56, 60, 30, 22, 0.08, 9, 0.0);
    Filled(cr, c.body, 56, 60, 30);
    Shapes::Ellipse(cr, 26, 56, 12, 15);
    Filled(cr, c.accent, 26, 56, 12);
    Shapes::Ellipse(cr, 36, 46, 6, 4);
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
    if (p.attack) {
        // With y growing downwards, the angles from pi to 2 pi trace the upper half of the circle,
        // so the horn arches upwards.
        cairo_arc(cr, 30, 44, 8, kPi, 2 * kPi);
        Shapes::Stroke(cr, Colour::Hex(0xD8C8A0), 4.0);
    }
    CreatureParts::Eyes(cr, 24, 54, 4.2, 9, p.look_x, p.look_y, p.eyes);
}

void Crocodile(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Legs(cr, c.body.Shade(-0.15), 40, 76, 80, p.step, 2);
    Shapes::Polygon(cr, {{70, 70}, {98, 84}, {72, 86}});
    Filled(cr, c.body, 80, 80, 12);
    Shapes::Ellipse(cr, 56, 76, 26, 13);
    Filled(cr, c.body, 56, 76, 26);
    // Half of this gap lowers the bottom jaw: an attack drops it by 5, while a mouth of 0.1 drops
    // it by 1.1.
    const double jaw = p.attack ? 10.0 : 2.0 + 2.0 * p.mouth;
    Shapes::RoundedRect(cr, 6, 62, 36, 10, 5);
    Filled(cr, c.body, 24, 66, 20);
    Shapes::RoundedRect(cr, 8, 72 + jaw * 0.5, 32, 8, 4);
    Filled(cr, c.body.Shade(-0.1), 24, 76, 18);
    // The teeth hang from the upper jaw's lower edge at 72 and do not follow the jaw. They are
    // drawn after the lower jaw so that they show in front of it.
    for (int i = 0; i < 5; ++i) {
        Shapes::Polygon(cr, {{10.0 + 6 * i, 72}, {13.0 + 6 * i, 76}, {16.0 + 6 * i, 72}});
    }
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill(cr);
    Part(cr, c.body, 36, 60, 7);
    Eye(cr, 36, 58, 5, p.look_x, p.look_y, p.eyes);
    for (int i = 0; i < 4; ++i) {
        Shapes::Polygon(cr, {{46.0 + 8 * i, 64}, {50.0 + 8 * i, 58}, {54.0 + 8 * i, 64}});
    }
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.2);
}

void Blob(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The Shapes qualifier is needed, since a bare Blob here would name this function. Passing the
    // step makes the outline change from frame to frame.
    Shapes::Blob(cr, 50, 66, 34, 28, 0.05, 5, p.step);
    Filled(cr, c.body, 50, 66, 34);
    Shapes::Ellipse(cr, 50, 74, 20, 12);
    c.accent.WithAlpha(0.5).Use(cr);
    cairo_fill(cr);
    CreatureParts::Eyes(cr, 44, 58, 8, 18, p.look_x, p.look_y, p.eyes);
    CreatureParts::Mouth(cr, 44, 74, 16, p.mouth, false);
}

// A hopping pumpkin: it squashes as it lands, with a carved grin.
void Pumpkin(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    cairo_move_to(cr, 50, 40);
    cairo_curve_to(cr, 50, 32, 54, 26, 60, 24);
    Shapes::Stroke(cr, Colour::Hex(0x4E7A2A), 5.0);
    // The side lobes come first and the middle one last, so the middle overlaps both. Comparing dx
    // with 0.0 is exact because the values are literals.
    for (double dx : {-20.0, 20.0, 0.0}) {
        Shapes::Ellipse(cr, 50 + dx, 66, dx == 0.0 ? 20 : 18, 28);
        Filled(cr, c.body, 50 + dx, 66, 28);
    }
    CreatureParts::Eyes(cr, 50, 58, 6, 20, p.look_x, p.look_y, p.eyes);
    cairo_move_to(cr, 34, 76);
    // Seven points zigzag from x = 34 to 66. The odd ones drop to 84 and further as the mouth
    // opens, and the curve below closes the grin back to its start.
    for (int i = 0; i <= 6; ++i)
        cairo_line_to(cr, 34 + i * 16.0 / 3.0, i % 2 ? 84 + 4 * p.mouth : 76);
    cairo_curve_to(cr, 62, 90 + 6 * p.mouth, 40, 90 + 6 * p.mouth, 34, 76);
    cairo_close_path(cr);
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.8);
}

} // namespace EnemyBodies
