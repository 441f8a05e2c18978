/*
 * Turns a picture's name into a small pick-up icon and paints it with cairo, centred in a circle
 * of radius r. A caller first asks Of for the icon, which scans the word table, then hands that
 * icon to Draw, which picks the painter and shrinks r to suit. Each painter builds its figure from
 * back to front, so the order of its steps decides what covers what. A painter that changes the
 * transform, clip or operator puts it back before returning, because they all share the caller's
 * cairo context.
 */
#include "BonusIcons.h"

#include <cairo.h>
#include <cmath>
#include <string>

#include "CreatureParts.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Outlines use the creatures' own ink, so icons and creatures match on screen.
const Colour kInk = CreatureParts::kInk;
const Colour kGold = Colour::Hex(0xFFC928);
const Colour kSilver = Colour::Hex(0xC8D4E6);
const Colour kRed = Colour::Hex(0xF03A4A);

using Icon = BonusIcons::Icon;

// Of takes the first row whose word occurs anywhere in the name, so a longer or more telling word
// must stand before a shorter one it contains: "mini_coin" before "coin". "coin2" stands before
// "mini_coin", so "mini_coin2" comes out silver, not small.
const struct {
    const char* word;
    Icon icon;
} kWords[] = {
    {"water_slot", Icon::Swim}, {"swim", Icon::Swim},
    // Crystals first: "almaz_rg" is no heart with a plus.
    {"almaz", Icon::Gem},      {"crystal", Icon::Gem},       {"gem", Icon::Gem},
    {"cd_", Icon::DoubleCoin}, {"double", Icon::DoubleCoin}, {"coin2", Icon::SilverCoin}, {"money2", Icon::SilverCoin},
    {"mini_coin", Icon::SmallCoin}, {"coin", Icon::Coin}, {"monet", Icon::Coin},        {"money", Icon::Coin},       {"_rg", Icon::HeartPlus},
    {"life", Icon::HeartPlus}, {"heart", Icon::Heart},       {"serd", Icon::Heart},       {"fly", Icon::Wings},
    {"boty", Icon::Boots},     {"acc", Icon::Boots},         {"imm", Icon::Shield},       {"magn", Icon::Magnet},
    {"krug", Icon::Ring},      {"ponchik", Icon::Doughnut},  {"balloon", Icon::Balloon},  {"meshok", Icon::Bag},
    {"bag", Icon::Bag},        {"orex", Icon::Nut},          {"star", Icon::Star},
};

// The heart beats once per cycle: its size factor is 1.85 at t 0 and 1, and 1.55 at t 0.5, so the
// last frame runs into the first.
void Heart(cairo_t* cr, double cx, double cy, double r, double t)
{
    const double s = r * (1.7 + 0.15 * std::cos(2 * kPi * t));
    Shapes::Heart(cr, cx, cy + r * 0.05, s);
    Shapes::UseVolume(cr, kRed, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.09);
    Shapes::Shine(cr, cx - r * 0.38, cy - r * 0.3, r * 0.22, r * 0.14, 0.8);
}

// An outlined plus: the stroke of both bars first, their fill over it.
void Plus(cairo_t* cr, double cx, double cy, double r, const Colour& c)
{
    // Both bars go into one path per pass. The fill of the second pass hides the inner half of the
    // wide stroke and the ink lines where the bars cross.
    for (int pass = 0; pass < 2; ++pass) {
        Shapes::RoundedRect(cr, cx - r, cy - r * 0.32, 2 * r, r * 0.64, r * 0.15);
        Shapes::RoundedRect(cr, cx - r * 0.32, cy - r, r * 0.64, 2 * r, r * 0.15);
        if (pass == 0) {
            Shapes::Stroke(cr, kInk, r * 0.3);
        } else {
            c.Use(cr);
            cairo_fill(cr);
        }
    }
}

// One wing is drawn twice, mirrored by scaling x with side. The rotation comes after the scale, so
// it is mirrored too and both tips rise together. The angle runs from -0.55 at t 0 to -0.05 at t
// 0.5; with y pointing down, a negative angle lifts the tip.
void Wings(cairo_t* cr, double cx, double cy, double r, double t)
{
    const double lift = 0.25 * std::cos(2 * kPi * t);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, side, 1);
        cairo_rotate(cr, -0.3 - lift);
        // Four feathers, 1.0, 0.84, 0.68 and 0.52 of r long, each lower than the last.
        for (int f = 0; f < 4; ++f) {
            const double len = r * (1.0 - 0.16 * f);
            Shapes::Ellipse(cr, len * 0.5, r * (-0.35 + 0.22 * f), len * 0.52, r * 0.16);
        }
        Shapes::UseHorizontal(cr, Colour::Hex(0xFFFFFF), Colour::Hex(0xBFD8F0), 0, r);
        Shapes::FillOutlined(cr, kInk, r * 0.06);
        cairo_restore(cr);
    }
}

void Boots(cairo_t* cr, double cx, double cy, double r, double t)
{
    // Only the boot slides, by a tenth of r over the cycle. The speed lines below are placed from
    // cx and stay put, so the boot seems to pull away from them.
    const double x = cx - r * 0.2 + r * 0.1 * t;
    cairo_move_to(cr, x - r * 0.35, cy - r * 0.75);
    cairo_line_to(cr, x + r * 0.2, cy - r * 0.75);
    cairo_line_to(cr, x + r * 0.25, cy + r * 0.1);
    cairo_curve_to(cr, x + r * 0.8, cy + r * 0.15, x + r * 0.95, cy + r * 0.35, x + r * 0.9, cy + r * 0.6);
    cairo_line_to(cr, x - r * 0.4, cy + r * 0.6);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, Colour::Hex(0xFF6A3A), Colour::Hex(0xC03A1A), cy - r, cy + r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    Shapes::RoundedRect(cr, x - r * 0.45, cy + r * 0.5, r * 1.4, r * 0.22, r * 0.1);
    Colour::Hex(0xFFFFFF).Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - r * 0.95, cy - r * 0.35 + i * r * 0.3);
        cairo_line_to(cr, cx - r * 0.6, cy - r * 0.35 + i * r * 0.3);
    }
    Shapes::Stroke(cr, Colour::Hex(0xFFFFFF, 0.9), r * 0.1);
}

void Shield(cairo_t* cr, double cx, double cy, double r, double t)
{
    // The outline goes from the top down the right side to the tip and back up the left as its
    // mirror image, so a change to one half needs the same change in the other. Only the star on
    // it moves with t.
    cairo_move_to(cr, cx, cy - r * 0.9);
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.65, cx + r * 0.8, cy - r * 0.7, cx + r * 0.8, cy - r * 0.7);
    cairo_curve_to(cr, cx + r * 0.85, cy + r * 0.2, cx + r * 0.4, cy + r * 0.7, cx, cy + r * 0.95);
    cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.7, cx - r * 0.85, cy + r * 0.2, cx - r * 0.8, cy - r * 0.7);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.7, cx - r * 0.5, cy - r * 0.65, cx, cy - r * 0.9);
    cairo_close_path(cr);
    Shapes::UseVolume(cr, Colour::Hex(0x4A8AF0), cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    Shapes::Star(cr, cx, cy, r * 0.42, r * 0.18, 5, t * 0.4);
    Shapes::UseVolume(cr, kGold, cx, cy, r * 0.42);
    Shapes::FillOutlined(cr, kInk, r * 0.05);
}

void Magnet(cairo_t* cr, double cx, double cy, double r, double t)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3 + 0.2 * t);
    // The arch must start on an empty path, or cairo_arc would join it to the old current point
    // with a line. The outer arch runs left to right over the top, and the inner one runs back
    // with cairo_arc_negative, which leaves a horseshoe open at the bottom.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -r * 0.1, r * 0.6, kPi, 2 * kPi);
    cairo_line_to(cr, r * 0.6, r * 0.75);
    cairo_line_to(cr, r * 0.22, r * 0.75);
    cairo_line_to(cr, r * 0.22, -r * 0.1);
    cairo_arc_negative(cr, 0, -r * 0.1, r * 0.22, 2 * kPi, kPi);
    cairo_line_to(cr, -r * 0.22, r * 0.75);
    cairo_line_to(cr, -r * 0.6, r * 0.75);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, Colour::Hex(0xFF5050), Colour::Hex(0xB01A2A), -r, r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    for (int side : {-1, 1}) {
        // The silver ends sit exactly on the legs: 0.38 is the leg's width, 0.6 - 0.22, and 0.45 +
        // 0.3 reaches the leg's end at 0.75.
        cairo_rectangle(cr, side > 0 ? r * 0.22 : -r * 0.6, r * 0.45, r * 0.38, r * 0.3);
        Shapes::UseHorizontal(cr, kSilver.Shade(0.3), kSilver.Shade(-0.2), -r, r);
        Shapes::FillOutlined(cr, kInk, r * 0.06);
    }
    cairo_restore(cr);
}

void Ring(cairo_t* cr, double cx, double cy, double r, double t)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // The inner circle runs the other way, so under cairo's default winding rule it cuts a hole.
    // Without the new sub-path a line would join the two circles.
    cairo_arc_negative(cr, cx, cy, r * 0.42, 2 * kPi, 0);
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill_preserve(cr);
    // The preserved ring path becomes the clip, so the red wedges can simply run from the centre
    // out to r. The restore drops the clip before the outlines, whose outer halves would otherwise
    // be cut off.
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        // Four wedges of 45 degrees stand 90 degrees apart. A full cycle turns them by 90 degrees,
        // so t 1 looks just like t 0.
        const double a = t * kPi / 2 + i * kPi / 2;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a, a + kPi / 4);
        cairo_close_path(cr);
    }
    kRed.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * kPi);
    Shapes::Stroke(cr, kInk, r * 0.08);
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * kPi);
    Shapes::Stroke(cr, kInk, r * 0.08);
    Shapes::Shine(cr, cx - r * 0.45, cy - r * 0.5, r * 0.2, r * 0.1, 0.7);
}

void Doughnut(cairo_t* cr, double cx, double cy, double r, double t)
{
    Shapes::Ellipse(cr, cx, cy, r * 0.9, r * 0.75);
    Shapes::UseVolume(cr, Colour::Hex(0xD89A5A), cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    Shapes::Blob(cr, cx, cy - r * 0.05, r * 0.8, r * 0.6, 0.06, 7, t * 2);
    Shapes::UseVolume(cr, Colour::Hex(0xFF7AB0), cx, cy, r * 0.8);
    cairo_fill(cr);
    static const uint32_t kSprinkles[] = {0xFFFFFF, 0x5AD0FF, 0xFFE040, 0x7AE05A};
    for (int i = 0; i < 10; ++i) {
        // Steps of 2.4 radians scatter the sprinkles without visible rows. Their distance
        // alternates between 0.45 and 0.6 of r, and the 0.75 flattens their circle to the icing's
        // proportions, which keeps them between hole and edge.
        const double a = i * 2.4 + t, d = r * (0.45 + 0.15 * (i % 2));
        cairo_move_to(cr, cx + d * std::cos(a), cy + d * 0.75 * std::sin(a));
        cairo_line_to(cr, cx + d * std::cos(a) + r * 0.1, cy + d * 0.75 * std::sin(a) + r * 0.04);
        Shapes::Stroke(cr, Colour::Hex(kSprinkles[i % 4]), r * 0.07);
    }
    Shapes::Ellipse(cr, cx, cy, r * 0.26, r * 0.18);
    Colour::Hex(0x000000).Use(cr);
    // CLEAR erases to transparent whatever the source colour is, including anything painted under
    // the doughnut earlier. The operator must go back to OVER, or the hole's outline and all later
    // drawing would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Shapes::Stroke(cr, kInk, r * 0.07);
}

void Balloon(cairo_t* cr, double cx, double cy, double r, double t)
{
    // The balloon and the top of its string share the sway while the string's lower end stays at
    // cx. The string is drawn first, so the balloon covers its upper end.
    const double sway = 0.08 * r * std::cos(2 * kPi * t);
    cairo_move_to(cr, cx + sway, cy + r * 0.55);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.75, cx + r * 0.2, cy + r * 0.85, cx, cy + r);
    Shapes::Stroke(cr, kInk, r * 0.05);
    Shapes::Ellipse(cr, cx + sway, cy - r * 0.15, r * 0.6, r * 0.72);
    Shapes::UseVolume(cr, kRed, cx + sway, cy - r * 0.15, r * 0.7);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    Shapes::Shine(cr, cx + sway - r * 0.22, cy - r * 0.45, r * 0.14, r * 0.2, 0.8);
}

// A picture numbered past the first ("meshok_0003") is the sack burst open.
bool IsOpenBag(const std::string& name)
{
    // Only digits after the last underscore count: "meshok_0003" gives 3 and is open,
    // "meshok_0001" gives 1 and is closed, as is a name without an underscore. The tests for empty
    // and for non-digits must come before std::stoi, which throws when it finds no number.
    const size_t cut = name.find_last_of('_');
    const std::string number = cut == std::string::npos ? std::string() : name.substr(cut + 1);
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos && std::stoi(number) > 1;
}

void Bag(cairo_t* cr, double cx, double cy, double r, double t, bool open)
{
    Shapes::Blob(cr, cx, cy + r * 0.2, r * 0.75, r * 0.65, 0.04, 4, t);
    Shapes::UseVolume(cr, Colour::Hex(0xC8925A), cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    if (open) {
        // The mouth gapes and the coins spill over its rim.
        Shapes::Ellipse(cr, cx, cy - r * 0.3, r * 0.55, r * 0.2);
        Colour::Hex(0x5A3A1E).Use(cr);
        Shapes::FillOutlined(cr, kInk, r * 0.07);
        // These coins pass kRest instead of t, so they stay face on while the sack itself moves.
        // The open sack ends here, without the tied neck and the coin on its front.
        BonusIcons::Coin(cr, cx - r * 0.25, cy - r * 0.5, r * 0.28, BonusIcons::kRest, false);
        BonusIcons::Coin(cr, cx + r * 0.2, cy - r * 0.62, r * 0.28, BonusIcons::kRest, false);
        return;
    }
    Shapes::Polygon(cr, {{cx - r * 0.3, cy - r * 0.45}, {cx - r * 0.45, cy - r * 0.85}, {cx + r * 0.45, cy - r * 0.85},
                         {cx + r * 0.3, cy - r * 0.45}});
    Colour::Hex(0xB07A48).Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    BonusIcons::Coin(cr, cx, cy + r * 0.25, r * 0.32, BonusIcons::kRest, false);
}

// The cap is drawn last and a little wider than the nut, so it hides the nut's top. Nothing here
// depends on t.
void Nut(cairo_t* cr, double cx, double cy, double r)
{
    Shapes::Ellipse(cr, cx, cy + r * 0.1, r * 0.6, r * 0.7);
    Shapes::UseVolume(cr, Colour::Hex(0xB8783A), cx, cy, r * 0.7);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    Shapes::Ellipse(cr, cx, cy - r * 0.45, r * 0.65, r * 0.3);
    Shapes::UseVolume(cr, Colour::Hex(0x7A4A22), cx, cy - r * 0.45, r * 0.65);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
}

void Star(cairo_t* cr, double cx, double cy, double r, double t)
{
    Shapes::Star(cr, cx, cy, r * 0.95, r * 0.42, 5, t * 0.3);
    Shapes::UseVolume(cr, kGold, cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    Shapes::Shine(cr, cx - r * 0.2, cy - r * 0.25, r * 0.18, r * 0.12, 0.8);
}

// The colour of a crystal from the letters after its word: r, g and b and
// their pairs ("almaz_rg" is yellow).
Colour GemColour(const std::string& name)
{
    // Each letter found after the first underscore raises its own channel: "rg" gives red 0.95,
    // green 0.85 and blue 0.25. A name with none of the three gets a light blue.
    const size_t at = name.find('_');
    const std::string tail = at == std::string::npos ? "" : name.substr(at + 1);
    const bool r = tail.find('r') != std::string::npos, g = tail.find('g') != std::string::npos,
               b = tail.find('b') != std::string::npos;
    if (!r && !g && !b)
        return Colour::Hex(0x5AD0FF);
    return Colour{r ? 0.95 : 0.2, g ? 0.85 : 0.2, b ? 0.95 : 0.25, 1.0};
}

// A cut crystal; its glint moves round with t.
void Gem(cairo_t* cr, double cx, double cy, double r, double t, const Colour& c)
{
    // Corners run clockwise from the upper left: two for the crown, the right girdle, the bottom
    // point and the left girdle. The facets reuse them, so they always meet the outline. The small
    // triangles beside the crown keep the base colour.
    const Point top[] = {{cx - r * 0.55, cy - r * 0.55}, {cx + r * 0.55, cy - r * 0.55}, {cx + r * 0.9, cy - r * 0.15},
                         {cx, cy + r * 0.9}, {cx - r * 0.9, cy - r * 0.15}};
    Shapes::Polygon(cr, {top[0], top[1], top[2], top[3], top[4]});
    c.Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    // Facets: a light crown, darker sides below.
    Shapes::Polygon(cr, {top[0], top[1], {cx + r * 0.3, cy - r * 0.15}, {cx - r * 0.3, cy - r * 0.15}});
    c.Shade(0.45).Use(cr);
    cairo_fill(cr);
    Shapes::Polygon(cr, {{cx - r * 0.3, cy - r * 0.15}, {cx + r * 0.3, cy - r * 0.15}, top[3]});
    c.Shade(0.15).Use(cr);
    cairo_fill(cr);
    Shapes::Polygon(cr, {top[4], {cx - r * 0.3, cy - r * 0.15}, top[3]});
    c.Shade(-0.25).Use(cr);
    cairo_fill(cr);
    Shapes::Polygon(cr, {top[2], {cx + r * 0.3, cy - r * 0.15}, top[3]});
    c.Shade(-0.4).Use(cr);
    cairo_fill(cr);
    // The facets have painted over the inner half of the outline, so it is stroked again.
    Shapes::Polygon(cr, {top[0], top[1], top[2], top[3], top[4]});
    Shapes::Stroke(cr, kInk, r * 0.07);
    const double a = 2 * kPi * t;
    Shapes::Star(cr, cx + r * 0.45 * std::cos(a), cy - r * 0.3 + r * 0.2 * std::sin(a), r * 0.3, r * 0.07, 4, 0);
    Colour::Hex(0xFFFFFF, 0.95).Use(cr);
    cairo_fill(cr);
}

void Gift(cairo_t* cr, double cx, double cy, double r, double t)
{
    Shapes::RoundedRect(cr, cx - r * 0.7, cy - r * 0.35, r * 1.4, r * 1.1, r * 0.12);
    Shapes::UseVolume(cr, Colour::Hex(0x5AB0F0), cx, cy, r);
    Shapes::FillOutlined(cr, kInk, r * 0.08);
    cairo_rectangle(cr, cx - r * 0.14, cy - r * 0.35, r * 0.28, r * 1.1);
    Colour::Hex(0xFFD23A).Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.05);
    // Each loop is centred its own half-width from cx, so the two meet in the middle. They rise by
    // 0.05 of r over the cycle.
    for (int side : {-1, 1}) {
        Shapes::Ellipse(cr, cx + side * r * 0.28, cy - r * (0.52 + 0.05 * t), r * 0.28, r * 0.16);
        Colour::Hex(0xFFD23A).Use(cr);
        Shapes::FillOutlined(cr, kInk, r * 0.06);
    }
}

// Swimming: a diving mask with its snorkel over the waves.
void Swim(cairo_t* cr, double cx, double cy, double r, double t)
{
    for (int band = 0; band < 2; ++band) {
        const double y = cy + r * (0.35 + 0.3 * band);
        cairo_move_to(cr, cx - r * 0.9, y);
        // Four equal curves of 0.45 r span -0.9 to 0.9. The control points lie about a third and
        // two thirds along each, one above and one below the line, so every piece is a full
        // ripple.
        for (int i = 1; i <= 4; ++i)
            cairo_curve_to(cr, cx - r * 0.9 + r * 0.45 * (i - 0.66), y - r * 0.16, cx - r * 0.9 + r * 0.45 * (i - 0.33),
                           y + r * 0.16, cx - r * 0.9 + r * 0.45 * i, y);
        Shapes::Stroke(cr, Colour::Hex(band ? 0x2A7AD8 : 0x6AC8F8), r * 0.14);
    }
    cairo_move_to(cr, cx + r * 0.55, cy + r * 0.1);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.75);
    cairo_line_to(cr, cx + r * 0.3, cy - r * (0.85 + 0.05 * t));
    Shapes::Stroke(cr, kInk, r * 0.2);
    // The same tube again in a narrower stroke, which leaves 0.04 r of ink showing on each side.
    // Both copies must stay alike.
    cairo_move_to(cr, cx + r * 0.55, cy + r * 0.1);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.75);
    cairo_line_to(cr, cx + r * 0.3, cy - r * (0.85 + 0.05 * t));
    Shapes::Stroke(cr, Colour::Hex(0xFF8A24), r * 0.12);
    Shapes::RoundedRect(cr, cx - r * 0.7, cy - r * 0.5, r * 1.2, r * 0.62, r * 0.25);
    Colour::Hex(0x3A4A5A).Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.07);
    for (int side : {-1, 1}) {
        // The lenses sit evenly about the mask's own middle, which is at cx - 0.1 r and not at cx.
        Shapes::RoundedRect(cr, cx - r * 0.1 + side * r * 0.27 - r * 0.23, cy - r * 0.42, r * 0.46, r * 0.46, r * 0.14);
        Shapes::UseVertical(cr, Colour::Hex(0xC8F0FF), Colour::Hex(0x58A8E8), cy - r * 0.42, cy + r * 0.04);
        Shapes::FillOutlined(cr, kInk, r * 0.05);
    }
    Shapes::Shine(cr, cx - r * 0.42, cy - r * 0.3, r * 0.1, r * 0.05, 0.8);
}

} // namespace

namespace BonusIcons {

Icon Of(const std::string& name)
{
    // The order of the table decides, not the place of the word in the name. A '2' anywhere turns
    // a plain coin silver, so "coin_02" is silver though it lacks "coin2"; small and double coins
    // are left alone. The search is case-sensitive and the words are lower case, so the name must
    // be too.
    for (const auto& w : kWords)
        if (name.find(w.word) != std::string::npos)
            // Coins numbered 2 are the silver ones, whatever their name.
            return w.icon == Icon::Coin && name.find('2') != std::string::npos ? Icon::SilverCoin : w.icon;
    return Icon::Gift;
}

// The width factor is 0.6 at t 0 and 1, 0.8 at t 0.25 and 1.0 at t 0.5, which is why kRest shows
// the coin face on.
void Coin(cairo_t* cr, double cx, double cy, double r, double t, bool silver)
{
    const Colour metal = silver ? kSilver : kGold;
    // Two frames show it half turned, then face on; never edge on.
    const double turn = 1.0 - 0.4 * std::pow(std::cos(kPi * t), 2.0);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, turn, 1.0);
    Shapes::Ellipse(cr, 0, 0, r, r);
    Shapes::UseVolume(cr, metal.Shade(-0.15), 0, 0, r);
    // The x scale would thin the outline at the coin's sides, so the width is divided by turn to
    // keep it at 0.09 r there.
    Shapes::FillOutlined(cr, kInk, r * 0.09 / turn);
    Shapes::Ellipse(cr, 0, 0, r * 0.74, r * 0.74);
    Shapes::UseVolume(cr, metal.Shade(0.1), r * 0.1, r * 0.1, r * 0.74);
    cairo_fill_preserve(cr);
    Shapes::Stroke(cr, metal.Shade(-0.4), r * 0.06);
    Shapes::Star(cr, 0, 0, r * 0.42, r * 0.18, 5, 0);
    metal.Shade(-0.25).Use(cr);
    cairo_fill(cr);
    // The shine is drawn outside the squeeze, so its place and width take turn by hand.
    cairo_restore(cr);
    // The shine travels across as the coin turns.
    Shapes::Shine(cr, cx - r * 0.35 * turn + r * 0.2 * t, cy - r * 0.4, r * 0.22 * turn, r * 0.16, 0.9);
}

// The name matters only to the bag, for open or closed, and to the gem, for its colour. The switch
// has no default: an icon added to the enum without a case here would draw nothing.
void Draw(cairo_t* cr, Icon icon, double cx, double cy, double r, double t, const std::string& name)
{
    switch (icon) {
    case Icon::Coin: Coin(cr, cx, cy, r * 0.85, t, false); break;
    case Icon::SmallCoin: Coin(cr, cx, cy, r * 0.6, t, false); break;
    case Icon::SilverCoin: Coin(cr, cx, cy, r * 0.85, t, true); break;
    case Icon::Heart: Heart(cr, cx, cy, r * 0.85, t); break;
    case Icon::HeartPlus:
        Heart(cr, cx - r * 0.1, cy, r * 0.75, t);
        Plus(cr, cx + r * 0.5, cy + r * 0.45, r * 0.32, Colour::Hex(0x5AD04A));
        break;
    case Icon::DoubleCoin:
        // The second coin overlaps the first, and both rest face on whatever t is.
        Coin(cr, cx - r * 0.25, cy - r * 0.1, r * 0.55, kRest, false);
        Coin(cr, cx + r * 0.25, cy + r * 0.15, r * 0.55, kRest, false);
        break;
    case Icon::Wings: Wings(cr, cx, cy, r * 0.9, t); break;
    case Icon::Boots: Boots(cr, cx, cy, r * 0.9, t); break;
    case Icon::Shield: Shield(cr, cx, cy, r * 0.9, t); break;
    case Icon::Magnet: Magnet(cr, cx, cy, r * 0.9, t); break;
    case Icon::Ring: Ring(cr, cx, cy, r * 0.95, t); break;
    case Icon::Doughnut: Doughnut(cr, cx, cy, r * 0.95, t); break;
    case Icon::Balloon: Balloon(cr, cx, cy, r * 0.95, t); break;
    case Icon::Bag: Bag(cr, cx, cy, r * 0.9, t, IsOpenBag(name)); break;
    case Icon::Nut: Nut(cr, cx, cy, r * 0.9); break;
    case Icon::Star: Star(cr, cx, cy, r * 0.9, t); break;
    case Icon::Gem: Gem(cr, cx, cy, r * 0.9, t, GemColour(name)); break;
    case Icon::Swim: Swim(cr, cx, cy, r * 0.9, t); break;
    case Icon::Gift: Gift(cr, cx, cy, r * 0.9, t); break;
    }
}

} // namespace BonusIcons
