/*
 * Draws the pictures of the game's interface, from window pieces and panels to icons, bars, logos
 * and map marks. InterfacePainter::Paint tests the job's name against a chain of words and passes
 * the canvas to the first painter that fits, here or in a sibling such as ButtonPainter. The
 * painters take their measures from the canvas size, so one drawing serves several resolutions.
 * They share the canvas's one cairo context, so a painter that clips or scales it must save it
 * before and restore it after.
 */
#include "InterfacePainter.h"

#include <cairo.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "BonusIcons.h"
#include "BubblePainter.h"
#include "ButtonPainter.h"
#include "CreatureParts.h"
#include "EnemyPainter.h"
#include "HeroPainter.h"
#include "NineSlice.h"
#include "Noise.h"
#include "Shapes.h"
#include "platform/TextRasterizer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Colour kInk = CreatureParts::kInk;
const Colour kPanel = Colour::Hex(0x3A5A9A);
const Colour kGold = Colour::Hex(0xFFC928);
// The hint panel's face: its text is printed black.
const Colour kHintFace = Colour::Hex(0xFFF2CC);

// A framed panel: a light rim round a gradient face, soft shadow below.
void Frame(Canvas& canvas, double x, double y, double w, double h, double r, const Colour& face)
{
    cairo_t* cr = canvas.Cr();
    // The shadow takes the shape as a callback and the outline is then built again for the fill,
    // so both calls must keep the same rectangle.
    canvas.Shadow([&](cairo_t* c) { Shapes::RoundedRect(c, x, y, w, h, r); }, 0, r * 0.25, r * 0.6, 0.4);
    Shapes::RoundedRect(cr, x, y, w, h, r);
    Shapes::UseVertical(cr, Colour::Hex(0xFFE6A0), Colour::Hex(0xC88A30), y, y + h);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.5, r * 0.12));
    // The rim grows with the corner radius but keeps at least 3 units, and the inner corners
    // shrink by the same amount to stay parallel to the outer ones. With r = 20 the rim is 7 and
    // the inner radius 13; with r = 3 the inner radius would be 0 and is held at 1.
    const double rim = std::fmax(3.0, r * 0.35);
    Shapes::RoundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::fmax(1.0, r - rim));
    Shapes::UseVertical(cr, face.Shade(0.2), face.Shade(-0.25), y, y + h);
    Shapes::FillOutlined(cr, kInk.WithAlpha(0.6), std::fmax(1.0, r * 0.08));
}

void WindowPiece(Canvas& canvas, int column, int row)
{
    // The callback draws the complete window of w by h; the column and row say which of its pieces
    // this canvas is for. The pieces meet without seams only if the drawing depends on nothing but
    // w, h and edge.
    NineSlice::Paint(canvas, column, row, [&](cairo_t* cr, double w, double h, double edge) {
        Shapes::RoundedRect(cr, 1, 1, w - 2, h - 2, edge * 0.9);
        Shapes::UseVertical(cr, Colour::Hex(0xFFE6A0), Colour::Hex(0xFFE6A0), 0, h);
        Shapes::FillOutlined(cr, kInk, 2.0);
        cairo_rectangle(cr, edge, edge, w - 2 * edge, h - 2 * edge);
        kPanel.Use(cr);
        // Keeps the rectangle as the current path, so the stroke below can outline it.
        cairo_fill_preserve(cr);
        Shapes::Stroke(cr, Colour::Hex(0xC88A30), 2.0);
    });
}

void Star(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), r = std::fmin(w, h) * 0.46;
    // A name with "_d" gives the grey star, unless it also holds "_ed", which marks the filling
    // star of a meter and stays gold.
    const bool earned = !job.Has("_d") || job.Has("_ed");
    // The backing is a see-through star without shadow or shine, a little larger than the others:
    // its outer radius is r where theirs is 0.95 r.
    if (job.Has("back")) {
        Shapes::Star(cr, w / 2, h / 2, r, r * 0.45, 5, 0);
        Colour::Hex(0x000000, 0.35).Use(cr);
        Shapes::FillOutlined(cr, Colour::Hex(0xFFFFFF, 0.5), r * 0.05);
        return;
    }
    canvas.Shadow([&](cairo_t* c) { Shapes::Star(c, w / 2, h / 2, r * 0.95, r * 0.42, 5, 0); }, 0, r * 0.06,
                  r * 0.12, 0.4);
    Shapes::Star(cr, w / 2, h / 2, r * 0.95, r * 0.42, 5, 0);
    // The filling star of a meter is a paler gold than an earned one.
    const Colour gold = job.Has("_ed") ? kGold.Shade(0.3) : kGold;
    Shapes::UseVolume(cr, earned ? gold : Colour::Hex(0x8A8A9A), w / 2, h / 2, r);
    Shapes::FillOutlined(cr, kInk, r * 0.06);
    if (earned)
        Shapes::Shine(cr, w / 2 - r * 0.2, h / 2 - r * 0.28, r * 0.2, r * 0.12, 0.8);
}

void Badge(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), r = std::fmin(w, h) * 0.46;
    // "_dis" itself contains "_d", so it has to be ruled out or such names would be dimmed too.
    const bool dim = job.Has("_d") && !job.Has("_dis");
    Shapes::Ellipse(cr, w / 2, h / 2, r, r);
    Shapes::UseVertical(cr, Colour::Hex(0x5A7ACA), Colour::Hex(0x23366A), h / 2 - r, h / 2 + r);
    Shapes::FillOutlined(cr, Colour::Hex(0xFFE6A0), std::fmax(1.5, r * 0.1));
    // An animation looks its icon up by the stem its frames share, a single picture by its full
    // name. Likewise only an animation passes its phase; a still picture is drawn in the rest
    // position.
    const std::string& name = job.frames > 1 ? job.stem : job.name;
    BonusIcons::Draw(cr, BonusIcons::Of(name), w / 2, h / 2, r * 0.78, job.frames > 1 ? job.Phase() : BonusIcons::kRest,
                     name);
    // The veil goes over the finished badge, rim included, so a dimmed icon keeps its shape and
    // needs no colours of its own.
    if (dim) {
        Shapes::Ellipse(cr, w / 2, h / 2, r, r);
        Colour::Hex(0x202030, 0.55).Use(cr);
        cairo_fill(cr);
    }
}

// A heart slot of the display: a held heart is bright red; an empty slot
// is the same heart's outline, pale over a dark see-through grey, so a lost
// heart reads as lost over any backdrop.
void HudHeart(Canvas& canvas, bool held)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), r = std::fmin(w, h) * 0.46;
    const double cx = w / 2, cy = h / 2;
    Shapes::Heart(cr, cx, cy + r * 0.04, r * 1.5);
    if (held) {
        Shapes::UseVolume(cr, Colour::Hex(0xF0283C), cx, cy, r);
        Shapes::FillOutlined(cr, kInk, r * 0.1);
        Shapes::Shine(cr, cx - r * 0.36, cy - r * 0.3, r * 0.2, r * 0.13, 0.8);
        return;
    }
    Colour::Hex(0x24262E, 0.5).Use(cr);
    cairo_fill_preserve(cr);
    Shapes::Stroke(cr, Colour::Hex(0xC4C8D2), r * 0.12);
}

// The loading circle: a pale disc that the filled one covers sector by
// sector as start-up goes on; the percentage is printed over it.
void Loading(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), r = std::fmin(w, h) * 0.46;
    // Both discs have the same centre and radius, which lets the filled one cover the pale one
    // exactly; only the colours depend on "off".
    const bool on = !job.Has("off");
    Shapes::Ellipse(cr, w / 2, h / 2, r, r);
    if (on)
        Shapes::UseVertical(cr, Colour::Hex(0x6AC84A), Colour::Hex(0x2E8A2A), h / 2 - r, h / 2 + r);
    else
        Shapes::UseVertical(cr, Colour::Hex(0xE4E8F0), Colour::Hex(0xC0C8D4), h / 2 - r, h / 2 + r);
    Shapes::FillOutlined(cr, on ? Colour::Hex(0x1E5A1E) : Colour::Hex(0x8A94A4), r * 0.06);
    Shapes::Shine(cr, w / 2 - r * 0.35, h / 2 - r * 0.5, r * 0.35, r * 0.18, 0.35);
}

// The studio's emblem: pale hills under a moon on a dark panel, dark all
// along its lower half.
void Logo(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    // One outline serves the shadow, the fill and the clip, so the scenery ends exactly at the
    // panel's rounded edge.
    const auto panel = [&](cairo_t* c) { Shapes::RoundedRect(c, w * 0.03, h * 0.05, w * 0.94, h * 0.88, h * 0.14); };
    canvas.Shadow(panel, 0, h * 0.02, h * 0.05, 0.35);
    panel(cr);
    Shapes::UseVertical(cr, Colour::Hex(0x2E4A8A), Colour::Hex(0x101A34), h * 0.05, h * 0.93);
    Shapes::FillOutlined(cr, Colour::Hex(0x8AA0D0), h * 0.012);
    cairo_save(cr);
    panel(cr);
    cairo_clip(cr);
    Shapes::UseGlow(cr, Colour::Hex(0xE8F0FF, 0.6), w * 0.64, h * 0.3, h * 0.2);
    // Paints without a path, so the clip is what keeps the glow inside the panel.
    cairo_paint(cr);
    Shapes::Ellipse(cr, w * 0.64, h * 0.3, h * 0.08, h * 0.08);
    Colour::Hex(0xF4F6FF).Use(cr);
    cairo_fill(cr);
    // Three ridges from back to front, each lower and darker than the last and covering its foot.
    // Their mean heights are 0.42, 0.49 and 0.56 of the picture, and the wave count and offset
    // change with the layer so that the crests don't line up.
    for (int layer = 0; layer < 3; ++layer) {
        const double top = h * (0.42 + 0.07 * layer);
        cairo_move_to(cr, 0, h);
        // 33 points make the curve; the path then runs down to the bottom corners, where the clip
        // trims it.
        for (int i = 0; i <= 32; ++i) {
            const double x = w * i / 32;
            cairo_line_to(cr, x, top + h * 0.06 * std::sin(x / w * kPi * (3 + layer) + layer));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        Colour::Mix(Colour::Hex(0x5A70A8), Colour::Hex(0x141E3A), layer / 2.0).Use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The game's own emblem for the title: the hero's face on a banner
// between stars; the title's words come from the fonts.
// A word of the title's own lettering in the pack's font, drawn with its
// ink centred on a point: a thick dark rim under a face that runs from the
// top colour down to the bottom one.
class Word {
public:
    // Renders the text once, keeps only its alpha as a mask and notes the box of pixels that hold
    // ink. If rendering fails or gives an empty bitmap, the mask stays null, Width is 0 and Draw
    // does nothing. The size is cut to a whole number, so 44.8 renders at 44.
    Word(const char* text, double size)
    {
        TextRasterizer font(std::string{});
        TextRasterizer::Bitmap glyphs;
        if (!font.Render(text, static_cast<int>(size), 0, glyphs) || glyphs.width <= 0 || glyphs.height <= 0)
            return;
        mask_ = cairo_image_surface_create(CAIRO_FORMAT_A8, glyphs.width, glyphs.height);
        // Cairo asks for a flush before its pixels are written directly and for mark_dirty
        // afterwards; without the latter it may go on using old contents.
        cairo_surface_flush(mask_);
        unsigned char* data = cairo_image_surface_get_data(mask_);
        // Cairo may pad the rows of an A8 surface, so rows are stepped by the stride and not by
        // the width.
        const int stride = cairo_image_surface_get_stride(mask_);
        // The box starts inside out, with its near edges at the far side, so the first inked pixel
        // sets all four. The far edges are exclusive. Without any ink x1_ stays 0, below x0_,
        // which Width and Draw both take as empty.
        x0_ = glyphs.width;
        y0_ = glyphs.height;
        for (int y = 0; y < glyphs.height; ++y)
            for (int x = 0; x < glyphs.width; ++x) {
                // Fourth byte of a four-byte pixel, the alpha; the source rows are packed without
                // padding, unlike the mask's.
                const unsigned char a = glyphs.rgba[(static_cast<size_t>(y) * glyphs.width + x) * 4 + 3];
                data[y * stride + x] = a;
                if (a > 0) {
                    x0_ = std::min(x0_, x), x1_ = std::max(x1_, x + 1);
                    y0_ = std::min(y0_, y), y1_ = std::max(y1_, y + 1);
                }
            }
        cairo_surface_mark_dirty(mask_);
    }
    ~Word()
    {
        // The mask belongs to this object alone, which is why copying is deleted: a copy would
        // destroy the same surface twice.
        if (mask_)
            cairo_surface_destroy(mask_);
    }
    Word(const Word&) = delete;
    Word& operator=(const Word&) = delete;

    // The width of the ink alone. The rim that Draw adds reaches further on both sides, so a
    // layout must leave room for it.
    double Width() const { return std::max(0, x1_ - x0_); }

    void Draw(cairo_t* cr, double cx, double cy, double rim, const Colour& top, const Colour& bottom) const
    {
        if (!mask_ || x1_ <= x0_)
            return;
        // Places the bitmap so that the middle of its ink, not of the bitmap, falls on the point.
        // With ink from 2 to 42 and cx = 100, ox is 78 and the ink covers 80 to 120.
        const double ox = cx - (x0_ + x1_) / 2.0, oy = cy - (y0_ + y1_) / 2.0;
        constexpr int kRimSteps = 24;
        kInk.Use(cr);
        // The rim is the mask stamped in ink at 24 points of a circle, 15 degrees apart. The face
        // has to come after it, as the stamps also cover the middle of the letters.
        for (int i = 0; i < kRimSteps; ++i) {
            const double a = 2 * kPi * i / kRimSteps;
            cairo_mask_surface(cr, mask_, ox + rim * std::cos(a), oy + rim * std::sin(a));
        }
        // The gradient spans the ink box, so the letters show the full run of colour whatever
        // empty rows the bitmap has.
        Shapes::UseVertical(cr, top, bottom, oy + y0_, oy + y1_);
        cairo_mask_surface(cr, mask_, ox, oy);
    }

private:
    cairo_surface_t* mask_ = nullptr;
    int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
};

// The game's name: "STUPENDOUS" on a ribbon, and under it "TOBB" in big
// gold letters whose O is the hero's round face.
void GameLogo(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    // The lower curve repeats the upper one 0.26 of the height further down, which gives the
    // ribbon an even depth.
    const auto ribbon = [&](cairo_t* c) {
        cairo_move_to(c, w * 0.06, h * 0.14);
        cairo_curve_to(c, w * 0.35, h * 0.03, w * 0.65, h * 0.03, w * 0.94, h * 0.14);
        cairo_line_to(c, w * 0.94, h * 0.40);
        cairo_curve_to(c, w * 0.65, h * 0.29, w * 0.35, h * 0.29, w * 0.06, h * 0.40);
        cairo_close_path(c);
    };
    canvas.Shadow(ribbon, 0, h * 0.03, h * 0.05, 0.4);
    ribbon(cr);
    Shapes::UseVertical(cr, Colour::Hex(0xFF6A4A), Colour::Hex(0xB8302A), h * 0.04, h * 0.40);
    Shapes::FillOutlined(cr, Colour::Hex(0xFFE6A0), h * 0.02);
    for (int side : {-1, 1})
        BonusIcons::Draw(cr, BonusIcons::Icon::Star, w / 2 + side * w * 0.4, h * 0.25, h * 0.07, BonusIcons::kRest);
    Word("STUPENDOUS", h * 0.2).Draw(cr, w / 2, h * 0.235, h * 0.018, Colour::Hex(0xFFFBEA), Colour::Hex(0xFFD98A));

    // Sizes in the lower line follow from the height alone; the width only centres it, so a canvas
    // too narrow for its height would cut the letters off.
    const double size = h * 0.56, centre = h * 0.73, rim = size * 0.07;
    const double disc = size * 0.76, gap = size * 0.06;
    const Word t("T", size), bb("BB", size);
    // T, disc, BB and the two gaps are centred as one row. On a 400 by 200 canvas the disc is
    // 85.12 and a gap 6.72; if T were 60 wide and BB 130, the row would take 288.56, start at
    // 55.72 and put the disc's centre at x = 165.
    const double left = (w - (t.Width() + disc + bb.Width() + 2 * gap)) / 2;
    const Colour gold = Colour::Hex(0xFFE85A), amber = Colour::Hex(0xF08A1E);
    t.Draw(cr, left + t.Width() / 2, centre, rim, gold, amber);
    bb.Draw(cr, left + t.Width() + disc + 2 * gap + bb.Width() / 2, centre, rim, gold, amber);
    const double cx = left + t.Width() + gap + disc / 2, cy = centre - size * 0.01;
    Shapes::Ellipse(cr, cx, cy, disc / 2, disc / 2);
    Shapes::UseVertical(cr, Colour::Hex(0xCFEAFF), Colour::Hex(0x7AB0E8), cy - disc / 2, cy + disc / 2);
    cairo_fill_preserve(cr);
    // The ring is two strokes on one path: a wide one in ink, then a narrower gold one over its
    // middle. At size 112 they are 17.92 and 10.08 wide, leaving 3.92 of ink on either side of the
    // gold.
    cairo_set_line_width(cr, size * 0.16);
    kInk.Use(cr);
    cairo_stroke_preserve(cr);
    Shapes::UseVertical(cr, gold, amber, cy - disc / 2, cy + disc / 2);
    cairo_set_line_width(cr, size * 0.09);
    cairo_stroke(cr);
    cairo_save(cr);
    // The clip radius is the inner edge of the gold stroke, half of 0.09 of the size inward, so
    // the portrait can't paint over the gold.
    Shapes::Ellipse(cr, cx, cy, disc / 2 - size * 0.045, disc / 2 - size * 0.045);
    cairo_clip(cr);
    HeroPainter::PaintPortrait(canvas, cx, cy + disc * 0.14, disc * 0.9, false, 0.3);
    cairo_restore(cr);
}

// One of a strip of icons: the frame picks which.
void IconStrip(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), s = std::fmin(w, h);
    Shapes::Ellipse(cr, w / 2, h / 2, s * 0.46, s * 0.46);
    Shapes::UseVertical(cr, Colour::Hex(0xF6E8C0), Colour::Hex(0xC8A870), 0, h);
    Shapes::FillOutlined(cr, kInk, s * 0.04);
    cairo_save(cr);
    Shapes::Ellipse(cr, w / 2, h / 2, s * 0.42, s * 0.42);
    // Keeps the picture inside the disc's rim, and stays in force until the restore at the end of
    // the function.
    cairo_clip(cr);
    if (job.Has("pako")) {
        // Odd frames show the girl, and frames from 2 on turn the other way: 0 is the hero at 0.5,
        // 1 the girl at 0.5, 2 the hero at -0.5 and 3 the girl at -0.5.
        HeroPainter::PaintPortrait(canvas, w / 2, h * 0.62, s * 0.8, job.frame % 2 == 1, job.frame >= 2 ? -0.5 : 0.5);
    } else if (job.Has("boss")) {
        static const char* const kBosses[] = {"boss_mummy", "boss_spider", "hag_stand", "satana_smile"};
        // Works on a copy, posing as a still picture of one boss. Name and stem are both replaced
        // so that they agree, and the frame is reset because here it chose the boss, not a moment
        // of an animation.
        PaintJob boss = job;
        boss.name = boss.stem = kBosses[job.frame % 4];
        boss.frame = 0;
        boss.frames = 1;
        cairo_save(cr);
        // Shrinks the enemy's full-canvas drawing to 80 percent: it lands between 0.1 and 0.9 of
        // the width and between 0.12 and 0.92 of the height.
        cairo_translate(cr, w * 0.1, h * 0.12);
        cairo_scale(cr, 0.8, 0.8);
        EnemyPainter::Paint(canvas, boss);
        cairo_restore(cr);
    } else {
        static const BonusIcons::Icon kIcons[] = {BonusIcons::Icon::Coin, BonusIcons::Icon::Star,
                                                  BonusIcons::Icon::Heart, BonusIcons::Icon::Bag};
        const BonusIcons::Icon icon = job.Has("help") ? BonusIcons::Icon::Gift : kIcons[job.frame % 4];
        BonusIcons::Draw(cr, icon, w / 2, h / 2, s * 0.34, BonusIcons::kRest);
        static const char* const kHelp[] = {"up", "right", "left", "down"};
        // Help icons share the gift, so the arrow drawn over it is what tells their frames apart.
        if (job.Has("help"))
            ButtonPainter::Glyph(cr, kHelp[job.frame % 4], w / 2, h / 2, s * 0.3);
    }
    cairo_restore(cr);
}

// The display's bar reaches further left of its centre than right, as
// the boss bar's portrait stands far to the left of it at fifteen lives:
// drawn at the display's scale it spans 296 units to the left, 226 to the
// right.
constexpr double kGuiLineScale = 0.87890625;
// Measured on the display; Bar divides them by the scale to get picture units, about 336.8 and
// 257.1.
constexpr double kGuiLineLeft = 296.0, kGuiLineRight = 226.0;

void Bar(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const double r = std::fmin(w, h) / 2;
    double left = 1, right = w - 1;
    if (job.StartsWith("gui_line")) {
        // The limits apply only where the picture is wide enough. At a width of 800 the bar runs
        // from about 63.2 to 657.1; at 500 both ends fall outside and the one-unit margins hold
        // instead.
        left = std::fmax(left, w / 2 - kGuiLineLeft / kGuiLineScale);
        right = std::fmin(right, w / 2 + kGuiLineRight / kGuiLineScale);
    }
    Shapes::RoundedRect(cr, left, 1, right - left, h - 2, r);
    Shapes::UseVertical(cr, Colour::Hex(0x1E2A44, 0.85), Colour::Hex(0x3A4A74, 0.85), 0, h);
    Shapes::FillOutlined(cr, Colour::Hex(0xFFE6A0), std::fmax(1.0, r * 0.2));
    // The knob is drawn at the middle of the picture, over the finished bar.
    if (job.Has("slider")) {
        Shapes::Ellipse(cr, w / 2, h / 2, r * 0.9, r * 0.9);
        Shapes::UseVolume(cr, kGold, w / 2, h / 2, r);
        Shapes::FillOutlined(cr, kInk, r * 0.1);
    }
}

// The diamonds of the shop's rows, on a grid of columns by rows cells.
void Diamonds(cairo_t* cr, double w, double h, int columns, int rows)
{
    // Both loops include the last index, so diamonds also sit on the far edges. Half of each edge
    // diamond falls outside, and the other half completes its partner on the opposite side when
    // the picture is repeated.
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j <= rows; ++j)
            Shapes::Polygon(cr, {{w * i / columns, h * (j - 0.3) / rows}, {w * (i + 0.3) / columns, h * j / rows},
                                 {w * i / columns, h * (j + 0.3) / rows}, {w * (i - 0.3) / columns, h * j / rows}});
    Colour::Hex(0xFFFFFF, 0.08).Use(cr);
    cairo_fill(cr);
}

void Pattern(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    cairo_rectangle(cr, 0, 0, w, h);
    Colour::Hex(job.Has("2") ? 0x2E4A86 : 0x34528E).Use(cr);
    cairo_fill(cr);
    // Diamonds on a grid that divides the picture, so it repeats.
    Diamonds(cr, w, h, 4, 4);
}

// A row of the coins window, drawn whole under its words: the shop rows'
// patterned blue in a rounded bar with a light rim.
void RowBack(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), m = h * 0.05, r = h * 0.22;
    // The bar ends 1.6 m above the bottom but only m from the other sides, which leaves room for
    // the shadow below.
    const auto bar = [&](cairo_t* c) { Shapes::RoundedRect(c, m, m, w - 2 * m, h - 2.6 * m, r); };
    canvas.Shadow(bar, 0, m * 0.6, m * 1.2, 0.4);
    bar(cr);
    Shapes::UseVertical(cr, Colour::Hex(0x3E5E9E), Colour::Hex(0x23366A), m, h - m);
    cairo_fill(cr);
    cairo_save(cr);
    bar(cr);
    cairo_clip(cr);
    // The shop pattern's cells: a quarter of its height, twice as wide.
    const int rows = 4, columns = static_cast<int>(std::round(w / (h / 2)));
    // A row of 800 by 100 gets 16 columns, so its cells are 50 wide and 25 high. Rounding to whole
    // columns keeps the pattern even at both ends.
    Diamonds(cr, w, h, columns, rows);
    cairo_restore(cr);
    // The border is stroked after the restore: under the clip, the outer half of its width would
    // be cut away.
    bar(cr);
    Shapes::Stroke(cr, Colour::Hex(0xFFE6A0), std::fmax(2.0, m * 0.5));
}

// A level pip of the shop's upgrade rows: a heart ("h") or a drop ("k"),
// bright and shining when the level is reached ("1"), a dim hollow one
// when it is still to buy ("2").
void Pip(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), s = std::fmin(w, h);
    // Reads two characters without checking the length, so call this only for names that IsPip
    // accepts.
    const bool lit = job.name[1] == '1', heart = job.name[0] == 'h';
    const Colour colour = heart ? Colour::Hex(0xF0404E) : Colour::Hex(0x38B4F4);
    const auto shape = [&](cairo_t* c) {
        if (heart) {
            Shapes::Heart(c, w / 2, h * 0.52, s * 0.8);
            return;
        }
        cairo_new_sub_path(c);
        cairo_move_to(c, w / 2, h * 0.1);
        cairo_curve_to(c, w / 2 + s * 0.08, h * 0.3, w / 2 + s * 0.32, h * 0.45, w / 2 + s * 0.32, h * 0.62);
        // Angles grow towards positive y, which points down, so 0 to pi draws the round bottom
        // from right to left. It starts where the right-hand curve ends and stops where the
        // left-hand one begins.
        cairo_arc(c, w / 2, h * 0.62, s * 0.32, 0, kPi);
        cairo_curve_to(c, w / 2 - s * 0.32, h * 0.45, w / 2 - s * 0.08, h * 0.3, w / 2, h * 0.1);
        cairo_close_path(c);
    };
    if (lit) {
        Shapes::UseGlow(cr, colour.Shade(0.5).WithAlpha(0.5), w / 2, h / 2, s / 2);
        // Fills the whole canvas with the glow, so it must come before the shape or it would wash
        // over it.
        cairo_paint(cr);
        shape(cr);
        Shapes::UseVolume(cr, colour, w / 2, h / 2, s * 0.4);
        Shapes::FillOutlined(cr, kInk, s * 0.05);
        Shapes::Shine(cr, w / 2 - s * 0.12, h * 0.4, s * 0.1, s * 0.06, 0.85);
        return;
    }
    shape(cr);
    Colour::Hex(0x2A2E40, 0.55).Use(cr);
    Shapes::FillOutlined(cr, Colour::Hex(0x848AA0, 0.9), s * 0.04);
}

bool IsPip(const PaintJob& job)
{
    // Accepts exactly "h1", "h2", "k1" and "k2". The length test comes first and guards the
    // indexing, and an exact match keeps longer names that start with these letters out.
    return job.name.size() == 2 && (job.name[0] == 'h' || job.name[0] == 'k') && (job.name[1] == '1' || job.name[1] == '2');
}

void MapDot(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), r = std::fmin(w, h) * 0.45;
    // A glow is light only, without the disc or the ink outline.
    if (job.Has("glow")) {
        Shapes::UseGlow(cr, Colour::Hex(0xFFF0A0, 0.9), w / 2, h / 2, r);
        cairo_paint(cr);
        return;
    }
    Shapes::Ellipse(cr, w / 2, h / 2, r * 0.7, r * 0.7);
    Shapes::UseVolume(cr, job.Has("end") ? Colour::Hex(0xE85A4A) : Colour::Hex(0xFFF2D0), w / 2, h / 2, r * 0.7);
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, r * 0.15));
}

void Mask(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    // Clear up to 0.3 of the shorter side, then darkening to 70 percent black at 0.7 of the longer
    // side. Past the last stop a cairo gradient keeps its end colour, so the corners stay dark.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, std::fmin(w, h) * 0.3, w / 2, h / 2, std::fmax(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.7);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this only gives up the one made here.
    cairo_pattern_destroy(g);
}

bool IsButton(const PaintJob& job)
{
    return job.Has("btn") || job.Has("button");
}

} // namespace

// The first test that fits wins, so narrower words must stay ahead of the wider ones they contain:
// "game_logo" before "logo", "line_back" before "line", "score_ico" before "ico", "heart_full"
// before "heart". Put a new name above any shorter word found inside it. A name that fits nothing
// becomes a bar if it is at least four times as wide as high, and otherwise a blue framed panel.
void InterfacePainter::Paint(Canvas& canvas, const PaintJob& job)
{
    const double w = canvas.W(), h = canvas.H();
    int column = 0, row = 0;
    // PieceOf fills in column and row and also decides the match: a window name that it turns down
    // goes on through the tests below.
    if ((job.StartsWith("w_") || job.Has("window")) && NineSlice::PieceOf(job.name, column, row))
        WindowPiece(canvas, column, row);
    else if (job.StartsWith("text_panel"))
        BubblePainter::Paint(canvas, job);
    else if (IsPip(job))
        Pip(canvas, job);
    else if (job.Has("line_back"))
        RowBack(canvas);
    else if (job.Has("game_logo"))
        GameLogo(canvas);
    else if (job.Has("logo"))
        Logo(canvas);
    else if (job.Has("loading"))
        Loading(canvas, job);
    else if (IsButton(job))
        ButtonPainter::Paint(canvas, job);
    else if (job.Has("mask"))
        Mask(canvas);
    else if (job.Has("star"))
        Star(canvas, job);
    else if (job.Has("icos") || job.Has("boss") || job.Has("score_ico") || (job.StartsWith("help_") && job.frames > 1))
        IconStrip(canvas, job);
    else if (job.HasWord("arrow"))
        ButtonPainter::Glyph(canvas.Cr(), "right", w / 2, h / 2, std::fmin(w, h) * 0.48);
    else if (job.StartsWith("heart_full") || job.StartsWith("heart_empty"))
        HudHeart(canvas, job.StartsWith("heart_full"));
    else if (job.Has("ico") || job.Has("krug") || job.Has("coin") || job.Has("heart") || job.Has("slot"))
        Badge(canvas, job);
    else if (job.Has("map") || job.Has("dot") || job.Has("path") || job.Has("glow"))
        MapDot(canvas, job);
    else if (job.Has("pattern"))
        Pattern(canvas, job);
    else if (job.StartsWith("help_panel"))
        Frame(canvas, w * 0.03, h * 0.03, w * 0.94, h * 0.9, std::fmin(w, h) * 0.12, kHintFace);
    else if (job.Has("slider") || job.Has("line") || job.Has("scroll") || (w >= 4 * h))
        Bar(canvas, job);
    else
        Frame(canvas, w * 0.03, h * 0.03, w * 0.94, h * 0.9, std::fmin(w, h) * 0.12, kPanel);
}
