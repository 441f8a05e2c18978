/*
 * Draws the upright enemies in units where x = 50 is the middle line and the feet rest near y =
 * 92; size and place come from the transform already on the context. A figure is painted back to
 * front, so the order of calls is the order of depth. The pose's step swings feet, hems, arms and
 * heads, usually with opposite signs on the two sides, while flags such as arms_up and attack swap
 * in fixed arm positions. Beaks, noses and reaching arms point to low x, which makes left the
 * front.
 */
#include <cairo.h>
#include <cmath>

#include "EnemyBodies.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 2.2;
const Colour kInk = CreatureParts::kInk;
const Colour kSkin = Colour::Hex(0xF2C29A);

// Fills and inks the path already on the context, so the caller lays the shape first. The centre
// and radius only place the shading and may differ from the shape, as with the penguin's 24 by 32
// ellipse shaded with radius 24.
void Filled(cairo_t* cr, const Colour& c, double cx, double cy, double r)
{
    Shapes::UseVolume(cr, c, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, kLine);
}

// A robe or body narrowing to the shoulders, standing on the ground.
void Robe(cairo_t* cr, const Colour& c, double top, double halfTop, double halfBottom, double step)
{
    // Only the hem moves with the step, by two units per unit of step, while the shoulders stay
    // put, so the robe leans. The druid passes three times its step, which makes a hem swing of 6
    // at step 1.
    Shapes::Polygon(cr, {{50 - halfTop, top}, {50 + halfTop, top}, {50 + halfBottom + 2 * step, 92},
                         {50 - halfBottom + 2 * step, 92}});
    Shapes::UseHorizontal(cr, c.Shade(0.15), c.Shade(-0.3), 50 - halfBottom, 50 + halfBottom);
    Shapes::FillOutlined(cr, kInk, kLine);
}

void Staff(cairo_t* cr, double x, double top, const Colour& gem)
{
    // The gem is drawn after the shaft so that it covers the shaft's upper end.
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + 2, 94);
    Shapes::Stroke(cr, Colour::Hex(0x6A4422), 3.5);
    EnemyBodies::Part(cr, gem, x, top, 5);
}

void Feet(cairo_t* cr, const Colour& c, double step)
{
    // The side multiplies the step as well as the offset, so the feet spread and close instead of
    // sliding together: step 1 puts them at 36 and 64, step -1 at 44 and 56.
    for (int side : {-1, 1})
        CreatureParts::Foot(cr, 50 + side * 10 + side * step * 4, 92, 8, 4.5, 0.0, c);
}

} // namespace

namespace EnemyBodies {

// The same line is stroked twice, 8 wide in ink and then 5 wide in colour, which leaves 1.5 units
// of outline along both sides. The ink has to go first or it would hide the colour.
void Limb(cairo_t* cr, const Colour& c, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Shapes::Stroke(cr, kInk, 8.0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Shapes::Stroke(cr, c, 5.0);
}

void Penguin(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    const bool sliding = p.slide;
    cairo_save(cr);
    // Read from the last call up: the body's point (50, 60) moves to the origin, turns about 82
    // degrees anticlockwise and lands at (50, 80). The head then points left and the white belly
    // faces down. The save above is taken in both cases because the restore at the end is
    // unconditional.
    if (sliding) {
        cairo_translate(cr, 50, 80);
        cairo_rotate(cr, -kPi / 2.2);
        cairo_translate(cr, -50, -60);
    }
    Feet(cr, Colour::Hex(0xF0A030), p.step);
    Shapes::Ellipse(cr, 50, 62, 24, 32);
    Filled(cr, c.body, 50, 62, 24);
    Shapes::Ellipse(cr, 46, 68, 15, 22);
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        // The flippers beat against each other: at step 1 the left one sits at y = 70 and the
        // right one at 58.
        Shapes::Ellipse(cr, 50 + side * 24, 64 - 6 * p.step * side, 6, 14);
        c.body.Use(cr);
        Shapes::FillOutlined(cr, kInk, kLine);
    }
    CreatureParts::Eyes(cr, 45, 46, 5.5, 13, p.look_x, p.look_y, p.eyes);
    Shapes::Polygon(cr, {{40, 54}, {28, 57}, {40, 60}});
    Colour::Hex(0xF0A030).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
    cairo_restore(cr);
}

// The gnome's pointed cap, in the enemy family's key colour.
void Cap(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The tip sways with the step. The bobble at the end repeats the same 82 + 4 * step, so the
    // two must change together or it comes off the cap.
    cairo_move_to(cr, 14, 78);
    cairo_curve_to(cr, 20, 40, 50, 14, 82 + 4 * p.step, 8);
    cairo_curve_to(cr, 70, 30, 80, 60, 86, 78);
    cairo_close_path(cr);
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, kLine);
    Shapes::RoundedRect(cr, 8, 72, 84, 14, 7);
    Shapes::UseVertical(cr, Colour::Hex(0xFFFFFF), Colour::Hex(0xD8D8E8), 72, 86);
    Shapes::FillOutlined(cr, kInk, kLine);
    Part(cr, Colour::Hex(0xFFFFFF), 82 + 4 * p.step, 8, 6);
}

void Gnome(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Feet(cr, Colour::Hex(0x6A4422), p.step);
    Robe(cr, c.body, 58, 12, 20, p.step);
    Part(cr, kSkin, 48, 46, 14);
    cairo_move_to(cr, 36, 50);
    cairo_curve_to(cr, 36, 74, 48, 80, 50, 84);
    cairo_curve_to(cr, 54, 76, 62, 72, 60, 50);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, Colour::Hex(0xFFFFFF), Colour::Hex(0xD0D0D8), 50, 84);
    Shapes::FillOutlined(cr, kInk, kLine);
    CreatureParts::Eyes(cr, 46, 43, 4.5, 10, p.look_x, p.look_y, p.eyes);
    Part(cr, kSkin.Shade(-0.1), 44, 50, 4);
    cairo_save(cr);
    // The cap is drawn at full size and shrunk to fit the head. Its brim, x 8 to 92 and y 72 to
    // 86, lands at about x 31 to 67 and y 34 to 40, across the brow and just above the eyes'
    // centre at y = 43.
    cairo_translate(cr, 28, 4);
    cairo_scale(cr, 0.42, 0.42);
    Cap(cr, c, p);
    cairo_restore(cr);
    // Arms swing against the feet as he walks; reaching out to push.
    if (p.attack)
        Limb(cr, c.body, 40, 64, 18, 58);
    else
        Limb(cr, c.body, 40, 64, 32 - 8 * p.step, 78);
    Limb(cr, c.body, 58, 64, 66 + 8 * p.step, 78);
}

void Druid(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Robe(cr, c.body, 40, 14, 26, 3 * p.step);
    cairo_move_to(cr, 30, 44);
    cairo_curve_to(cr, 30, 14, 70, 14, 70, 44);
    cairo_close_path(cr);
    c.body.Shade(-0.1).Use(cr);
    Shapes::FillOutlined(cr, kInk, kLine);
    Shapes::Ellipse(cr, 48, 40, 12, 11);
    Colour::Hex(0x2A2030).Use(cr);
    cairo_fill(cr);
    // The eye state is fixed here, so a blink or closed eyes in the pose do not show; only the
    // look direction is followed.
    CreatureParts::Eyes(cr, 46, 40, 3.5, 9, p.look_x, p.look_y, CreatureParts::EyeState::Angry);
    cairo_move_to(cr, 40, 50);
    cairo_curve_to(cr, 42, 70, 50, 72, 56, 50);
    Colour::Hex(0xF4F4F4).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
    // The staff is planted ahead and swung on with each stride.
    const double staff = 24 + 6 * p.step;
    // The staff and the hand below use the same x while walking, which keeps the hand on the
    // shaft: step 1 puts both at 30. Raised arms pin the staff at 20 with its top at 14 and the
    // hand at 24, whatever the step.
    Staff(cr, p.arms_up ? 20 : staff, p.arms_up ? 14 : 24 - 3 * p.step, c.accent);
    Limb(cr, c.body, 38, 58, p.arms_up ? 24 : staff, 60 - 3 * p.step);
}

void Mummy(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // A shuffle: feet dragged in turn, the head lolling with them.
    Feet(cr, c.body.Shade(-0.2), 1.5 * p.step);
    Robe(cr, c.body, 50, 16, 18, 2 * p.step);
    Part(cr, c.body, 50 + 2 * p.step, 36, 18);
    // Six bandage lines from y = 26 to 81, tilted one way and then the other by the parity of i.
    // They go on before the eyes and arms so that neither is crossed by them.
    for (int i = 0; i < 6; ++i) {
        const double y = 26 + i * 11;
        cairo_move_to(cr, 32, y + (i % 2 ? 3 : -2));
        cairo_line_to(cr, 68, y + (i % 2 ? -2 : 3));
    }
    Shapes::Stroke(cr, c.body.Shade(-0.3), 1.6);
    CreatureParts::Eyes(cr, 44 + 2 * p.step, 34, 4.5, 12, p.look_x, p.look_y, p.eyes);
    // The arms swing in opposite phase, at step 1 to y = 42 and 68. With the arms up both heights
    // are fixed and the step no longer moves them.
    Limb(cr, c.body, 40, 56, 16, p.arms_up ? 24 : 52 - 10 * p.step);
    Limb(cr, c.body, 58, 56, 34, p.arms_up ? 30 : 58 + 10 * p.step);
}

void Skeleton(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The legs and spine go down together in ink 7 wide, then again in bone colour 4 wide, for an
    // outline of 1.5 units. Both passes must use the same points or the outline slips off the
    // bones.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50 + side * 6, 66);
        cairo_line_to(cr, 50 + side * 10 + side * p.step * 5, 92);
    }
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 50, 66);
    Shapes::Stroke(cr, kInk, 7.0);
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 50, 66);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50 + side * 6, 66);
        cairo_line_to(cr, 50 + side * 10 + side * p.step * 5, 92);
    }
    Shapes::Stroke(cr, c.body, 4.0);
    for (int i = 0; i < 3; ++i) {
        Shapes::RoundedRect(cr, 38, 44 + i * 6, 24, 3.5, 1.5);
    }
    c.body.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.2);
    Limb(cr, c.body, 42, 46, 24, 58 + 5 * p.step);
    Shapes::Ellipse(cr, 48, 28, 15, 14);
    Filled(cr, c.body, 48, 28, 15);
    // The sockets are plain ink, so this figure takes neither look direction nor eye state from
    // the pose.
    for (int side : {-1, 1}) {
        Shapes::Ellipse(cr, 48 + side * 6, 27, 4.5, 5);
    }
    kInk.Use(cr);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 42 + i * 4, 36);
        cairo_line_to(cr, 42 + i * 4, 40);
    }
    Shapes::Stroke(cr, kInk, 1.2);
}

void Devil(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The tail is drawn before the body, which hides its root. Its end and the three corners of
    // the arrowhead share the 4 * step sway so that they stay joined.
    cairo_move_to(cr, 64, 80);
    cairo_curve_to(cr, 88, 84, 92, 64, 84 + 4 * p.step, 54);
    Shapes::Stroke(cr, c.body.Shade(-0.3), 3.0);
    Shapes::Polygon(cr, {{84 + 4 * p.step, 48}, {80 + 4 * p.step, 56}, {90 + 4 * p.step, 56}});
    c.body.Use(cr);
    cairo_fill(cr);
    Feet(cr, kInk.Shade(0.2), p.step);
    Shapes::Ellipse(cr, 50, 62, 24, 28);
    Filled(cr, c.body, 50, 62, 24);
    for (int side : {-1, 1}) {
        Shapes::Polygon(cr, {{50.0 + side * 10, 40}, {50.0 + side * 22, 20}, {50.0 + side * 18, 44}});
        c.accent.Use(cr);
        Shapes::FillOutlined(cr, kInk, 1.5);
    }
    // Only open eyes are turned angry; any other state passes through, so the pose can still close
    // them.
    CreatureParts::Eyes(cr, 45, 54, 6, 14, p.look_x, p.look_y,
                        p.eyes == CreatureParts::EyeState::Open ? CreatureParts::EyeState::Angry : p.eyes);
    // The mouth stays at least 0.3 open, even when the pose has it shut.
    CreatureParts::Mouth(cr, 45, 70, 18, std::fmax(p.mouth, 0.3), false);
    if (p.attack || p.arms_up)
        Limb(cr, c.body, 30, 60, 16, p.arms_up ? 30 : 50);
}

void Snowman(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Part(cr, c.body, 50, 74, 20);
    Part(cr, c.body, 50, 46, 15);
    Part(cr, c.body, 50 + 2 * p.step, 24, 11);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50 + side * 14, 46);
        // The twig arms tip like a seesaw: at step 1 the left end is at y = 42 and the right end
        // at 30.
        cairo_line_to(cr, 50 + side * 30, 36 - 6 * p.step * side);
    }
    Shapes::Stroke(cr, Colour::Hex(0x6A4422), 2.5);
    for (double y : {42.0, 50.0})
        Part(cr, kInk.Shade(0.2), 50, y, 2);
    CreatureParts::Eyes(cr, 47 + 2 * p.step, 22, 3.5, 8, p.look_x, p.look_y, p.eyes);
    // Head, eyes, nose and hat all carry the same 2 * step shift. A new feature on the head needs
    // it too.
    Shapes::Polygon(cr, {{46 + 2 * p.step, 26}, {30 + 2 * p.step, 29}, {46 + 2 * p.step, 30}});
    Colour::Hex(0xF08A24).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.2);
    Shapes::RoundedRect(cr, 36 + 2 * p.step, 12, 28, 4, 2);
    Shapes::RoundedRect(cr, 41 + 2 * p.step, 0, 18, 13, 2);
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

void Sarcophagus(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The lid is either shut or fully open, with nothing between. The condition groups as (arms_up
    // or mouth above 0.5), and a mouth of exactly 0.5 leaves it shut.
    const double open = p.arms_up || p.mouth > 0.5 ? 1.0 : 0.0;
    Shapes::RoundedRect(cr, 24, 8, 52, 86, 18);
    Shapes::UseHorizontal(cr, c.accent.Shade(0.2), c.accent.Shade(-0.3), 24, 76);
    Shapes::FillOutlined(cr, kInk, kLine);
    cairo_save(cr);
    // Opening slides the lid from x 28 to 72 over to 8 to 52, baring the right part of the case.
    // The face and bands are drawn inside this shift, so they travel with the lid.
    cairo_translate(cr, -20 * open, 0);
    Shapes::RoundedRect(cr, 28, 12, 44, 78, 16);
    Shapes::UseHorizontal(cr, Colour::Hex(0xE8C050), Colour::Hex(0xA87A20), 28, 72);
    Shapes::FillOutlined(cr, kInk, kLine);
    Part(cr, c.body, 50, 30, 12);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 36, 46 + i * 10, 28, 4);
    }
    Colour::Hex(0x2A4AA0).Use(cr);
    cairo_fill(cr);
    CreatureParts::Eyes(cr, 50, 28, 3.5, 9, p.look_x, p.look_y, p.eyes);
    cairo_restore(cr);
}

void Golem(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    Shapes::Blob(cr, 50, 60, 36, 32, 0.09, 6, 0.5);
    Filled(cr, c.body, 50, 60, 36);
    // The fists swing against each other, at step 1 to y = 60 on the left and 72 on the right.
    // Their last Blob arguments differ, so the two lumps are not copies.
    Shapes::Blob(cr, 20, 66 - 6 * p.step, 12, 12, 0.12, 5, 1.0);
    Filled(cr, c.body.Shade(-0.1), 20, 66, 12);
    Shapes::Blob(cr, 80, 66 + 6 * p.step, 12, 12, 0.12, 5, 2.0);
    Filled(cr, c.body.Shade(-0.1), 80, 66, 12);
    CreatureParts::Eyes(cr, 46, 52, 7, 18, p.look_x, p.look_y,
                        p.eyes == CreatureParts::EyeState::Open ? CreatureParts::EyeState::Angry : p.eyes);
    Shapes::Ellipse(cr, 34, 40, 10, 5);
    c.accent.WithAlpha(0.8).Use(cr);
    cairo_fill(cr);
    CreatureParts::Mouth(cr, 46, 72, 16, p.mouth, false);
}

} // namespace EnemyBodies
