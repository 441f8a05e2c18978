/*
 * Paints a piece of ground chosen by the job's name: post caps and sides, top strips and their
 * ends, bands, or a full block texture with rims. Paint runs its tests from the most particular to
 * the most general, and the first match ends the call, so their order matters. Colours come from
 * the WorldLook of the job's world, while material and cover follow words in the name before
 * falling back on the world. Scattered detail is drawn from job.seed.
 */
#include "GroundPainter.h"

#include <cairo.h>
#include <cmath>

#include "BlockPainter.h"
#include "GroundTexture.h"
#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kBlades = 44;

using Material = GroundTexture::Material;

// Earlier tests win, so a name that matches both "stone" and "post" gets grey stone. A plain
// "post" takes the world's second material, which sets it off from the ground in worlds where the
// two differ.
Material MaterialOf(const PaintJob& job)
{
    if (job.Has("stone") || job.Has("kamen") || job.Has("walls"))
        return Material::GreyStone;
    if (job.Has("wood") || job.Has("plank") || job.Has("bervno"))
        return Material::Wood;
    if (job.Has("pust") || job.Has("sand"))
        return Material::Sand;
    if (job.Has("post"))
        return GroundTexture::SecondOf(job.world);
    return GroundTexture::Of(job.world);
}

// What grows or lies on top of a world's ground.
enum class Cover { Grass, Sand, Snow, Moss, Ash };

// The name's "pust" beats the world. Forest, Halloween and Pirate have no case of their own and
// get grass through the default, as would a world added later.
Cover CoverOf(const PaintJob& job)
{
    if (job.Has("pust"))
        return Cover::Sand;
    switch (job.world) {
    case World::Winter: return Cover::Snow;
    case World::Underwater: return Cover::Moss;
    case World::Hell: return Cover::Ash;
    case World::Cave: return Cover::Moss;
    case World::Egypt: return Cover::Sand;
    default: return Cover::Grass;
    }
}

// Blades of grass with their roots in a dense band at the bottom; the top
// rows stay clear between them. Blade spacing divides the width so the
// strip repeats without a seam.
void Grass(cairo_t* cr, double w, double h, const Colour& top, const Colour& dark, double root, uint32_t seed)
{
    Noise n(seed);
    // The band overshoots the strip by 4 on both sides and below, so its rounded corners of radius
    // 3 fall outside and the visible ends are cut straight.
    Shapes::RoundedRect(cr, -4, root, w + 8, h - root + 4, 3);
    Shapes::UseVertical(cr, top, dark, root, h);
    cairo_fill(cr);
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < kBlades; ++i) {
            // A blade is placed at random within its own slot of w / kBlades. Its length is at
            // most root - 1, so no tip rises above y = 1: with h = 32 and root = 17.6 the tips lie
            // between y = 1 and about 10.1. The half width of 0.9 slots makes neighbouring roots
            // overlap.
            const double x = w * (i + n.Range(0, 1)) / kBlades, len = (root - 1) * n.Range(0.45, 1.0);
            const double lean = n.Range(-4, 4), half = w / kBlades * 0.9;
            // Blades are repeated one full width to the left and right, so one that leans over an
            // edge comes back in at the other and the strip still tiles.
            for (double dx : {-w, 0.0, w}) {
                const double bx = x + dx;
                cairo_move_to(cr, bx - half, root + 3);
                cairo_curve_to(cr, bx - half * 0.4, root - len * 0.5, bx + lean * 0.5, root - len * 0.8, bx + lean,
                               root - len);
                cairo_curve_to(cr, bx + half * 0.3, root - len * 0.5, bx + half * 0.6, root, bx + half, root + 3);
                cairo_close_path(cr);
            }
        }
        // A whole layer is filled at once. The second one is lighter and lies over the darker
        // first, which gives the grass depth.
        Shapes::UseVertical(cr, (layer ? top.Shade(0.25) : top.Shade(-0.15)), dark, 0, root + 3);
        cairo_fill(cr);
    }
}

// A layer of snow, opaque in every row, thickest between its lumps.
void Snow(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, 0, h);
    constexpr int kSteps = 64;
    constexpr double kLump = 64.0;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = w * i / kSteps;
        // The surface dips and rises once per 64 units: for h = 32 it is at y = 0.5 at x = 32 and
        // 96, and at y = 3.5 at x = 0 and 64. The strip's ends therefore meet at the same height
        // when its width is a multiple of 64.
        const double top = 0.5 + 3.0 * (1 - std::cos(2 * kPi * (x - 32.0) / kLump)) / 2.0 * h / 32.0;
        cairo_line_to(cr, x, top);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, Colour::Hex(0xFFFFFF), Colour::Hex(0xBBD4EC), 0, h);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = w * (i + 0.5) / 6;
        // The highlights sit in the middle of their sixths with a half width of w / 18, less than
        // the w / 12 available, so none is cut by an edge.
        Shapes::Ellipse(cr, x, h * 0.3, w / 18, h * 0.06);
    }
    Colour::Hex(0xFFFFFF, 0.8).Use(cr);
    cairo_fill(cr);
}

void SandDrift(cairo_t* cr, double w, double h, const WorldLook& look)
{
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 48; ++i) {
        const double x = w * i / 48;
        // Exactly three waves fit the width, so both ends are at 0.45 h and repeated strips join.
        // The crests reach 0.33 h and the troughs 0.57 h.
        cairo_line_to(cr, x, h * 0.45 + h * 0.12 * std::sin(2 * kPi * x / w * 3));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, look.top.Shade(0.2), look.top.Shade(-0.15), h * 0.3, h);
    cairo_fill(cr);
}

void Ash(cairo_t* cr, double w, double h, const WorldLook& look, uint32_t seed)
{
    Noise n(seed);
    Shapes::RoundedRect(cr, -4, h * 0.55, w + 8, h, 3);
    Shapes::UseVertical(cr, look.top, look.top_dark, h * 0.5, h);
    cairo_fill(cr);
    for (int i = 0; i < 10; ++i) {
        // The spikes stand on y = 0.62 h, below the band's top at 0.55 h, so no gap shows under
        // them. Their tips fall between 0.1 h and 0.3 h.
        const double x = w * (i + n.Range(0, 1)) / 10, half = w / 20, tall = h * n.Range(0.3, 0.5);
        Shapes::Polygon(cr, {{x - half, h * 0.62}, {x, h * 0.6 - tall}, {x + half, h * 0.62}});
    }
    look.top_dark.Use(cr);
    cairo_fill(cr);
}

// The world's cover over a w x h strip.
void DrawCover(cairo_t* cr, double w, double h, const PaintJob& job)
{
    const WorldLook& look = WorldLook::Of(job.world);
    switch (CoverOf(job)) {
    case Cover::Snow: Snow(cr, w, h); break;
    case Cover::Sand: SandDrift(cr, w, h, look); break;
    case Cover::Ash: Ash(cr, w, h, look, job.seed); break;
    // The root height also limits the blade length, so moss is simply short grass: at h = 32 its
    // blades reach at most 10.2 units, against 16.6 for grass with its root at 0.55 h.
    case Cover::Moss: Grass(cr, w, h, look.top, look.top_dark, h * 0.35, job.seed); break;
    case Cover::Grass:
        Grass(cr, w, h, look.top, look.top_dark, h * (job.world == World::Halloween ? 0.6 : 0.55), job.seed);
        break;
    }
}

void TopStrip(Canvas& canvas, const PaintJob& job)
{
    DrawCover(canvas.Cr(), canvas.W(), canvas.H(), job);
}

// The rounded end of a strip: a tuft fading out towards the open side.
void EndCap(Canvas& canvas, const PaintJob& job, bool left)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    // Swapping these two x positions mirrors the outline, so one path serves both ends. The closed
    // side is half the height tall, and the curve falls to the bottom at the open side.
    const double open = left ? 0 : w, closed = left ? w : 0;
    cairo_move_to(cr, closed, h * 0.5);
    cairo_curve_to(cr, (open + closed) / 2, h * 0.35, open, h * 0.7, open, h);
    cairo_line_to(cr, closed, h);
    cairo_close_path(cr);
    const bool snow = CoverOf(job) == Cover::Snow;
    Shapes::UseVertical(cr, snow ? Colour::Hex(0xFFFFFF) : look.top, snow ? Colour::Hex(0xBBD4EC) : look.top_dark,
                        h * 0.4, h);
    cairo_fill(cr);
}

// A strip of ground with a grassy top and a rough underside.
void Band(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    // The texture is filled on a canvas of its own and then used as the paint for the band's
    // outline, because Fill covers a whole canvas.
    Canvas texture(canvas.W(), canvas.H());
    GroundTexture::Fill(texture, MaterialOf(job), look, job.seed);
    cairo_move_to(cr, 0, h * 0.25);
    cairo_line_to(cr, w, h * 0.25);
    // The underside is traced from right to left to carry on from the top right corner. Four full
    // waves leave both ends at 0.82 h, so bands laid side by side join.
    for (int i = 16; i >= 0; --i) {
        const double x = w * i / 16;
        cairo_line_to(cr, x, h * 0.82 + h * 0.1 * std::sin(2 * kPi * x / w * 4));
    }
    cairo_close_path(cr);
    cairo_surface_t* surface = cairo_get_target(texture.Cr());
    cairo_set_source_surface(cr, surface, 0, 0);
    // The outline is kept after this fill because the shadow on the next lines is painted through
    // it again.
    cairo_fill_preserve(cr);
    Shapes::UseVertical(cr, Colour::Hex(0x000000, 0.0), Colour::Hex(0x000000, 0.35), h * 0.3, h);
    cairo_fill(cr);
    cairo_save(cr);
    // The cover is drawn for the full height and squashed to 0.45 of it. A grass root at 0.55 h
    // then lands at about 0.25 h, just where the ground begins.
    cairo_scale(cr, 1.0, 0.45);
    DrawCover(cr, w, h, job);
    cairo_restore(cr);
}

// A rim along the sides the name marks, for the pieces of a block.
void Trims(Canvas& canvas, const PaintJob& job)
{
    // The letters after the last "_128_" name the sides, so "x_128_UL" passes "UL" to Rim. A name
    // without the marker gets no rim.
    const size_t at = job.name.rfind("_128_");
    if (at != std::string::npos)
        BlockPainter::Rim(canvas, job.name.substr(at + 5), WorldLook::Of(job.world).ground_dark);
}

bool EndsWith(const std::string& text, const char* tail)
{
    const std::string t(tail);
    // The length is compared first because the subtraction is unsigned and would wrap round for a
    // text shorter than the tail.
    return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

// A post's capstone: a slab in the rim's colour, lit along its top and in
// shade along its underside, the same in every column so it stretches.
void PostCap(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const Colour rim = WorldLook::Of(job.world).ground_dark;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    rim.Shade(0.55).Stop(g, 0.0);
    rim.Shade(0.35).Stop(g, 0.25);
    rim.Shade(0.15).Stop(g, 0.7);
    rim.Shade(-0.45).Stop(g, 1.0);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so ours can be dropped before the fill.
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

// A post's side: the rim of the block pieces, lit on its outer edge; the
// right side is drawn mirrored and darker.
void PostSide(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const Colour rim = WorldLook::Of(job.world).ground_dark;
    Shapes::UseHorizontal(cr, rim.Shade(-0.2), rim.Shade(0.3), 0, w);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

} // namespace

void GroundPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    // Both post pieces must be caught before the rest, or they would reach the block texture at
    // the end through the "post" in their names.
    if (EndsWith(job.name, "_post_cap")) {
        PostCap(canvas, job);
        return;
    }
    if (EndsWith(job.name, "_post_side")) {
        PostSide(canvas, job);
        return;
    }
    const bool strip = job.Has("_up") || job.Has("grass");
    if (strip && (EndsWith(job.name, "_l") || EndsWith(job.name, "_r"))) {
        EndCap(canvas, job, EndsWith(job.name, "_l"));
        return;
    }
    if (strip) {
        TopStrip(canvas, job);
        return;
    }
    // Without the word "band", a job with alpha counts as one when it is at least twice as wide as
    // tall: 256 x 128 does, 256 x 129 does not.
    if (job.Has("band") || (job.alpha && job.height * 2 <= job.width)) {
        Band(canvas, job);
        return;
    }
    GroundTexture::Fill(canvas, MaterialOf(job), WorldLook::Of(job.world), job.seed);
    Trims(canvas, job);
}
