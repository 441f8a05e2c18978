#include <cairo.h>
#include <cmath>

#include "EnemyBodies.h"
#include "Shapes.h"

// The forest dragon is wider than the square stage: its picture spreads
// the stage's x over -18..118, its body keeps to the middle (the game's
// body box, 27..73 by 45..91) and its mouth sits high on the left, where
// the game breathes its fire from.
namespace {

constexpr double kLine = 2.2;
const Colour kInk = CreatureParts::kInk;
const Colour kBelly = Colour::Hex(0xF2E2A0);
const Colour kHorn = Colour::Hex(0xF4ECD0);
const Colour kMouth = Colour::Hex(0x8A1E2A);

// The body's ellipse.
constexpr double kBodyX = 50, kBodyY = 68, kBodyRx = 25, kBodyRy = 21;
// Where the wings join the back, and how far a flap swings them.
const Point kShoulder{56, 56};
const Point kFarShoulder{47, 54};
constexpr double kRest = 0.05;
constexpr double kFlap = 0.45;
constexpr double kWingSize = 0.9;
constexpr double kFarWingSize = 0.8;

void Filled(cairo_t* cr, const Colour& c, double cx, double cy, double r)
{
    Shapes::UseVolume(cr, c, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, kLine);
}

// A bat-like wing from its shoulder, turned by angle (radians, clockwise)
// and scaled: an arm to the wrist, three fingers and the skin between.
void Wing(cairo_t* cr, const Point& shoulder, double angle, double scale, const Colour& bone, const Colour& skin)
{
    const Point wrist{18, -36};
    const Point tips[] = {{40, -42}, {46, -22}, {38, -4}};
    cairo_save(cr);
    cairo_translate(cr, shoulder.x, shoulder.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 8, -24);
    cairo_line_to(cr, wrist.x, wrist.y);
    cairo_line_to(cr, tips[0].x, tips[0].y);
    Shapes::QuadTo(cr, 38, -28, tips[1].x, tips[1].y);
    Shapes::QuadTo(cr, 36, -12, tips[2].x, tips[2].y);
    Shapes::QuadTo(cr, 22, -2, 12, 8);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, skin.Shade(0.15), skin.Shade(-0.3), -42, 8);
    Shapes::FillOutlined(cr, kInk, kLine);
    for (const Point& tip : tips) {
        cairo_move_to(cr, wrist.x, wrist.y);
        cairo_line_to(cr, tip.x, tip.y);
    }
    Shapes::Stroke(cr, bone.Shade(-0.2), 2.0);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 8, -24);
    cairo_line_to(cr, wrist.x, wrist.y);
    Shapes::Stroke(cr, kInk, 5.5);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 8, -24);
    cairo_line_to(cr, wrist.x, wrist.y);
    Shapes::Stroke(cr, bone, 3.2);
    cairo_restore(cr);
}

// A leg from the hip down to a clawed foot on the ground.
void Leg(cairo_t* cr, const Colour& colour, double hipX, double hipY, double swing)
{
    const double footX = hipX + swing;
    cairo_move_to(cr, hipX, hipY);
    cairo_line_to(cr, footX, 92);
    Shapes::Stroke(cr, kInk, 11.0);
    cairo_move_to(cr, hipX, hipY);
    cairo_line_to(cr, footX, 92);
    Shapes::Stroke(cr, colour, 8.0);
    for (int i = 0; i < 3; ++i)
        Shapes::Polygon(cr, {{footX - 7.0 + 3.0 * i, 93}, {footX - 10.0 + 3.0 * i, 96.5}, {footX - 4.5 + 3.0 * i, 96}});
    kHorn.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
    Shapes::Ellipse(cr, footX, 93, 6, 3.5);
    Filled(cr, colour, footX, 93, 6);
}

// The tail sweeps back and up to a spade that sways with the step.
void Tail(cairo_t* cr, const EnemyBodies::Critter& c, double sway)
{
    const double tipX = 106, tipY = 58 - 6 * sway;
    cairo_move_to(cr, 70, 60);
    cairo_curve_to(cr, 86, 70, 98, 70, tipX - 2, tipY + 2);
    cairo_line_to(cr, tipX + 1, tipY + 5);
    cairo_curve_to(cr, 104, 84, 88, 90, 68, 84);
    cairo_close_path(cr);
    Filled(cr, c.body, 86, 74, 24);
    Shapes::Polygon(cr, {{tipX - 4, tipY + 3}, {tipX + 3, tipY - 7}, {tipX + 10, tipY + 1}, {tipX + 3, tipY + 8}});
    Shapes::UseVolume(cr, c.accent, tipX + 3, tipY, 8);
    Shapes::FillOutlined(cr, kInk, kLine * 0.8);
}

// Triangles along the back, drawn before the body so only their tips show.
void Spikes(cairo_t* cr, const EnemyBodies::Critter& c)
{
    for (int i = 0; i < 4; ++i) {
        const double x = 42.0 + 9.0 * i, dx = (x - kBodyX) / kBodyRx;
        const double y = kBodyY - kBodyRy * std::sqrt(1.0 - dx * dx);
        Shapes::Polygon(cr, {{x - 5, y + 3}, {x + 2, y - 8}, {x + 5, y + 3}});
    }
    for (const Point& at : {Point{33, 33}, Point{37, 41}, Point{42, 48}})
        Shapes::Polygon(cr, {{at.x - 3, at.y - 3}, {at.x + 8, at.y - 5}, {at.x + 2, at.y + 4}});
    c.accent.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

void Neck(cairo_t* cr, const EnemyBodies::Critter& c)
{
    cairo_move_to(cr, 28, 68);
    cairo_curve_to(cr, 20, 54, 16, 42, 17, 28);
    cairo_line_to(cr, 32, 25);
    cairo_curve_to(cr, 32, 38, 38, 48, 50, 54);
    cairo_close_path(cr);
    Filled(cr, c.body, 30, 44, 22);
    // Plates down the throat.
    for (int i = 0; i < 4; ++i) {
        const double y = 34.0 + 8.0 * i;
        cairo_move_to(cr, 18.5 + 2.4 * i, y);
        cairo_line_to(cr, 24.0 + 2.8 * i, y + 2);
    }
    Shapes::Stroke(cr, kInk.WithAlpha(0.45), 1.4);
}

void Head(cairo_t* cr, const EnemyBodies::Critter& c, const CritterPose& p)
{
    const double open = p.attack ? 0.45 : std::fmin(0.4, p.mouth * 0.5);
    // Horns back over the neck.
    for (const double lift : {0.0, 5.0}) {
        cairo_move_to(cr, 26, 14 + lift);
        cairo_curve_to(cr, 32, 8 + lift, 38, 4 + lift, 44, 4 + lift * 0.6);
        cairo_curve_to(cr, 40, 9 + lift, 36, 14 + lift, 32, 18 + lift);
        cairo_close_path(cr);
        Shapes::UseVertical(cr, kHorn, kHorn.Shade(-0.25), 4, 20);
        Shapes::FillOutlined(cr, kInk, 1.5);
    }
    // The lower jaw drops open about the back of the mouth.
    cairo_save(cr);
    cairo_translate(cr, 22, 27);
    cairo_rotate(cr, -open);
    Shapes::RoundedRect(cr, -17, -3, 19, 7, 3.5);
    Filled(cr, c.body.Shade(-0.1), -8, 0, 12);
    cairo_restore(cr);
    if (open > 0.05) {
        Shapes::Polygon(cr, {{22, 27}, {4, 27}, {6.0 + 4 * open, 27.0 + 14 * open}});
        kMouth.Use(cr);
        cairo_fill(cr);
    }
    Shapes::Ellipse(cr, 25, 19, 12, 10);
    Filled(cr, c.body, 25, 19, 12);
    Shapes::RoundedRect(cr, 3, 16, 20, 11, 5.5);
    Filled(cr, c.body, 12, 20, 12);
    Shapes::Ellipse(cr, 7, 19.5, 1.6, 1.1);
    kInk.Use(cr);
    cairo_fill(cr);
    CreatureParts::Eye(cr, 23, 15, 4.8, p.look_x, p.look_y, p.eyes);
    // Teeth along the closed lip.
    for (int i = 0; i < 3; ++i)
        Shapes::Polygon(cr, {{6.0 + 5 * i, 26.5}, {8.0 + 5 * i, 29.5}, {10.0 + 5 * i, 26.5}});
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill(cr);
}

void Belly(cairo_t* cr)
{
    cairo_save(cr);
    Shapes::Ellipse(cr, kBodyX, kBodyY, kBodyRx - 1, kBodyRy - 1);
    cairo_clip(cr);
    Shapes::Ellipse(cr, 42, 78, 18, 13);
    Shapes::UseVertical(cr, kBelly, kBelly.Shade(-0.2), 66, 90);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double y = 71.0 + 6.0 * i;
        cairo_move_to(cr, 27, y);
        cairo_curve_to(cr, 36, y + 3, 48, y + 3, 58, y);
    }
    Shapes::Stroke(cr, Colour::Hex(0xB8A060), 1.2);
    cairo_restore(cr);
}

void Arm(cairo_t* cr, const EnemyBodies::Critter& c, const CritterPose& p)
{
    const double reach = p.attack ? -4.0 : 0.0;
    cairo_move_to(cr, 38, 68);
    cairo_line_to(cr, 28 + reach, 76);
    Shapes::Stroke(cr, kInk, 8.0);
    cairo_move_to(cr, 38, 68);
    cairo_line_to(cr, 28 + reach, 76);
    Shapes::Stroke(cr, c.body, 5.2);
    for (int i = 0; i < 3; ++i)
        Shapes::Polygon(cr, {{26.0 + reach, 74.0 + 2 * i}, {21.0 + reach, 75.5 + 2.5 * i}, {26.0 + reach, 77.0 + 2 * i}});
    kHorn.Use(cr);
    Shapes::FillOutlined(cr, kInk, 0.9);
}

} // namespace

namespace EnemyBodies {

void Dragon(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    const double wing = kRest - kFlap * p.step;
    const double stride = 3.0 * p.step;
    Wing(cr, kFarShoulder, wing - 0.35, kFarWingSize, c.body.Shade(-0.25), c.accent.Shade(-0.3));
    Leg(cr, c.body.Shade(-0.25), 44, 82, -stride);
    Leg(cr, c.body.Shade(-0.25), 68, 80, stride);
    Tail(cr, c, p.step);
    Spikes(cr, c);
    Neck(cr, c);
    Shapes::Ellipse(cr, kBodyX, kBodyY, kBodyRx, kBodyRy);
    Filled(cr, c.body, kBodyX, kBodyY, kBodyRx);
    Belly(cr);
    Leg(cr, c.body, 38, 84, stride);
    Shapes::Ellipse(cr, 63, 78, 11, 12);
    Filled(cr, c.body, 63, 78, 12);
    Leg(cr, c.body, 62, 84, -stride);
    Arm(cr, c, p);
    Head(cr, c, p);
    Wing(cr, kShoulder, wing, kWingSize, c.body, c.accent);
}

} // namespace EnemyBodies
