/*
 * Draws the landscapes behind the map pages, along with single snowy firs and a shaft of light,
 * each chosen by the job's exact name. Paint makes one Noise from the job's seed and passes it
 * down, so every number taken from it shifts the ones after it: adding, dropping or moving a
 * random step changes the rest of that picture. Scenes are painted from back to front on one
 * shared cairo context, and pieces that should grow out of the ground are drawn before the land
 * that hides their feet. Bands that repeat sideways send whatever may cross an edge through
 * Wrapped or Spread. The context's source, line cap and line join outlive the helper that set
 * them, so the order of calls matters for colours too.
 */
#include "MapPagePainter.h"

#include <cairo.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Noise.h"
#include "Shapes.h"
#include "Skylines.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
using Profile = Skylines::Profile;

Colour C(uint32_t rgb, double alpha = 1.0)
{
    return Colour::Hex(rgb, alpha);
}

// Draws f at x and a width to either side, so a piece cut by one edge comes
// in at the other and the band repeats without a seam.
void Wrapped(double w, double x, const std::function<void(double)>& f)
{
    // f runs three times for one piece, so anything it takes from a shared Noise would differ
    // between the copies and show at the seam.
    for (double dx : {-w, 0.0, w})
        f(x + dx);
}

// One of the pieces Spread places: its place in the row, and noise of its
// own, which starts alike for each of its wrapped copies so they match.
struct Item {
    // The same for all three copies of a piece. Colours and kinds are picked by it, as a counter
    // kept inside the callback would run three times too fast.
    int index;
    Noise noise;
};

// count places round the width, each nudged by the noise, with a size
// factor of 0.75 to 1.25.
void Spread(double w, int count, Noise& n, const std::function<void(double x, double size, Item& item)>& f)
{
    for (int i = 0; i < count; ++i) {
        // Each piece keeps to the middle 70% of its own cell, so neighbours stay at least 0.3 of a
        // cell apart. With w = 512 and count = 4 the cells are 128 wide, and piece 1 lands between
        // 147.2 and 236.8.
        const double x = w * (i + n.Range(0.15, 0.85)) / count, size = n.Range(0.75, 1.25);
        // Taken once per piece and outside Wrapped, whether or not f uses it, so what Spread
        // itself takes from n does not depend on f.
        const uint32_t seed = static_cast<uint32_t>(n.Next() * 4294967295.0);
        Wrapped(w, x, [&](double at) {
            // Built inside the callback on purpose: one Item shared by the copies would let the
            // second go on where the first left its noise.
            Item item{i, Noise(seed)};
            f(at, size, item);
        });
    }
}

// Paints the ground under the profile with opaque colours, hiding what was drawn there before.
// Callers plant trees, stones and houses first, with their feet a little under the crest, to make
// them stand in the ground instead of on a line.
void Land(cairo_t* cr, double w, double h, const Profile& top, const Colour& upper, const Colour& lower, double from)
{
    Skylines::Ridge(cr, w, h, top);
    Shapes::UseVertical(cr, upper, lower, from, h);
    cairo_fill(cr);
}

void OutlinedLand(cairo_t* cr, double w, double h, const Profile& top, const Colour& upper, const Colour& lower,
                  double from, const Colour& line)
{
    Land(cr, w, h, top, upper, lower, from);
    // Only the crest is outlined: a line down the picture's sides would show
    // as a seam where the band repeats.
    constexpr int kSteps = 128;
    // The line runs from -1 to w + 1, so both of its ends lie outside the picture. The profile
    // therefore has to give heights beyond the width as well.
    cairo_move_to(cr, -1, top(-1));
    for (int i = 1; i <= kSteps; ++i)
        cairo_line_to(cr, w * i / kSteps + 1, top(w * i / kSteps + 1));
    Shapes::Stroke(cr, line, 1.5);
}

// Leaves its own glow as the context's source, so a colour set before this call has to be set
// again before the next fill.
void Glow(cairo_t* cr, const Colour& c, double x, double y, double r)
{
    Shapes::UseGlow(cr, c, x, y, r);
    Shapes::Ellipse(cr, x, y, r, r);
    cairo_fill(cr);
}

// cairo_fill also clears the path, so a shape needed twice has to be built twice.
void Fill(cairo_t* cr, const Colour& c)
{
    c.Use(cr);
    cairo_fill(cr);
}

// Covers the whole picture and so has to come first in a scene. The stops are spread evenly, three
// of them at 0, 0.5 and 1; at least two are needed, as a single one would divide by zero.
void Gradient(cairo_t* cr, double h, const std::vector<Colour>& stops)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    for (size_t i = 0; i < stops.size(); ++i)
        stops[i].Stop(g, static_cast<double>(i) / (stops.size() - 1));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // Drops only this function's reference; the context holds its own until another source is set.
    cairo_pattern_destroy(g);
}

// Sawtooth ridges of whole teeth across the width; heights[k] scales tooth k.
Profile Peaks(double w, double base, double amp, const std::vector<double>& heights)
{
    const int teeth = static_cast<int>(heights.size());
    // Captures by value, as the profile outlives this call and the caller's numbers. heights must
    // not be empty, because its size is the divisor below.
    return [=](double x) {
        const double t = x / w * teeth;
        // The second modulo brings places left of the picture back into range: with 5 teeth, x =
        // -1 gives floor -1, remainder -1, then 4, the last tooth. That is what makes the ridge
        // repeat over w.
        const int k = ((static_cast<int>(std::floor(t)) % teeth) + teeth) % teeth;
        // slope is 1 at both edges of a tooth and 0 in its middle. Every tooth thus starts and
        // ends at base whatever its height, so teeth of different heights join without a step.
        // With w = 500 and 5 teeth, x = 250 gives t = 2.5, k = 2, slope 0 and the full height of
        // tooth 2.
        const double in = t - std::floor(t), slope = std::fabs(in - 0.5) * 2;
        return base - amp * heights[static_cast<size_t>(k)] * (1 - slope);
    };
}

// A fir of stacked tiers on a short trunk; snow lies along each tier's
// lower edge and on its tip when snowy.
void Fir(cairo_t* cr, double x, double base, double height, double half, const Colour& c, bool snowy)
{
    // The trunk goes first and is mostly covered: the lowest tier ends 0.07 of the height above
    // the base, so of the trunk's 0.16 only that much shows.
    cairo_rectangle(cr, x - half * 0.1, base - height * 0.16, half * 0.2, height * 0.16);
    Fill(cr, C(0x5C3A1E));
    constexpr int kTiers = 4;
    for (int k = 0; k < kTiers; ++k) {
        // Tiers overlap, each starting 0.19 of the height below the last but being 0.36 tall. They
        // are painted downwards, so a lower tier's point covers the middle of the snow on the tier
        // above and leaves it at the sides.
        const double top = base - height + k * height * 0.19, bottom = top + height * 0.36;
        // The half width grows from 0.42 to 0.99 of half over the four tiers, so the tree stays
        // within the width asked for.
        const double hw = half * (0.42 + 0.19 * k);
        Shapes::Polygon(cr, {{x, top}, {x + hw, bottom}, {x - hw, bottom}});
        Shapes::UseHorizontal(cr, c.Shade(0.12), c.Shade(-0.2), x - hw, x + hw);
        Shapes::FillOutlined(cr, c.Shade(-0.5), 1.0);
        if (!snowy)
            continue;
        const double d = height * 0.05;
        Shapes::Polygon(cr, {{x - hw, bottom}, {x - hw * 0.55, bottom - d}, {x - hw * 0.2, bottom - d * 0.4},
                             {x + hw * 0.25, bottom - d}, {x + hw * 0.7, bottom - d * 0.5}, {x + hw, bottom}});
        Fill(cr, C(0xF6FBFF));
        // The other tiers' tips lie on the tier above, where a white cap would show in the middle
        // of the tree.
        if (k == 0) {
            Shapes::Polygon(cr, {{x, top}, {x + hw * 0.3, top + height * 0.1}, {x - hw * 0.3, top + height * 0.1}});
            Fill(cr, C(0xF6FBFF));
        }
    }
}

// A round leafy tree: a trunk under three overlapping crowns.
void Oak(cairo_t* cr, double x, double base, double r, const Colour& leaf, bool outlined)
{
    // The trunk reaches up to the lower edge of the top crown, at 1.2 r, and is drawn first so
    // that the crowns hide its upper end. The whole tree is 2.6 r tall, so callers pass far less
    // than the height they want.
    cairo_rectangle(cr, x - r * 0.12, base - r * 1.2, r * 0.24, r * 1.2);
    Fill(cr, leaf.Shade(-0.45));
    for (const Point& p : {Point{-0.55, -1.35}, Point{0.55, -1.4}, Point{0.0, -1.9}}) {
        Shapes::Ellipse(cr, x + p.x * r, base + p.y * r, r * 0.75, r * 0.7);
        // One gradient spans the tree's full crown for all three ellipses, so the shade follows
        // the height in the tree and the crowns look like one mass.
        Shapes::UseVertical(cr, leaf.Shade(0.15), leaf.Shade(-0.15), base - r * 2.6, base - r * 0.7);
        if (outlined)
            Shapes::FillOutlined(cr, leaf.Shade(-0.5), 1.0);
        else
            cairo_fill(cr);
    }
}

void Palm(cairo_t* cr, double x, double base, double height, double lean)
{
    const double tx = x + lean, ty = base - height;
    cairo_move_to(cr, x, base);
    // The first control point stands straight above the foot, so the trunk leaves the ground
    // upright and bends over to the lean only higher up.
    cairo_curve_to(cr, x, base - height * 0.5, tx - lean * 0.2, ty + height * 0.3, tx, ty);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Shapes::Stroke(cr, C(0x8A5A32), height * 0.06);
    for (int k = 0; k < 6; ++k) {
        // Angles run from 1.05 to 1.95 pi, a fan over the upper half, since y grows downwards.
        const double a = kPi * (1.05 + k * 0.18), len = height * 0.42;
        const double ex = tx + std::cos(a) * len * (k % 2 ? 1.0 : 0.85);
        // The 0.45 outweighs the flattened sine, so every tip ends below the crown, by roughly
        // 0.11 to 0.4 of len, while the control points lie above the tip. That makes the leaves
        // arch and droop.
        const double ey = ty + std::sin(a) * len * 0.35 + len * 0.45;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + (ex - tx) * 0.4, ty - len * 0.25, ex, ey - len * 0.3, ex, ey);
        Shapes::Stroke(cr, C(0x3E8A3A), height * 0.05);
    }
    // Back to cairo's default, or later lines on this context would get round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A bare, crooked tree branching from its trunk.
void Branch(cairo_t* cr, double x, double y, double angle, double len, double width, int depth, Noise& n)
{
    const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    if (depth == 0)
        return;
    for (double turn : {-0.5, 0.45})
        Branch(cr, ex, ey, angle + turn + n.Range(-0.2, 0.2), len * n.Range(0.55, 0.75), width * 0.65, depth - 1, n);
}

// ---- Forest: hazy mountains, a wooded ridge, giant firs; a meadow.

void ForestFar(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    Land(cr, w, h, Skylines::Waves(w, h * 0.4, h * 0.12, 3, 0, seed), C(0xB4DCD6), C(0x92C4B8), h * 0.25);
    // The next seed gives the ridge an outline of its own instead of a copy of the mountains
    // behind it.
    const Profile ridge = Skylines::Waves(w, h * 0.64, h * 0.06, 4, 0, seed + 1);
    // The oaks share the ridge's upper colour and stand 6 pixels under its crest, so once the land
    // is painted they read as a wooded skyline.
    Spread(w, 16, n, [&](double x, double s, Item&) { Oak(cr, x, ridge(x) + 6, h * 0.06 * s, C(0x6FAE78), false); });
    Land(cr, w, h, ridge, C(0x6FAE78), C(0x4E8E5E), h * 0.55);
    // These come after the ridge and stand 0.12 h below its crest, on the near slope, with their
    // trunks in sight. The ridge is also asked at x - w and x + w, so it has to repeat over the
    // width for the copies to match.
    Spread(w, 6, n, [&](double x, double s, Item&) {
        Fir(cr, x, ridge(x) + h * 0.12, h * 0.58 * s, h * 0.11 * s, C(0x2F6E44), false);
    });
}

void ForestNear(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile hill = Skylines::Waves(w, h * 0.5, h * 0.1, 2, 0, seed);
    Spread(w, 3, n, [&](double x, double s, Item&) { Oak(cr, x, hill(x) + 4, h * 0.12 * s, C(0x4FA83A), true); });
    OutlinedLand(cr, w, h, hill, C(0x84D25A), C(0x3E8E2C), h * 0.35, C(0x2F6E24));
    Spread(w, 9, n, [&](double x, double s, Item&) {
        // The last argument comes from s and not from n, so the three copies of a bush get the
        // same value.
        Shapes::Blob(cr, x, hill(x) + 2, h * 0.06 * s, h * 0.04 * s, 0.12, 5, s * 3);
        Shapes::UseVertical(cr, C(0x6CC448), C(0x3E8E2C), hill(x) - h * 0.05, hill(x) + h * 0.05);
        Shapes::FillOutlined(cr, C(0x2F6E24), 1.0);
    });
    for (int i = 0; i < 90; ++i) {
        // Tufts are not wrapped. They reach 3 pixels to the left and 2 to the right, so the margin
        // of 6 keeps them off the edges. y depends on x, as the tuft must start below the crest at
        // that very place.
        const double x = n.Range(6, w - 6), y = n.Range(hill(x) + h * 0.05, h * 0.99), len = n.Range(4, 8);
        cairo_move_to(cr, x - 3, y);
        cairo_line_to(cr, x - 1, y - len);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2, y - len * 1.2);
        Shapes::Stroke(cr, C(0x2F7F24, 0.7), 1.2);
    }
    // Flowers in small clumps.
    const Colour petals[] = {C(0xE85A8C), C(0xFFE066), C(0xFFFFFF)};
    for (int i = 0; i < 14; ++i) {
        // A clump reaches about 8 pixels to either side, 5 for the outer flowers and 3.2 for their
        // petals, which the margin of 12 allows for without wrapping.
        const double x = n.Range(12, w - 12), y = n.Range(hill(x) + h * 0.08, h * 0.95);
        for (int k = 0; k < 3; ++k) {
            Shapes::Star(cr, x + (k - 1) * 5, y + (k % 2) * 4, 3.2, 1.4, 5, 0.2 * k);
            Shapes::FillOutlined(cr, petals[i % 3].Shade(-0.4), 0.6);
            petals[i % 3].Use(cr);
        }
    }
}

// ---- Cave: a dark vault, stalagmites and stalactites, glowing crystals.

void CaveWall(cairo_t* cr, double w, double h, Noise& n)
{
    Gradient(cr, h, {C(0x1C1626), C(0x3A2E4A), C(0x261C30)});
    Spread(w, 7, n, [&](double x, double s, Item&) {
        const double half = w * 0.03 * s;
        // The pillar is widest at the ceiling, 1.6 of half, narrows to half in the middle and
        // spreads again at the floor.
        Shapes::Polygon(cr, {{x - half * 1.6, 0}, {x + half * 1.6, 0}, {x + half, h * 0.5}, {x + half * 1.5, h},
                             {x - half * 1.5, h}, {x - half, h * 0.5}});
        Fill(cr, C(0x231A2E, 0.85));
    });
    // The pool comes after the pillars and hides their feet.
    cairo_rectangle(cr, 0, h * 0.86, w, h * 0.14);
    Shapes::UseVertical(cr, C(0x3A8A9A), C(0x123038), h * 0.86, h);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        const double x = n.Range(0, w), y = n.Range(h * 0.88, h * 0.98);
        cairo_rectangle(cr, x, y, n.Range(8, 24), 1.0);
        Fill(cr, C(0xB8F4FF, 0.5));
    }
}

// A fan of five shards around x, with the middle one upright and longest: lengths are 0.8, 1.0,
// 1.2, 1.0 and 0.8 of size. The glow is laid down first, so it shines from behind them.
void Crystals(cairo_t* cr, double x, double y, double size, const Colour& c)
{
    Glow(cr, c.WithAlpha(0.55), x, y - size * 0.5, size * 2.2);
    for (int k = -2; k <= 2; ++k) {
        const double a = -kPi / 2 + k * 0.35, len = size * (1.2 - 0.2 * std::abs(k));
        const double tx = x + std::cos(a) * len, ty = y + std::sin(a) * len;
        // A step at right angles to the shard, 0.16 of size long. Adding and subtracting it at
        // both ends gives the two long sides, and the point goes on another 0.25 of size, so the
        // middle shard reaches 1.45 size above y.
        const double px = -std::sin(a) * size * 0.16, py = std::cos(a) * size * 0.16;
        Shapes::Polygon(cr, {{x + px, y + py}, {tx + px, ty + py}, {tx + std::cos(a) * size * 0.25,
                             ty + std::sin(a) * size * 0.25}, {tx - px, ty - py}, {x - px, y - py}});
        // The gradient spans the cluster and not the single shard, so the whole group is lit from
        // the left.
        Shapes::UseHorizontal(cr, c.Shade(0.5), c.Shade(-0.2), x - size, x + size);
        Shapes::FillOutlined(cr, c.Shade(-0.55), 1.0);
    }
}

void CaveFar(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile floor = Skylines::Waves(w, h * 0.82, h * 0.04, 3, 0, seed);
    Spread(w, 9, n, [&](double x, double s, Item&) {
        // The sides run on down to h, but the floor painted later covers the lower part. Tips lie
        // between 0.52 h for the smallest and 0.32 h for the largest.
        Shapes::Polygon(cr, {{x, h * 0.82 - h * 0.4 * s}, {x + w * 0.035 * s, h}, {x - w * 0.035 * s, h}});
        Shapes::UseHorizontal(cr, C(0x6E6078), C(0x3A3042), x - w * 0.035 * s, x + w * 0.035 * s);
        Shapes::FillOutlined(cr, C(0x241C2C), 1.0);
    });
    Spread(w, 11, n, [&](double x, double s, Item&) {
        Shapes::Polygon(cr, {{x - w * 0.03 * s, 0}, {x + w * 0.03 * s, 0}, {x, h * 0.26 * s}});
        Shapes::UseHorizontal(cr, C(0x5E5068), C(0x342A3C), x - w * 0.03 * s, x + w * 0.03 * s);
        Shapes::FillOutlined(cr, C(0x241C2C), 1.0);
    });
    Land(cr, w, h, floor, C(0x4A3C4E), C(0x2A2030), h * 0.78);
    const Colour hues[] = {C(0x6FE0F0), C(0xC890FF), C(0x90FFB0)};
    Spread(w, 6, n, [&](double x, double s, Item& it) {
        // Halving the index first gives neighbours in pairs the same hue: 0 and 1 the first, 2 and
        // 3 the second, 4 and 5 the third.
        Crystals(cr, x, floor(x) + 3, h * 0.07 * s, hues[it.index / 2 % 3]);
    });
    // Clusters on the walls at the height of the map's strip, bright enough
    // to show through it.
    Spread(w, 5, n, [&](double x, double s, Item& it) {
        // The height comes from the item's own noise. Taken from n, it would set each wrapped copy
        // at another height and cut the cluster at the seam.
        Crystals(cr, x, h * it.noise.Range(0.42, 0.6), h * 0.06 * s, hues[it.index % 3].Shade(0.2));
    });
}

// ---- Egypt: pyramids over the dunes; palms and an obelisk.

void Pyramid(cairo_t* cr, double x, double base, double height)
{
    const double half = height * 0.95, ridge = x + height * 0.18;
    Shapes::Polygon(cr, {{x, base - height}, {ridge, base}, {x - half, base}});
    Fill(cr, C(0xF2D6A0));
    Shapes::Polygon(cr, {{x, base - height}, {x + half, base}, {ridge, base}});
    Fill(cr, C(0xB8895A));
    for (int k = 1; k < 6; ++k) {
        // The width shrinks with the height, so each course ends on the pyramid's sides. With
        // height 60, half is 57, and course 2 lies 20 above the base and reaches 38 either way.
        const double y = base - height * k / 6.0, in = half * (1 - k / 6.0);
        cairo_move_to(cr, x - in, y);
        cairo_line_to(cr, x + in, y);
        Shapes::Stroke(cr, C(0x9A6E40, 0.35), 1.0);
    }
    // The outline comes last, over the ends of the courses.
    Shapes::Polygon(cr, {{x, base - height}, {x + half, base}, {x - half, base}});
    Shapes::Stroke(cr, C(0x8A6436), 1.5);
}

void EgyptFar(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    Land(cr, w, h, Skylines::Waves(w, h * 0.74, h * 0.05, 2, 0, seed), C(0xF0D8A8), C(0xDDB882), h * 0.65);
    // p.x is a share of the width and p.y the pyramid's height as a share of h, not a place. The
    // highest, 0.64 on a base at 0.8 h, has its tip at 0.16 h.
    for (const Point& p : {Point{0.2, 0.64}, Point{0.47, 0.42}, Point{0.76, 0.52}})
        Wrapped(w, w * p.x, [&](double x) { Pyramid(cr, x, h * 0.8, h * p.y); });
    const Profile near = Skylines::Waves(w, h * 0.86, h * 0.04, 3, 0, seed + 1);
    Land(cr, w, h, near, C(0xE6BE7E), C(0xC9995E), h * 0.8);
    Spread(w, 4, n, [&](double x, double s, Item&) { Palm(cr, x, near(x) + 3, h * 0.2 * s, h * 0.04); });
}

void Obelisk(cairo_t* cr, double x, double base, double height)
{
    const double half = height * 0.07, top = base - height;
    Shapes::Polygon(cr, {{x - half, base}, {x - half * 0.7, top + half * 1.5}, {x, top}, {x + half * 0.7,
                         top + half * 1.5}, {x + half, base}});
    Shapes::UseHorizontal(cr, C(0xE8C080), C(0xA87A42), x - half, x + half);
    Shapes::FillOutlined(cr, C(0x7A5430), 1.5);
    for (int k = 0; k < 6; ++k) {
        // The marks are placed from the tip down, the last starting at 0.75 of the height, so the
        // foot stays plain where the dune covers it.
        cairo_rectangle(cr, x - half * 0.3, top + height * (0.2 + k * 0.11), half * 0.6, height * 0.04);
        Fill(cr, C(0x7A5430, 0.6));
    }
}

void EgyptNear(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile dune = Skylines::Waves(w, h * 0.56, h * 0.09, 2, 0, seed);
    // The dune's height is read at the fixed place and not at x, so all three copies surely get
    // the same base. The 8 pixels below the crest vanish when the dune is painted.
    Wrapped(w, w * 0.32, [&](double x) { Obelisk(cr, x, dune(w * 0.32) + 8, h * 0.6); });
    Spread(w, 3, n, [&](double x, double s, Item&) { Palm(cr, x, dune(x) + 4, h * 0.42 * s, h * 0.08 * s); });
    OutlinedLand(cr, w, h, dune, C(0xF4D494), C(0xC99A5E), h * 0.45, C(0x9A6E40));
    for (double at : {0.55, 0.8})
        Wrapped(w, w * at, [&](double x) {
            // The block starts 0.16 h above the crest and is 0.2 h tall, so its last 0.04 h
            // overlap the dune. It is drawn after the land and stands in front of the crest.
            const double top = dune(w * at) - h * 0.16;
            cairo_rectangle(cr, x - h * 0.04, top, h * 0.08, h * 0.2);
            Shapes::UseHorizontal(cr, C(0xF0D098), C(0xB08450), x - h * 0.04, x + h * 0.04);
            Shapes::FillOutlined(cr, C(0x8A6436), 1.2);
        });
}

// ---- Winter: snow-capped peaks; snowy firs and a lit cabin.

void Range(cairo_t* cr, double w, double h, const Profile& ridge, const Colour& rock, double base, double amp,
           const std::vector<double>& heights)
{
    Land(cr, w, h, ridge, rock.Shade(0.1), rock.Shade(-0.15), base - amp);
    const int teeth = static_cast<int>(heights.size());
    const double tooth = w / teeth;
    for (int k = 0; k < teeth; ++k) {
        const double ax = (k + 0.5) * tooth, rise = amp * heights[static_cast<size_t>(k)], ay = base - rise;
        // The cap covers the top 32% of a tooth. At that depth a straight-sided tooth is 32% of
        // its full width, so the cap's corners lie on the rock's sides. With teeth 100 wide and a
        // rise of 100 the cap is 32 tall and reaches 16 to either side.
        const double d = 0.32, dx = tooth * 0.5 * d, dy = rise * d;
        Wrapped(w, ax, [&](double x) {
            Shapes::Polygon(cr, {{x, ay}, {x + dx, ay + dy}, {x + dx * 0.5, ay + dy * 0.75}, {x + dx * 0.1, ay + dy},
                                 {x - dx * 0.4, ay + dy * 0.7}, {x - dx, ay + dy}});
            Shapes::UseHorizontal(cr, C(0xFFFFFF), C(0xC8DAF0), x - dx, x + dx);
            cairo_fill(cr);
        });
    }
}

// Takes neither the noise nor the seed, so the picture is the same for every job; the two
// parameters only make it fit the page table.
void WinterFar(cairo_t* cr, double w, double h, Noise&, uint32_t)
{
    const std::vector<double> high = {1.0, 0.78, 0.92, 0.7};
    Range(cr, w, h, Peaks(w, h * 0.78, h * 0.68, high), C(0xA4B4DA), h * 0.78, h * 0.68, high);
    const std::vector<double> low = {0.8, 1.0, 0.7, 0.9, 0.75, 0.95};
    // The nearer range has more and lower teeth, with its highest tip at 0.48 h against 0.1 h
    // behind, so the far peaks show over it.
    Range(cr, w, h, Peaks(w, h * 0.88, h * 0.4, low), C(0x7A8EBE), h * 0.88, h * 0.4, low);
    Land(cr, w, h, Skylines::Waves(w, h * 0.9, h * 0.025, 3, 0, 7), C(0xEAF2FC), C(0xC8DAEE), h * 0.86);
}

void Cabin(cairo_t* cr, double x, double base, double size)
{
    cairo_rectangle(cr, x + size * 0.3, base - size * 1.2, size * 0.14, size * 0.5);
    Fill(cr, C(0x5A3A2A));
    // Three puffs start over the middle of the chimney, at 0.37 of size, each further right,
    // higher and larger than the last.
    for (int k = 0; k < 3; ++k)
        Glow(cr, C(0xE8EEF6, 0.6), x + size * (0.37 + 0.08 * k), base - size * (1.35 + 0.22 * k),
             size * (0.12 + 0.04 * k));
    cairo_rectangle(cr, x - size * 0.55, base - size * 0.6, size * 1.1, size * 0.6);
    Shapes::UseVertical(cr, C(0x8A5632), C(0x5C3A1E), base - size * 0.6, base);
    Shapes::FillOutlined(cr, C(0x3A2414), 1.2);
    Glow(cr, C(0xFFD27A, 0.8), x, base - size * 0.3, size * 0.45);
    cairo_rectangle(cr, x - size * 0.14, base - size * 0.42, size * 0.28, size * 0.22);
    Shapes::FillOutlined(cr, C(0xFFC860), 1.0);
    // The roof is painted late so that it covers the top of the walls and the chimney's foot,
    // which ends at 0.7 of size while the roof there is still above 0.75.
    Shapes::Polygon(cr, {{x - size * 0.75, base - size * 0.55}, {x, base - size * 1.05}, {x + size * 0.75,
                         base - size * 0.55}});
    Shapes::UseVertical(cr, C(0xFFFFFF), C(0xD0E0F0), base - size * 1.05, base - size * 0.55);
    Shapes::FillOutlined(cr, C(0x9AB4D0), 1.2);
}

void WinterNear(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile hill = Skylines::Waves(w, h * 0.55, h * 0.09, 2, 0, seed);
    Spread(w, 6, n, [&](double x, double s, Item&) {
        // The base lies 0.06 h under the crest, so the snow hides nearly the whole trunk and the
        // lower edge of the bottom tier.
        Fir(cr, x, hill(x) + h * 0.06, h * 0.42 * s, h * 0.09 * s, C(0x2E6E5A), true);
    });
    OutlinedLand(cr, w, h, hill, C(0xFFFFFF), C(0xC8DCEE), h * 0.4, C(0x9AB4D0));
    Wrapped(w, w * 0.7, [&](double x) { Cabin(cr, x, hill(w * 0.7) + h * 0.05, h * 0.22); });
}

// ---- Underwater: sunlit deep water; sunken temple and kelp; coral garden.

void Rays(cairo_t* cr, double w, double h, Noise& n, double alpha)
{
    for (int i = 0; i < 6; ++i) {
        // Place and width are drawn before Wrapped, so its three copies of a ray match. A ray
        // leans to the right: its middle moves by twice the spread between top and bottom.
        const double at = w * (i + n.Range(0.1, 0.9)) / 6, spread = w * n.Range(0.025, 0.05);
        Wrapped(w, at, [&](double x) {
            // The wide beam has half the alpha and no fade; the thin core inside it starts at full
            // alpha and fades to nothing at h. Where both lie the light adds up, so the ray has a
            // soft rim.
            Shapes::Polygon(cr, {{x - spread * 0.4, 0}, {x + spread * 0.4, 0}, {x + spread * 3, h}, {x + spread, h}});
            Fill(cr, C(0xE0FFFF, alpha * 0.5));
            Shapes::Polygon(cr, {{x - spread * 0.15, 0}, {x + spread * 0.15, 0}, {x + spread * 2.2, h},
                                 {x + spread * 1.8, h}});
            Shapes::UseVertical(cr, C(0xE0FFFF, alpha), C(0xE0FFFF, 0.0), 0, h);
            cairo_fill(cr);
        });
    }
}

void DeepWater(cairo_t* cr, double w, double h, Noise& n)
{
    Gradient(cr, h, {C(0x3FA6D0), C(0x1A5A8A), C(0x0B2A4E)});
    Rays(cr, w, h, n, 0.22);
    for (int i = 0; i < 30; ++i) {
        const double r = n.Range(1.0, 3.5);
        Shapes::Ellipse(cr, n.Range(0, w), n.Range(0, h), r, r);
        Shapes::Stroke(cr, C(0xE0FFFF, 0.5), 0.8);
    }
}

void Temple(cairo_t* cr, double x, double base, double height, const Colour& stone)
{
    const double half = height * 0.55, top = base - height;
    cairo_rectangle(cr, x - half * 1.1, base - height * 0.08, half * 2.2, height * 0.08);
    Fill(cr, stone);
    for (int k = 0; k < 5; ++k) {
        // Five columns spaced evenly from -0.85 to 0.85 of half.
        const double cx = x - half * 0.85 + k * half * 0.425;
        // The fourth column stands broken.
        const double ctop = k == 3 ? top + height * 0.45 : top + height * 0.18;
        cairo_rectangle(cr, cx - height * 0.035, ctop, height * 0.07, base - height * 0.08 - ctop);
        Shapes::UseHorizontal(cr, stone.Shade(0.2), stone.Shade(-0.1), cx - height * 0.035, cx + height * 0.035);
        cairo_fill(cr);
    }
    // The gable stops at 0.45 of half on the right, so the last column stands alone with no roof
    // over it.
    Shapes::Polygon(cr, {{x - half, top + height * 0.18}, {x - half * 0.2, top + height * 0.1}, {x, top},
                         {x + half * 0.45, top + height * 0.08}});
    Fill(cr, stone);
}

void Kelp(cairo_t* cr, double x, double base, double height, const Colour& c)
{
    cairo_move_to(cr, x, base);
    for (int k = 1; k <= 12; ++k) {
        const double t = k / 12.0;
        // Three half waves over the stem's height, swinging 0.05 of the height to either side.
        cairo_line_to(cr, x + std::sin(t * 3 * kPi) * height * 0.05, base - height * t);
    }
    Shapes::Stroke(cr, c, height * 0.025);
    for (int k = 2; k < 12; k += 3) {
        // Repeats the stem's formula to find the point where the leaf is joined; a change to one
        // has to be made in both. At k = 2 the sine is 1, so that leaf sits at the stem's farthest
        // swing to the right.
        const double t = k / 12.0, lx = x + std::sin(t * 3 * kPi) * height * 0.05, ly = base - height * t;
        Shapes::Ellipse(cr, lx + height * 0.03, ly, height * 0.035, height * 0.012);
        Fill(cr, c);
    }
}

void WaterFar(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile bed = Skylines::Waves(w, h * 0.82, h * 0.05, 3, 0, seed);
    Land(cr, w, h, bed, C(0x2E7090), C(0x1F5272), h * 0.75);
    Wrapped(w, w * 0.3, [&](double x) { Temple(cr, x, bed(w * 0.3) + 6, h * 0.5, C(0x4A92B4)); });
    for (const Point& p : {Point{0.62, 0.32}, Point{0.68, 0.22}, Point{0.86, 0.38}})
        Wrapped(w, w * p.x, [&](double x) {
            // p.y is again a height: the stump ends 4 pixels under the bed's crest however tall it
            // is.
            cairo_rectangle(cr, x - h * 0.02, bed(w * p.x) + 4 - h * p.y, h * 0.04, h * p.y);
            Fill(cr, C(0x3E86A8));
        });
    Spread(w, 10, n, [&](double x, double s, Item&) { Kelp(cr, x, bed(x) + 6, h * 0.5 * s, C(0x3EA87A, 0.9)); });
    // Drawn last, so the light falls across the temple and the weed. The rays are given 0.8 h as
    // their height and end there, near the bed.
    Rays(cr, w, h * 0.8, n, 0.12);
}

// Grows like Branch but brings its own colour and shrinks by a fixed 0.72 at each fork, so noise
// only bends it. Round caps close the gaps where two strokes meet at an angle.
void Coral(cairo_t* cr, double x, double y, double angle, double len, double width, int depth, const Colour& c,
           Noise& n)
{
    const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Shapes::Stroke(cr, c, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (depth == 0)
        return;
    for (double turn : {-0.45, 0.4})
        Coral(cr, ex, ey, angle + turn + n.Range(-0.15, 0.15), len * 0.72, width * 0.75, depth - 1, c, n);
}

void WaterNear(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile sand = Skylines::Waves(w, h * 0.62, h * 0.05, 3, 0, seed);
    Spread(w, 7, n, [&](double x, double s, Item&) { Kelp(cr, x, sand(x) + 6, h * 0.5 * s, C(0x2E9A5A)); });
    const Colour corals[] = {C(0xFF7A8A), C(0xFF9A4A), C(0xB070D0)};
    // Counts only the corals in front; those in the row behind go by their index.
    int i = 0;
    Spread(w, 5, n, [&](double x, double s, Item& it) {
        Coral(cr, x, sand(x) + 6, -kPi / 2, h * 0.15 * s, h * 0.035 * s, 3, corals[it.index % 3], it.noise);
    });
    OutlinedLand(cr, w, h, sand, C(0xE6D4A0), C(0xB09868), h * 0.55, C(0x8A7850));
    // Corals and weed on the sand in front.
    for (const Point& p : {Point{0.18, 0.84}, Point{0.52, 0.9}, Point{0.82, 0.8}}) {
        // Drawn once and not wrapped, so it may take the shared noise directly. The places keep
        // well away from the sides, since nothing brings a cut piece in at the other edge.
        Coral(cr, w * p.x, h * p.y, -kPi / 2, h * 0.09, h * 0.025, 2, corals[i++ % 3], n);
        Kelp(cr, w * p.x + h * 0.12, h * p.y + 4, h * 0.25, C(0x2E9A5A));
    }
    for (int k = 0; k < 5; ++k) {
        const double x = n.Range(12, w - 12), y = n.Range(sand(x) + h * 0.08, h * 0.95);
        Shapes::Star(cr, x, y, h * 0.03, h * 0.012, 5, n.Range(0, 1));
        Shapes::FillOutlined(cr, C(0xB0502A), 1.0);
    }
}

// A soft shaft of light through the water, netted with bright ripples.
void Caustic(cairo_t* cr, double w, double h, Noise& n)
{
    // Brightest down the middle, fading to the sides and downwards.
    cairo_save(cr);
    // The clip is a shaft 0.4 of the width at the top and 0.96 at the bottom. A cairo clip can
    // only be narrowed, so the save and restore around it are what lifts it again before the
    // ripples.
    Shapes::Polygon(cr, {{w * 0.3, 0}, {w * 0.7, 0}, {w * 0.98, h}, {w * 0.02, h}});
    cairo_clip(cr);
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    C(0xD8FFFF, 0.0).Stop(across, 0.0);
    C(0xD8FFFF, 0.6).Stop(across, 0.5);
    C(0xD8FFFF, 0.0).Stop(across, 1.0);
    cairo_pattern_t* down = cairo_pattern_create_linear(0, 0, 0, h);
    C(0xFFFFFF, 1.0).Stop(down, 0.0);
    C(0xFFFFFF, 0.0).Stop(down, 1.0);
    cairo_set_source(cr, across);
    // Only the alpha of the mask counts, and it multiplies that of the source: halfway down the
    // middle, 0.6 becomes 0.3.
    cairo_mask(cr, down);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(down);
    cairo_restore(cr);
    for (int k = 0; k < 7; ++k) {
        // Ripples widen with the shaft, from 0.224 w either way at the first to 0.404 w at the
        // last, while their alpha drops from about 0.41 to 0.14.
        const double y = h * (0.08 + k * 0.1), half = w * (0.2 + 0.3 * y / h);
        cairo_move_to(cr, w / 2 - half, y);
        for (int i = 1; i <= 8; ++i)
            cairo_line_to(cr, w / 2 - half + 2 * half * i / 8, y + n.Range(-4, 4));
        Shapes::Stroke(cr, C(0xFFFFFF, 0.45 * (1 - y / h)), 1.5);
    }
}

// ---- Halloween: the moon over a haunted house; a graveyard with pumpkins.

void House(cairo_t* cr, double x, double base, double size, const Colour& c)
{
    // Walls and towers reach 0.05 of size below the base, to be buried in the hill. All parts
    // share one opaque colour, so their overlaps do not show in the silhouette.
    cairo_rectangle(cr, x - size * 0.5, base - size * 0.7, size, size * 0.75);
    Fill(cr, c);
    const double eaves = base - size * 0.7;
    Shapes::Polygon(cr, {{x - size * 0.6, eaves}, {x, base - size * 1.05}, {x + size * 0.6, eaves}});
    Fill(cr, c);
    for (double side : {-0.55, 0.5}) {
        const double tx = x + side * size;
        cairo_rectangle(cr, tx - size * 0.13, base - size * 1.1, size * 0.26, size * 1.15);
        Fill(cr, c);
        Shapes::Polygon(cr, {{tx - size * 0.19, base - size * 1.1}, {tx, base - size * 1.5}, {tx + size * 0.19,
                             base - size * 1.1}});
        Fill(cr, c);
        cairo_rectangle(cr, tx - size * 0.04, base - size * 0.95, size * 0.08, size * 0.12);
        Fill(cr, C(0xF0A030));
    }
    for (double wx : {-0.25, 0.05, 0.25}) {
        cairo_rectangle(cr, x + wx * size - size * 0.05, base - size * 0.5, size * 0.1, size * 0.13);
        Fill(cr, C(0xF0A030));
    }
}

// s is half the wing span; the body hangs from the wings' middle at y.
void Bat(cairo_t* cr, double x, double y, double s)
{
    Shapes::Polygon(cr, {{x - s, y - s * 0.3}, {x - s * 0.5, y - s * 0.1}, {x - s * 0.2, y - s * 0.4}, {x, y},
                         {x + s * 0.2, y - s * 0.4}, {x + s * 0.5, y - s * 0.1}, {x + s, y - s * 0.3},
                         {x, y + s * 0.35}});
    Fill(cr, C(0x140E1E));
}

// The night sky without a moon of its own: the far band holds the moon.
void NightSky(cairo_t* cr, double w, double h, Noise& n)
{
    Gradient(cr, h, {C(0x140E2A), C(0x2E1E4A), C(0x5A3A6E)});
    for (int i = 0; i < 50; ++i) {
        // Scaled by the height, so stars keep their share of the picture: up to 1.4 pixels at h =
        // 256 and 2.8 at 512.
        const double r = n.Range(0.4, 1.4) * h / 256;
        Shapes::Ellipse(cr, n.Range(0, w), n.Range(0, h * 0.7), r, r);
        Fill(cr, C(0xFFFFFF, n.Range(0.4, 0.9)));
    }
    for (int i = 0; i < 4; ++i) {
        Shapes::Blob(cr, n.Range(0, w), n.Range(h * 0.15, h * 0.5), w * 0.12, h * 0.03, 0.2, 4, n.Range(0, 6));
        Fill(cr, C(0x8A6A9A, 0.3));
    }
}

void HalloweenFar(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    // The moon is not wrapped. Its halo reaches 0.33 h, which leaves 0.01 h free at the top, and
    // on the right it fits as long as w is more than 1.1 h.
    const double mx = w * 0.7, my = h * 0.34, r = h * 0.15;
    // The halo stays inside the picture, whose top edge shows on the screen.
    Glow(cr, C(0xF4F0C8, 0.55), mx, my, h * 0.33);
    Shapes::Ellipse(cr, mx, my, r, r);
    Shapes::UseVolume(cr, C(0xF8F4D0), mx, my, r);
    cairo_fill(cr);
    for (const Point& p : {Point{-0.3, -0.2}, Point{0.25, 0.15}, Point{-0.05, 0.4}}) {
        Shapes::Ellipse(cr, mx + p.x * r, my + p.y * r, r * 0.14, r * 0.12);
        Fill(cr, C(0xD8D0A0, 0.7));
    }
    for (int k = 0; k < 5; ++k)
        Bat(cr, mx + n.Range(-2.2, 2.2) * r, my + n.Range(-1.4, 1.6) * r, h * n.Range(0.02, 0.035));
    const Profile hill = Skylines::Waves(w, h * 0.72, h * 0.1, 2, 0, seed);
    const Colour dark = C(0x241A34);
    Wrapped(w, w * 0.28, [&](double x) { House(cr, x, hill(w * 0.28) + 6, h * 0.34, dark); });
    // Branch draws with the current source, and House has just left its window colour there, so
    // the dark has to be set after the house.
    dark.Use(cr);
    Spread(w, 4, n, [&](double x, double s, Item& it) {
        // The tree takes its own noise, since n would grow three different trees for one place.
        Branch(cr, x, hill(x) + 4, -kPi / 2, h * 0.14 * s, 4 * s, 3, it.noise);
    });
    Land(cr, w, h, hill, C(0x3A2C54), C(0x241A34), h * 0.6);
}

// y is the middle of the body and not its foot. The glow comes first, to shine from behind, and
// the faces are cut out in light triangles on top.
void Pumpkin(cairo_t* cr, double x, double y, double r)
{
    Glow(cr, C(0xFF9A30, 0.5), x, y, r * 2.4);
    Shapes::Ellipse(cr, x, y, r * 1.2, r);
    Shapes::UseVolume(cr, C(0xF08A1E), x, y, r);
    Shapes::FillOutlined(cr, C(0x7A3A0A), 1.2);
    for (double side : {-0.4, 0.4}) {
        Shapes::Polygon(cr, {{x + side * r - r * 0.15, y - r * 0.1}, {x + side * r + r * 0.15, y - r * 0.1},
                             {x + side * r, y - r * 0.4}});
        Fill(cr, C(0xFFE070));
    }
    Shapes::Polygon(cr, {{x - r * 0.5, y + r * 0.2}, {x + r * 0.5, y + r * 0.2}, {x, y + r * 0.5}});
    Fill(cr, C(0xFFE070));
    cairo_rectangle(cr, x - r * 0.08, y - r * 1.2, r * 0.16, r * 0.3);
    Fill(cr, C(0x3E6A2A));
}

void Gravestone(cairo_t* cr, double x, double base, double size, bool cross)
{
    if (cross) {
        cairo_rectangle(cr, x - size * 0.1, base - size * 1.2, size * 0.2, size * 1.2);
        cairo_rectangle(cr, x - size * 0.4, base - size * 0.95, size * 0.8, size * 0.2);
    } else {
        // The stone is 1.1 of size tall from its top, so it goes a little below the base and its
        // rounded lower corners are lost in the hill.
        Shapes::RoundedRect(cr, x - size * 0.35, base - size, size * 0.7, size * 1.1, size * 0.3);
    }
    Shapes::UseHorizontal(cr, C(0xA0A0AC), C(0x6A6A78), x - size * 0.4, x + size * 0.4);
    Shapes::FillOutlined(cr, C(0x2A2430), 1.2);
}

void HalloweenNear(cairo_t* cr, double w, double h, Noise& n, uint32_t seed)
{
    const Profile hill = Skylines::Waves(w, h * 0.56, h * 0.08, 2, 0, seed);
    // Holds for all the trees below, as Branch sets no source of its own.
    C(0x1A1420).Use(cr);
    Spread(w, 2, n, [&](double x, double s, Item& it) {
        Branch(cr, x, hill(x) + 6, -kPi / 2, h * 0.2 * s, 6 * s, 3, it.noise);
    });
    Spread(w, 7, n, [&](double x, double s, Item& it) {
        // Stones 1 and 4 of the seven become crosses, chosen by index so that the copies agree.
        Gravestone(cr, x, hill(x) + h * 0.06, h * 0.16 * s, it.index % 3 == 1);
    });
    OutlinedLand(cr, w, h, hill, C(0x4E3A5A), C(0x2E2030), h * 0.45, C(0x1A1420));
    for (int k = 0; k < 24; ++k) {
        // The fence runs from 0.55 w to 0.826 w, inside the picture, and needs no wrapping. Each
        // picket follows the hill at its own x, rising 0.1 h above the crest and ending 0.03 h
        // below it.
        const double x = w * 0.55 + k * w * 0.012, top = hill(x) + h * 0.02 - h * 0.12;
        cairo_rectangle(cr, x, top, 2, h * 0.13);
        Shapes::Polygon(cr, {{x - 2, top}, {x + 1, top - 5}, {x + 4, top}});
        Fill(cr, C(0x1A1420));
    }
    Spread(w, 4, n, [&](double x, double s, Item& it) {
        // Pumpkins lie on the slope in front, well below the crest; the depth is drawn from the
        // item's noise so that all copies lie equally low.
        Pumpkin(cr, x, it.noise.Range(hill(x) + h * 0.14, h * 0.85), h * 0.05 * s);
    });
}

// ---- Hell: smoke over a lava glow; burning spires and a fortress; cracked rock.

void HellAir(cairo_t* cr, double w, double h, Noise& n)
{
    Gradient(cr, h, {C(0x1A0504), C(0x5A140C), C(0xC8461E)});
    for (int i = 0; i < 8; ++i) {
        Shapes::Blob(cr, n.Range(0, w), n.Range(0, h * 0.35), w * 0.12, h * 0.06, 0.15, 5, n.Range(0, 6));
        Fill(cr, C(0x0E0302, 0.45));
    }
    for (int i = 0; i < 40; ++i)
        Glow(cr, C(0xFFB040, 0.9), n.Range(0, w), n.Range(h * 0.2, h), n.Range(1.5, 4.0));
}

void Fortress(cairo_t* cr, double x, double base, double size, const Colour& c)
{
    cairo_rectangle(cr, x - size * 0.6, base - size * 0.6, size * 1.2, size * 0.65);
    Fill(cr, c);
    for (double side : {-0.6, 0.0, 0.6}) {
        // The middle tower is taller, 1.25 of size against 0.95. The exact comparison works
        // because side is one of the literals in the list.
        const double tx = x + side * size, top = base - size * (side == 0.0 ? 1.25 : 0.95);
        cairo_rectangle(cr, tx - size * 0.14, top, size * 0.28, base - top);
        Fill(cr, c);
        for (double horn : {-1.0, 1.0}) {
            // A horn stands on the tower's top near its corner and leans outwards: its tip lies
            // 0.22 of size from the middle, past the corner at 0.14.
            Shapes::Polygon(cr, {{tx + horn * size * 0.14, top}, {tx + horn * size * 0.04, top},
                                 {tx + horn * size * 0.22, top - size * 0.25}});
            Fill(cr, c);
        }
        Glow(cr, C(0xFF5020, 0.8), tx, top + size * 0.2, size * 0.1);
    }
}

void HellFar(cairo_t* cr, double w, double h, Noise& n, uint32_t)
{
    // The lava lake lies behind everything, and fortress and spires end inside it, at 0.86 h and
    // 0.88 h.
    cairo_rectangle(cr, 0, h * 0.84, w, h * 0.16);
    Shapes::UseVertical(cr, C(0xFFB040), C(0xC8461E), h * 0.84, h);
    cairo_fill(cr);
    Wrapped(w, w * 0.55, [&](double x) { Fortress(cr, x, h * 0.86, h * 0.4, C(0x240806)); });
    Spread(w, 7, n, [&](double x, double s, Item& it) {
        // Large spires are both wider and taller: the tip is at 0.375 h for s = 0.75 and at 0.225
        // h for 1.25.
        const double top = h * (0.6 - 0.3 * s), half = w * 0.035 * s;
        Shapes::Polygon(cr, {{x - half * 1.3, h * 0.88}, {x - half * 0.6, top + h * 0.2}, {x - half * 0.2, top},
                             {x + half * 0.4, top + h * 0.12}, {x + half * 1.3, h * 0.88}});
        Shapes::UseHorizontal(cr, C(0x5A1A14), C(0x2A0A08), x - half, x + half);
        Shapes::FillOutlined(cr, C(0xFF6A20, 0.6), 1.2);
        // Spires 0, 2, 4 and 6 carry a stream of lava, which widens downwards and lights the lake
        // at its foot.
        if (it.index % 2 == 0) {
            Shapes::Polygon(cr, {{x - half * 0.25, top + h * 0.1}, {x + half * 0.05, top + h * 0.1},
                                 {x + half * 0.3, h * 0.88}, {x - half * 0.45, h * 0.88}});
            Shapes::UseVertical(cr, C(0xFFE080), C(0xFF7A1A), top, h * 0.88);
            cairo_fill(cr);
            Glow(cr, C(0xFF8A1A, 0.5), x, h * 0.84, half * 2);
        }
    });
}

void HellNear(cairo_t* cr, double w, double h, Noise& n, uint32_t)
{
    const std::vector<double> heights = {0.9, 0.6, 1.0, 0.7, 0.85};
    const Profile rocks = Peaks(w, h * 0.7, h * 0.4, heights);
    OutlinedLand(cr, w, h, rocks, C(0x4A1A12), C(0x220806), h * 0.3, C(0x120302));
    // A seam of lava under the crest, glowing through the rock.
    cairo_move_to(cr, -1, rocks(-1) + h * 0.14);
    for (int i = 1; i <= 64; ++i) {
        const double x = w * i / 64.0 + 1;
        // The sine makes five whole waves over the width and is zero at both sides, so the seam
        // meets itself where the band repeats. It lies at 0.86 h at the lowest, above the pool
        // that starts at 0.9 h.
        cairo_line_to(cr, x, rocks(x) + h * (0.14 + 0.02 * std::sin(x / w * 10 * kPi)));
    }
    // The line bends sharply at each peak, where mitred corners would stick out as spikes. The
    // setting stays on the context; below this seam the function only fills.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    C(0xFF8A1A, 0.35).Use(cr);
    cairo_set_line_width(cr, 6.0);
    // Keeps the path, so the thin bright line runs exactly along the middle of the wide faint one.
    cairo_stroke_preserve(cr);
    Shapes::Stroke(cr, C(0xFFD060), 1.5);
    cairo_rectangle(cr, 0, h * 0.9, w, h * 0.1);
    Shapes::UseVertical(cr, C(0xFFC050), C(0xE0501A), h * 0.9, h);
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        // The flames all stand at 0.97 h, inside the pool, and only their height varies; the width
        // follows from it.
        const double x = n.Range(20, w - 20), y = h * 0.97, fh = h * n.Range(0.08, 0.16);
        Shapes::Polygon(cr, {{x - fh * 0.3, y}, {x - fh * 0.15, y - fh * 0.6}, {x, y - fh}, {x + fh * 0.12,
                             y - fh * 0.55}, {x + fh * 0.3, y}});
        Shapes::UseVertical(cr, C(0xFFE070), C(0xFF5A10), y - fh, y);
        cairo_fill(cr);
    }
}

// ---- The winter page's firs, standing alone.

void SnowyFir(cairo_t* cr, double w, double h, int variant)
{
    const double half = w * (variant == 2 ? 0.4 : variant == 3 ? 0.32 : 0.46);
    Fir(cr, w / 2, h - 2, h * (variant == 3 ? 0.97 : 0.92), half, C(variant == 2 ? 0x2A6450 : 0x2E6E5A), true);
}

using PagePainter = void (*)(cairo_t*, double, double, Noise&, uint32_t);
using Background = void (*)(cairo_t*, double, double, Noise&);

// Each row fills exactly one of band and full: a band also gets the seed, for its profiles, while
// a full page needs just the noise. The names are matched letter for letter, so their spelling has
// to stay as it is. A new page needs only a row here, as both Paints and Paint read this table.
const struct {
    const char* name;
    PagePainter band;
    Background full;
} kPages[] = {
    {"forest_back1", ForestFar, nullptr},        {"forest_back2", ForestNear, nullptr},
    {"pesch_background1", nullptr, CaveWall},    {"pesch_background2", CaveFar, nullptr},
    {"egipth_back2", EgyptFar, nullptr},         {"egipth_back1", EgyptNear, nullptr},
    {"snow_back1", WinterFar, nullptr},          {"snow_mount_back", WinterNear, nullptr},
    {"under_water_back", nullptr, DeepWater},    {"underwater_back2", WaterFar, nullptr},
    {"see_front_back", WaterNear, nullptr},      {"hellowing_back_2", HalloweenFar, nullptr},
    {"hellowing_sky_1", nullptr, NightSky},
    {"hellowing_back_1", HalloweenNear, nullptr}, {"hell_back1", nullptr, HellAir},
    {"hell_back2", HellFar, nullptr},            {"hellstones_back", HellNear, nullptr},
};

// Read only by Paints. The shape of a fir comes from the job's variant, so a name added here is
// drawn by the same function.
const char* const kFirs[] = {"tree1", "tree2", "tree3"};
const char* const kCaustic = "atlantis_coustic23";

} // namespace

// Has to be asked before Paint, which does not refuse a name it does not know but draws a fir for
// it.
bool MapPagePainter::Paints(const PaintJob& job)
{
    for (const auto& page : kPages)
        if (job.name == page.name)
            return true;
    for (const char* fir : kFirs)
        if (job.name == fir)
            return true;
    return job.name == kCaustic;
}

void MapPagePainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise noise(job.seed);
    for (const auto& page : kPages) {
        if (job.name != page.name)
            continue;
        // Full is looked at first and band is then called without a check, so a row with neither
        // would crash here.
        if (page.full)
            page.full(cr, w, h, noise);
        else
            page.band(cr, w, h, noise, job.seed);
        return;
    }
    if (job.name == kCaustic)
        Caustic(cr, w, h, noise);
    else
        SnowyFir(cr, w, h, job.Variant());
}
