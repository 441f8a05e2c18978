/*
 * Paints the large boss figures, a flying trident and the strip of ground thrown up by a burrower.
 * The figures use fixed coordinates with y pointing down, so their size and place come from the
 * transform the caller has set; only the burrow is given a width and height. Each is layered from
 * back to front, and the pose moves chosen points by its step and picks arm heights from its
 * flags. Several parts reach below zero or well past 100, so the surface needs room around the
 * figure.
 */
#include <cairo.h>
#include <cmath>

#include "CreatureParts.h"
#include "EnemyBodies.h"
#include "Shapes.h"

namespace {

using Eye = CreatureParts::EyeState;
// The common outline width, in the same units as the figures' coordinates.
constexpr double kLine = 2.2;
const Colour kInk = CreatureParts::kInk;
const Colour kGold = Colour::Hex(0xE8B830);
const Colour kLapis = Colour::Hex(0x2A4AA8);

// Only open eyes turn angry; any other state passes through, so the pose can still set its own
// look.
Eye Fierce(Eye eyes)
{
    return eyes == Eye::Open ? Eye::Angry : eyes;
}

// Expects the path to be laid already. Gradient fills skip this helper, since it sets one flat
// colour.
void Outlined(cairo_t* cr, const Colour& c)
{
    c.Use(cr);
    Shapes::FillOutlined(cr, kInk, kLine);
}

// The pharaoh's striped headcloth, its lappets falling to the chest.
void Nemes(cairo_t* cr, double cx, double cy)
{
    Shapes::Polygon(cr, {{cx - 13, cy - 10}, {cx + 13, cy - 10}, {cx + 19, cy + 22}, {cx + 11, cy + 22},
                         {cx + 9, cy + 4}, {cx - 9, cy + 4}, {cx - 11, cy + 22}, {cx - 19, cy + 22}});
    // The clip lets the stripes be plain rectangles wider than the cloth. Each is 2.2 high in
    // steps of 4.4, so gold and lapis bands are equally broad.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    kGold.Use(cr);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, cx - 20, cy - 12 + i * 4.4, 40, 2.2);
        kLapis.Use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The fills have used up the path, so the shape is laid again. It is stroked after the restore
    // because the clip would cut away the outer half of the line. Both copies of the points must
    // match.
    Shapes::Polygon(cr, {{cx - 13, cy - 10}, {cx + 13, cy - 10}, {cx + 19, cy + 22}, {cx + 11, cy + 22},
                         {cx + 9, cy + 4}, {cx - 9, cy + 4}, {cx - 11, cy + 22}, {cx - 19, cy + 22}});
    Shapes::Stroke(cr, kInk, kLine);
    // The cobra on the brow.
    Shapes::Ellipse(cr, cx - 2, cy - 11, 2.6, 4);
    Outlined(cr, kGold.Shade(0.2));
}

// The crook and the flail, held crossed before the chest.
void CrookAndFlail(cairo_t* cr, double x, double y, double raise)
{
    // Only the upper ends move with raise; the lower ends stay at y + 18, so the staffs stretch as
    // they lift. The crook is stroked twice, 5.0 in ink and then 2.8 in gold, which leaves a rim
    // of 1.1 on each side.
    cairo_move_to(cr, x - 10, y + 18);
    cairo_line_to(cr, x + 8, y - 14 - raise);
    cairo_curve_to(cr, x + 12, y - 22 - raise, x + 2, y - 26 - raise, x + 1, y - 18 - raise);
    Shapes::Stroke(cr, kInk, 5.0);
    cairo_move_to(cr, x - 10, y + 18);
    cairo_line_to(cr, x + 8, y - 14 - raise);
    cairo_curve_to(cr, x + 12, y - 22 - raise, x + 2, y - 26 - raise, x + 1, y - 18 - raise);
    Shapes::Stroke(cr, kGold, 2.8);
    cairo_move_to(cr, x + 10, y + 18);
    cairo_line_to(cr, x - 8, y - 12 - raise);
    Shapes::Stroke(cr, kLapis, 3.0);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x - 8, y - 12 - raise);
        cairo_line_to(cr, x - 16 + i * 3, y - 2 - raise);
    }
    Shapes::Stroke(cr, kGold, 2.0);
}

// A fish tail from the waist, waving with the step, ending in a fluke.
void FishTail(cairo_t* cr, const Colour& scales, double step)
{
    // The middle of the tail moves against its end, which bends it into an S. At step 1 the wave
    // is 10: the end rises from 72 to 62 and the fluke's upper tip from 54 to 40.
    const double wave = 10 * step;
    cairo_move_to(cr, 34, 56);
    cairo_curve_to(cr, 50, 96, 90, 60 + wave, 128, 72 - wave);
    cairo_line_to(cr, 130, 84 - wave);
    cairo_curve_to(cr, 90, 84 + wave, 56, 100, 30, 72);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, scales.Shade(0.2), scales.Shade(-0.35), 56, 100);
    Shapes::FillOutlined(cr, kInk, kLine);
    for (int i = 0; i < 6; ++i) {
        // The shift grows with i, from nothing at the waist, so the scales follow the tail as it
        // swings.
        const double x = 48 + i * 13, y = 76 + (i % 2 ? 3 : -2) - wave * i / 6.0;
        cairo_arc(cr, x, y, 4, 0.2, 2.9);
        Shapes::Stroke(cr, scales.Shade(-0.45), 1.2);
    }
    Shapes::Polygon(cr, {{126, 72 - wave}, {152, 54 - wave * 1.4}, {142, 78 - wave}, {154, 100 - wave * 0.6},
                         {128, 86 - wave}});
    Outlined(cr, scales.Shade(0.1));
}

void Crown(cairo_t* cr, double cx, double top)
{
    // The middle point stands 3 above top, so the crown reaches higher than the value passed in.
    Shapes::Polygon(cr, {{cx - 13, top + 12}, {cx - 14, top}, {cx - 7, top + 6}, {cx, top - 3}, {cx + 7, top + 6},
                         {cx + 14, top}, {cx + 13, top + 12}});
    Outlined(cr, kGold);
    EnemyBodies::Part(cr, Colour::Hex(0xE83A5A), cx, top + 7, 2.2);
}

} // namespace

namespace EnemyBodies {

void Pharaoh(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    const double s = p.step * 5;
    // Legs under a white kilt, gold sandals.
    Limb(cr, c.body, 44, 70, 42 - s, 92);
    Limb(cr, c.body, 56, 70, 58 + s, 92);
    for (int side : {-1, 1})
        CreatureParts::Foot(cr, 50 + side * (8 + s * side), 93, 7, 3.5, 0.0, kGold);
    Shapes::Polygon(cr, {{36, 56}, {64, 56}, {68 + s * 0.5, 80}, {32 + s * 0.5, 80}});
    Shapes::UseHorizontal(cr, Colour::Hex(0xFFFFF4), Colour::Hex(0xC8C4B0), 32, 68);
    Shapes::FillOutlined(cr, kInk, kLine);
    cairo_rectangle(cr, 36, 55, 28, 4);
    Outlined(cr, kGold);
    // Bare chest under a broad collar of gold and lapis rings.
    Shapes::RoundedRect(cr, 36, 30, 28, 28, 8);
    Outlined(cr, c.body);
    // The widest ring goes first and each smaller one covers its middle, leaving gold, lapis and
    // gold bands.
    for (int ring = 2; ring >= 0; --ring) {
        Shapes::Ellipse(cr, 50, 32, 14 + ring * 3, 6 + ring * 3);
        (ring % 2 ? kLapis : kGold).Use(cr);
        Shapes::FillOutlined(cr, kInk, 1.2);
    }
    // Raised arms win over an attack. The same lift goes to the arms and to the crook and flail,
    // so the hands and what they hold rise together.
    const double lift = p.arms_up ? 14 : p.attack ? 8 : 0;
    Limb(cr, c.body, 38, 36, 44, 50 - lift);
    Limb(cr, c.body, 62, 36, 56, 50 - lift);
    CrookAndFlail(cr, 50, 44, lift);
    // The golden face: kohl-rimmed eyes, the plaited beard.
    Nemes(cr, 50, 16);
    // The face is laid over the headcloth, which only frames it; the beard comes last, over face
    // and collar.
    Shapes::RoundedRect(cr, 41, 8, 18, 20, 7);
    Outlined(cr, Colour::Hex(0xF0C040));
    CreatureParts::Eyes(cr, 48, 15, 3.4, 8, p.look_x, p.look_y, Fierce(p.eyes));
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 60, 14);
    Shapes::Stroke(cr, kInk, 1.0);
    CreatureParts::Mouth(cr, 48, 23, 7, p.mouth, false);
    Shapes::RoundedRect(cr, 46, 27, 5, 9, 2);
    Outlined(cr, kLapis);
}

void SeaKing(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    FishTail(cr, c.accent, p.step);
    // Torso and the arm that holds the trident, raised to throw it.
    Shapes::RoundedRect(cr, 24, 26, 26, 40, 10);
    Shapes::UseHorizontal(cr, c.body.Shade(0.2), c.body.Shade(-0.25), 24, 50);
    Shapes::FillOutlined(cr, kInk, kLine);
    // One height drives the arm, hand and trident: the hand is at 22 in an attack and 36
    // otherwise. The butt stays at 96, so the shaft grows longer when raised, and the middle prong
    // then reaches -28.
    const double hand = p.attack ? 6 : 20;
    Limb(cr, c.body, 28, 34, 12, hand + 16);
    cairo_move_to(cr, 8, hand - 18);
    cairo_line_to(cr, 12, 96);
    Shapes::Stroke(cr, kInk, 4.5);
    cairo_move_to(cr, 8, hand - 18);
    cairo_line_to(cr, 12, 96);
    Shapes::Stroke(cr, kGold, 2.6);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 8 + i * 7, hand - 16);
        cairo_line_to(cr, 8 + i * 7.5, hand - 30 - (i == 0 ? 4 : 0));
    }
    // The crossbar joins the prongs' path, so a single stroke paints them all.
    cairo_move_to(cr, 1, hand - 16);
    cairo_line_to(cr, 15, hand - 16);
    Shapes::Stroke(cr, kGold, 2.6);
    // Drawn after the shaft, so the fist closes over it.
    CreatureParts::Hand(cr, 11, hand + 16, 4, c.body);
    Limb(cr, c.body, 46, 34, 54, 52 + 4 * p.step);
    // Head with a long white beard and a crown.
    Part(cr, c.body, 36, 16, 12);
    CreatureParts::Eyes(cr, 32, 13, 3.6, 8, p.look_x, p.look_y, Fierce(p.eyes));
    Shapes::Polygon(cr, {{24, 20}, {48, 20}, {42, 38 + 2 * p.step}, {36, 44 + 3 * p.step}, {28, 36}});
    Outlined(cr, Colour::Hex(0xF0F4F8));
    CreatureParts::Mouth(cr, 33, 23, 8, p.mouth, false);
    Crown(cr, 36, -4);
}

void Hag(cairo_t* cr, const Critter& c, const CritterPose& p)
{
    // The two ends of the broom move in opposite directions by sway, so it rocks about its middle.
    // The twigs repeat the handle's shift to stay attached.
    const double sway = 3 * p.step;
    // The broom: a long handle and a bundle of twigs behind her.
    cairo_move_to(cr, -30, 66 + sway);
    cairo_line_to(cr, 104, 74 - sway);
    Shapes::Stroke(cr, kInk, 6.0);
    cairo_move_to(cr, -30, 66 + sway);
    cairo_line_to(cr, 104, 74 - sway);
    Shapes::Stroke(cr, Colour::Hex(0x8A5A30), 3.8);
    Shapes::Polygon(cr, {{100, 70 - sway}, {140, 56 - sway * 2}, {146, 76}, {140, 94 + sway * 2}, {100, 80 - sway}});
    Shapes::UseHorizontal(cr, Colour::Hex(0xD8A848), Colour::Hex(0x8A6A28), 100, 146);
    Shapes::FillOutlined(cr, kInk, kLine);
    // A cloak streaming back in the wind.
    cairo_move_to(cr, 52, 30);
    cairo_curve_to(cr, 80, 28 + sway * 2, 96, 40 - sway * 2, 118, 34 + sway * 3);
    cairo_curve_to(cr, 104, 52, 88, 58, 62, 66);
    cairo_close_path(cr);
    Outlined(cr, Colour::Hex(0x5A2A6A));
    // Seated on the handle, her boots dangling.
    Shapes::Polygon(cr, {{38, 30}, {60, 30}, {68, 70}, {34, 70}});
    Shapes::UseHorizontal(cr, Colour::Hex(0x4A3A5A), Colour::Hex(0x2A1E36), 34, 68);
    Shapes::FillOutlined(cr, kInk, kLine);
    Limb(cr, Colour::Hex(0x3A2A4A), 58, 74, 48 + sway, 90);
    CreatureParts::Foot(cr, 44 + sway, 92, 8, 4, -0.3, kInk.Shade(0.15));
    // The height of the near hand: 8 with arms up, which wins over 12 for an attack, and 58 at
    // rest. Arm and hand share it and so cannot part.
    const double reach = p.arms_up ? 8 : p.attack ? 12 : 58;
    Limb(cr, Colour::Hex(0x3A2A4A), 42, 40, 22, reach);
    CreatureParts::Hand(cr, 22, reach, 4, c.body);
    // Green face, hooked nose, wild hair and the tall hat.
    cairo_move_to(cr, 54, 18);
    cairo_curve_to(cr, 70, 20 + sway, 74, 34, 66, 44);
    Shapes::Stroke(cr, Colour::Hex(0x9A9AA8), 4.0);
    Part(cr, c.body, 46, 24, 11);
    Shapes::Polygon(cr, {{38, 24}, {24, 32}, {38, 30}});
    Outlined(cr, c.body);
    Part(cr, c.body.Shade(-0.2), 40, 33, 1.8);
    CreatureParts::Eyes(cr, 43, 21, 3.4, 8, p.look_x, p.look_y, Fierce(p.eyes));
    CreatureParts::Mouth(cr, 43, 31, 7, p.mouth, false);
    Shapes::RoundedRect(cr, 28, 10, 38, 5, 2.5);
    Outlined(cr, Colour::Hex(0x2A1E36));
    // The base of the hat is fixed while its two tip points move by 4 and 6 times the step, so the
    // tip flops. The band follows, over the cone.
    Shapes::Polygon(cr, {{36, 11}, {60 + 4 * p.step, -22}, {68 + 6 * p.step, -14}, {58, 11}});
    Outlined(cr, Colour::Hex(0x2A1E36));
    cairo_rectangle(cr, 37, 7, 21, 4);
    c.accent.Use(cr);
    cairo_fill(cr);
}

void Trident(cairo_t* cr, const Critter&, const CritterPose& p)
{
    // Lying along the frame, points to the left; it glints as it flies.
    cairo_move_to(cr, 20, 50);
    cairo_line_to(cr, 150, 50);
    Shapes::Stroke(cr, kInk, 6.0);
    cairo_move_to(cr, 20, 50);
    cairo_line_to(cr, 150, 50);
    Shapes::Stroke(cr, kGold, 3.6);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 24, 50 + i * 12);
        cairo_line_to(cr, i == 0 ? -12 : -4, 50 + i * 12);
        Shapes::Stroke(cr, kInk, 5.0);
        cairo_move_to(cr, 24, 50 + i * 12);
        cairo_line_to(cr, i == 0 ? -12 : -4, 50 + i * 12);
        Shapes::Stroke(cr, kGold, 3.0);
        // The tips lie 6 beyond their prongs, at -18 for the middle and -10 for the others. The
        // decimal points keep the values double; a non-constant int would not be allowed in these
        // braces.
        Shapes::Polygon(cr, {{(i == 0 ? -12.0 : -4.0) - 6, 50.0 + i * 12}, {(i == 0 ? -12.0 : -4.0) + 2, 45.0 + i * 12},
                             {(i == 0 ? -12.0 : -4.0) + 2, 55.0 + i * 12}});
        Outlined(cr, kGold.Shade(0.3));
    }
    // The crossbar is drawn last to hide where the prongs and shaft begin.
    Shapes::RoundedRect(cr, 20, 36, 8, 28, 3);
    Outlined(cr, kGold);
    Shapes::Shine(cr, 60 + 40 * p.step, 48, 10, 2, 0.8);
}

void Burrow(cairo_t* cr, double w, double h, bool snow)
{
    const Colour soil = snow ? Colour::Hex(0xE8F2FC) : Colour::Hex(0x7A5230);
    // Two humps a strip, meeting the next strip at its ends.
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 32; ++i) {
        const double x = w * i / 32;
        // Two full cosine waves fit the width. Both ends lie at 0.55 h, which lets strips join
        // without a step, and the humps peak at 0.05 h at a quarter and three quarters of w.
        cairo_line_to(cr, x, h * 0.3 + h * 0.25 * std::cos(4 * 3.14159265358979323846 * x / w));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, soil.Shade(0.15), soil.Shade(-0.3), 0, h);
    Shapes::FillOutlined(cr, soil.Shade(-0.5), 1.2);
    for (int i = 0; i < 10; ++i) {
        // Pebbles stand in the middle of each tenth, so none crosses an end. The remainder cycles
        // through 0, 1 and 2, giving heights of 0.65, 0.75 and 0.85 h, the same on every drawing.
        const double x = w * (i + 0.5) / 10, y = h * (0.65 + 0.2 * ((i * 7) % 3) / 2.0);
        Shapes::Ellipse(cr, x, y, w / 60, h / 14);
        soil.Shade(i % 2 ? -0.35 : 0.25).Use(cr);
        cairo_fill(cr);
    }
}

} // namespace EnemyBodies
