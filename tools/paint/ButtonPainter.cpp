/*
 * Paints a button face from what the job's name contains: parts of the name choose the base
 * colour, the pressed or disabled look and the white sign in the middle. Paint works from back to
 * front, with shadow, body, gloss and then sign, and one shape lambda supplies the body's outline
 * each time, so the layers agree. Glyph can also be called alone on a bare context: it finds the
 * kind through an ordered word table, appends a path for it, and Stroked turns that path into ink
 * and white.
 */
#include "ButtonPainter.h"

#include <cairo.h>
#include <cmath>

#include "BonusIcons.h"
#include "CreatureParts.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Colour kInk = CreatureParts::kInk;
const Colour kGlyph = Colour::Hex(0xFFFFFF);

// A new kind needs a row in kGlyphs and a case in Glyph. Without the case no path is added, yet
// Glyph would still return true.
enum class GlyphKind { None, Play, Pause, Menu, Left, Right, Up, Down, Back, Reload, Options, Shop, Buy, Exit, Trophy,
                       Podium, Medal, Heart, Gift, Level, Plus, Sound, Music };

// Searched from the top, and the first word found anywhere in the name wins, so a longer word must
// stand before a shorter one it contains. Without the sel_level row at the head, such a name would
// reach "level" and get a star. Likewise a name such as btn_back meets "back" before "btn_b" and
// gets the return arrow, not the down arrow.
const struct {
    const char* word;
    GlyphKind glyph;
} kGlyphs[] = {
    // A level's button shows its number, printed at run time.
    {"sel_level", GlyphKind::None},
    // The steering pads and the results' Next are named for the other
    // side: the left pad shows "button_right", Next is "button_left2".
    {"button_left", GlyphKind::Right}, {"button_right", GlyphKind::Left},
    {"play", GlyphKind::Play},       {"pause", GlyphKind::Pause},    {"menu", GlyphKind::Menu},
    {"left", GlyphKind::Left},       {"right", GlyphKind::Right},    {"back", GlyphKind::Back},
    {"btn_l", GlyphKind::Left},      {"btn_r", GlyphKind::Right},    {"up", GlyphKind::Up},
    {"btn_a", GlyphKind::Up},        {"btn_b", GlyphKind::Down},     {"down", GlyphKind::Down},
    {"reload", GlyphKind::Reload},   {"reset", GlyphKind::Reload},   {"restart", GlyphKind::Reload},
    {"option", GlyphKind::Options},  {"setting", GlyphKind::Options}, {"shop", GlyphKind::Shop},
    {"buy", GlyphKind::Buy},         {"coin", GlyphKind::Buy},       {"exit", GlyphKind::Exit},
    {"close", GlyphKind::Exit},      {"game_over", GlyphKind::Exit}, {"hiscore", GlyphKind::Trophy},
    {"score", GlyphKind::Trophy},
    {"lb", GlyphKind::Podium},       {"_ac", GlyphKind::Medal},      {"save", GlyphKind::Heart},
    {"bonus", GlyphKind::Gift},      {"level", GlyphKind::Level},
    {"plus", GlyphKind::Plus},       {"sound", GlyphKind::Sound},    {"music", GlyphKind::Music},
    {"btn_c", GlyphKind::Play},      {"btn_d", GlyphKind::Pause},
};

// Buttons the game prints a caption over: a glyph would sit under it.
const char* const kCaptioned[] = {"button_buy", "button_buy_d", "button_reset", "button_save_me"};

// Compares whole names, unlike GlyphOf: a name that merely begins with button_buy still gets its
// glyph.
bool Captioned(const std::string& name)
{
    for (const char* captioned : kCaptioned)
        if (name == captioned)
            return true;
    return false;
}

// A name with no listed word gives None, the same answer as a name whose row says None.
GlyphKind GlyphOf(const std::string& name)
{
    for (const auto& g : kGlyphs)
        if (name.find(g.word) != std::string::npos)
            return g.glyph;
    return GlyphKind::None;
}

// The points describe an arrow to the right, and y grows downwards, so a positive angle turns it
// clockwise: kPi / 2 points down. Restoring the context drops the rotation but keeps the path,
// which is not part of cairo's saved state, so the caller can fill it afterwards.
void Arrow(cairo_t* cr, double cx, double cy, double r, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    Shapes::Polygon(cr, {{r * 0.7, 0}, {-r * 0.1, -r * 0.65}, {-r * 0.1, -r * 0.28}, {-r * 0.7, -r * 0.28},
                         {-r * 0.7, r * 0.28}, {-r * 0.1, r * 0.28}, {-r * 0.1, r * 0.65}});
    cairo_restore(cr);
}

void Gear(cairo_t* cr, double cx, double cy, double r)
{
    std::vector<Point> p;
    for (int i = 0; i < 32; ++i) {
        // i / 2 pairs the points: 0 and 1 lie on the outer radius, 2 and 3 on the inner, 4 and 5
        // on the outer again. The 32 points so make 8 flat-topped teeth.
        const double a = 2 * kPi * i / 32, rr = (i / 2) % 2 ? r * 0.62 : r * 0.85;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    Shapes::Polygon(cr, p);
    // A fresh sub-path keeps cairo from drawing a line from the teeth to the start of the hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.28, 2 * kPi, 0);
}

// Goes once round the cup, clockwise from the upper left rim, with the left side mirroring the
// right about cx.
void Trophy(cairo_t* cr, double cx, double cy, double r)
{
    cairo_move_to(cr, cx - r * 0.55, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.7);
    cairo_curve_to(cr, cx + r * 0.55, cy, cx + r * 0.2, cy + r * 0.15, cx + r * 0.1, cy + r * 0.25);
    cairo_line_to(cr, cx + r * 0.1, cy + r * 0.45);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.5);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.7);
    cairo_line_to(cr, cx - r * 0.4, cy + r * 0.7);
    cairo_line_to(cr, cx - r * 0.4, cy + r * 0.5);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.45);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.25);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.15, cx - r * 0.55, cy, cx - r * 0.55, cy - r * 0.7);
    cairo_close_path(cr);
}

// Strokes first and fills after, so the white covers the inner half of the line and any lines
// where parts overlap. With r = 30 the line is 3.6 wide and 1.8 of it stays visible outside the
// shape. The stroke must preserve the path, as the fill still needs it.
void Stroked(cairo_t* cr, double r)
{
    cairo_set_line_width(cr, r * 0.12);
    kInk.WithAlpha(0.5).Use(cr);
    cairo_stroke_preserve(cr);
    kGlyph.Use(cr);
    cairo_fill(cr);
}


} // namespace

// Most cases only append to the current path and break, leaving the painting to Stroked at the
// end. The path should be empty on entry: Trophy, for one, begins with a plain move_to, so
// anything left over would be filled along with it.
bool ButtonPainter::Glyph(cairo_t* cr, const std::string& name, double cx, double cy, double r)
{
    switch (GlyphOf(name)) {
    case GlyphKind::None: return false;
    // The triangle reaches 0.6 r to the right but 0.4 r to the left, which puts its centre of
    // gravity close to cx.
    case GlyphKind::Play: Shapes::Polygon(cr, {{cx - r * 0.4, cy - r * 0.6}, {cx + r * 0.6, cy}, {cx - r * 0.4, cy + r * 0.6}}); break;
    case GlyphKind::Pause:
        Shapes::RoundedRect(cr, cx - r * 0.5, cy - r * 0.6, r * 0.35, r * 1.2, r * 0.08);
        Shapes::RoundedRect(cr, cx + r * 0.15, cy - r * 0.6, r * 0.35, r * 1.2, r * 0.08);
        break;
    case GlyphKind::Menu:
        // Bars 0.24 r high at a spacing of 0.4 r leave gaps of 0.16 r.
        for (int i = -1; i <= 1; ++i)
            Shapes::RoundedRect(cr, cx - r * 0.6, cy + i * r * 0.4 - r * 0.12, r * 1.2, r * 0.24, r * 0.1);
        break;
    case GlyphKind::Left: Arrow(cr, cx, cy, r, kPi); break;
    case GlyphKind::Right: Arrow(cr, cx, cy, r, 0); break;
    case GlyphKind::Up: Arrow(cr, cx, cy, r, -kPi / 2); break;
    case GlyphKind::Down: Arrow(cr, cx, cy, r, kPi / 2); break;
    case GlyphKind::Back:
        // A return arrow: a half ring on the right, its head pointing left.
        cairo_new_sub_path(cr);
        // The outer arc runs down the right side and the inner one runs back up, giving a band
        // 0.26 r thick. cairo joins the two arcs at the bottom and close_path joins them at the
        // top.
        cairo_arc(cr, cx + r * 0.1, cy + r * 0.15, r * 0.5, -kPi / 2, kPi / 2);
        cairo_arc_negative(cr, cx + r * 0.1, cy + r * 0.15, r * 0.24, kPi / 2, -kPi / 2);
        cairo_close_path(cr);
        // The band's upper end spans cy - 0.35 r to cy - 0.09 r. The head's tip is level with its
        // middle, cy - 0.22 r, and its base stands at the band's end.
        Shapes::Polygon(cr, {{cx - r * 0.55, cy - r * 0.22}, {cx + r * 0.1, cy - r * 0.7}, {cx + r * 0.1, cy + r * 0.26}});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    case GlyphKind::Reload:
        cairo_new_sub_path(cr);
        // Sweeps from -54 to 252 degrees, 306 in all. The open 54 degrees lie around the top, and
        // the arrowhead covers the end where the sweep starts.
        cairo_arc(cr, cx, cy, r * 0.6, -kPi * 0.3, kPi * 1.4);
        cairo_arc_negative(cr, cx, cy, r * 0.34, kPi * 1.4, -kPi * 0.3);
        cairo_close_path(cr);
        Shapes::Polygon(cr, {{cx + r * 0.2, cy - r * 0.85}, {cx + r * 0.75, cy - r * 0.55}, {cx + r * 0.25, cy - r * 0.2}});
        break;
    // Even-odd leaves the hole empty whichever way its circle runs.
    case GlyphKind::Options: Gear(cr, cx, cy, r); cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD); break;
    case GlyphKind::Shop:
        Shapes::Polygon(cr, {{cx - r * 0.7, cy - r * 0.45}, {cx + r * 0.7, cy - r * 0.45}, {cx + r * 0.5, cy + r * 0.3},
                             {cx - r * 0.5, cy + r * 0.3}});
        Shapes::Ellipse(cr, cx - r * 0.35, cy + r * 0.6, r * 0.15, r * 0.15);
        Shapes::Ellipse(cr, cx + r * 0.35, cy + r * 0.6, r * 0.15, r * 0.15);
        break;
    // The coin is painted by BonusIcons, so this case returns before Stroked, as Gift does.
    case GlyphKind::Buy: BonusIcons::Coin(cr, cx, cy, r * 0.7, BonusIcons::kRest, false); return true;
    case GlyphKind::Exit:
        for (double a : {kPi / 4, -kPi / 4}) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            Shapes::RoundedRect(cr, -r * 0.7, -r * 0.14, r * 1.4, r * 0.28, r * 0.1);
            cairo_restore(cr);
        }
        break;
    case GlyphKind::Trophy: Trophy(cr, cx, cy, r); break;
    case GlyphKind::Podium:
        // The three blocks differ in height but share a foot at cy + 0.6 r: -0.1 + 0.7, -0.6 + 1.2
        // and 0.1 + 0.5. Changing a top means changing its height as well.
        Shapes::RoundedRect(cr, cx - r * 0.7, cy - r * 0.1, r * 0.42, r * 0.7, r * 0.05);
        Shapes::RoundedRect(cr, cx - r * 0.21, cy - r * 0.6, r * 0.42, r * 1.2, r * 0.05);
        Shapes::RoundedRect(cr, cx + r * 0.28, cy + r * 0.1, r * 0.42, r * 0.5, r * 0.05);
        break;
    case GlyphKind::Medal: Shapes::Star(cr, cx, cy, r * 0.7, r * 0.3, 5, 0); break;
    case GlyphKind::Heart: Shapes::Heart(cr, cx, cy, r * 1.3); break;
    case GlyphKind::Gift: BonusIcons::Draw(cr, BonusIcons::Icon::Gift, cx, cy, r * 0.9, BonusIcons::kRest); return true;
    case GlyphKind::Level: Shapes::Star(cr, cx, cy, r * 0.55, r * 0.24, 5, 0); break;
    case GlyphKind::Plus:
        Shapes::RoundedRect(cr, cx - r * 0.6, cy - r * 0.15, r * 1.2, r * 0.3, r * 0.1);
        Shapes::RoundedRect(cr, cx - r * 0.15, cy - r * 0.6, r * 0.3, r * 1.2, r * 0.1);
        // The bars cross in the middle, and even-odd would leave a hole there.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    case GlyphKind::Sound:
        Shapes::Polygon(cr, {{cx - r * 0.6, cy - r * 0.2}, {cx - r * 0.3, cy - r * 0.2}, {cx + r * 0.1, cy - r * 0.6},
                             {cx + r * 0.1, cy + r * 0.6}, {cx - r * 0.3, cy + r * 0.2}, {cx - r * 0.6, cy + r * 0.2}});
        break;
    case GlyphKind::Music:
        Shapes::Ellipse(cr, cx - r * 0.3, cy + r * 0.45, r * 0.25, r * 0.2);
        // The stem ends at cy + 0.45 r, the height of the note head's centre, and overlaps the
        // head's right edge so that they fill as one.
        cairo_rectangle(cr, cx - r * 0.1, cy - r * 0.6, r * 0.14, r * 1.05);
        Shapes::Polygon(cr, {{cx - r * 0.1, cy - r * 0.6}, {cx + r * 0.5, cy - r * 0.4}, {cx + r * 0.5, cy - r * 0.15},
                             {cx - r * 0.1, cy - r * 0.35}});
        break;
    }
    Stroked(cr, r);
    // The fill rule stays in the context, so the gear's even-odd would otherwise carry over into
    // whatever the caller fills next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return true;
}

namespace {

// The map draws a level button's shadow picture tinted dark and set lower
// than the button by kShadowDrop of its 208: a soft oval at the top of the
// picture, so that it lies just under the button's foot as its shadow on
// the ground and never shows as a second button.
void GroundShadow(Canvas& canvas)
{
    constexpr double kShadowDrop = 62.0 / 208.0;
    const double w = canvas.W(), h = canvas.H();
    cairo_t* cr = canvas.Cr();
    // In a picture 208 high the centre falls at 146. With the drop of 62 added it comes to 208,
    // level with the button picture's lower edge.
    const double cy = h * (1.0 - kShadowDrop);
    cairo_save(cr);
    cairo_translate(cr, w / 2, cy);
    // Moving before scaling keeps the centre where it is and flattens only the glow. Both must
    // come before the source is set, because cairo ties a pattern to the transform in force at
    // that moment.
    cairo_scale(cr, 1.0, 0.22);
    Shapes::UseGlow(cr, Colour::Hex(0xFFFFFF, 0.8), 0, 0, w * 0.4);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

void ButtonPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    // Must come before the general "white" test below, which would otherwise paint a pale button.
    if (job.Has("sel_level_white")) {
        GroundShadow(canvas);
        return;
    }
    cairo_t* cr = canvas.Cr();
    // A stored-bonus back is drawn about a point near the screen's left
    // edge: its body is the picture's right part, a tab that starts at the edge.
    const double x0 = job.Has("button_bonus") ? canvas.W() * 0.4 : 0.0;
    const double w = canvas.W() - x0, h = canvas.H();
    // "_d" counts only at the end of the name, so button_down is not taken for disabled. The
    // length test also keeps size() - 2 from wrapping round on a very short name.
    const bool disabled = job.Has("_dis") || job.Has("off") || (job.name.size() > 2 && job.name.substr(job.name.size() - 2) == "_d");
    const bool pressed = job.Has("_on") || job.Has("glow");
    const bool wide = x0 > 0.0 || w >= 1.6 * h;
    const double m = std::fmin(w, h) * 0.08;
    // The colour tests run from weak to strong and the last match wins: a shop button that is also
    // disabled goes from green to orange and ends grey. A new test's place in this order decides
    // what it overrides.
    Colour base = Colour::Hex(job.Has("btn_") ? 0x4A90E8 : 0x5AC04A);
    if (job.Has("exit") || job.Has("save") || job.Has("game_over"))
        base = Colour::Hex(0xE85A4A);
    if (job.Has("shop") || job.Has("buy") || job.Has("bonus"))
        base = Colour::Hex(0xF0A830);
    // The results' Next is blue, apart from the green steering pads.
    if (job.Has("left2"))
        base = Colour::Hex(0x4A90E8);
    if (disabled)
        base = Colour::Hex(0x9A9AA6);
    if (job.Has("white"))
        base = Colour::Hex(0xF4F4F8);
    // Both forms span from m to h - 1.6 m, for h = 100 and m = 8 from 8 to 87.2. The extra room
    // below is for the shadow, which is shifted down by 0.6 m. It draws to the context passed in,
    // since Shadow uses one of its own.
    const auto shape = [&](cairo_t* c) {
        if (wide)
            Shapes::RoundedRect(c, x0 + m, m, w - 2 * m, h - 2.6 * m, (h - 2.6 * m) / 2);
        else
            Shapes::Ellipse(c, x0 + w / 2, h / 2 - m * 0.3, w / 2 - m, h / 2 - m * 1.3);
    };
    canvas.Shadow(shape, 0, m * 0.6, m * 1.2, 0.45);
    shape(cr);
    Shapes::UseVertical(cr, base.Shade(pressed ? 0.1 : 0.35), base.Shade(-0.3), m, h - m);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.5, m * 0.5));
    // A glossy upper half.
    cairo_save(cr);
    // Clipping to the body trims the gloss, whose ellipse starts above it: at h = 100 and m = 8 it
    // spans about 4.6 to 41.6, while the body begins at 8. The restore below lifts the clip again.
    shape(cr);
    cairo_clip(cr);
    Shapes::Ellipse(cr, x0 + w / 2, m + (h - 2 * m) * 0.18, (w - 2 * m) * 0.42, (h - 2 * m) * 0.22);
    Shapes::UseVertical(cr, Colour::Hex(0xFFFFFF, 0.6), Colour::Hex(0xFFFFFF, 0.05), m, h / 2);
    cairo_fill(cr);
    cairo_restore(cr);
    // A stored-bonus back shows the bonus's icon and count over it, no glyph.
    if (!Captioned(job.name) && x0 == 0.0)
        Glyph(cr, job.name, x0 + w / 2, h / 2 - m * 0.3, std::fmin(w, h) * 0.3);
}
