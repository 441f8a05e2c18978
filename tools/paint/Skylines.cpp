/*
 * Draws a world's horizon as layers of silhouettes, either the distant set or the near one. Ground
 * lines are functions from x to y that repeat over the width, and objects spread along them are
 * drawn again one width to each side, so the left and right edges fit together. Layers go from
 * back to front, and objects are mostly drawn before their own ground so that it covers their
 * feet. Offsets added to the seed give the layers different shapes, while the same seed repeats
 * the same picture.
 */
#include "Skylines.h"

#include <cairo.h>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A ridge is a line through 97 samples, so a sharp tip between two samples is cut a little. With
// five teeth the first tip falls at step 9.6, and the nearest sample, step 10, reaches about 96
// percent of its height.
constexpr int kProfileSteps = 96;
using Profile = Skylines::Profile;

// The colours of the three bands: farther ones take on the air's colour.
struct Bands {
    Colour far, mid, near;
};

Bands BandsOf(const WorldLook& look)
{
    // The share of the sky's lower colour drops from 0.55 in the far band to 0.28 in the middle
    // one and to none in the near one.
    return {Colour::Mix(look.far, look.sky_bottom, 0.55), Colour::Mix(Colour::Mix(look.far, look.near, 0.5),
                                                                       look.sky_bottom, 0.28),
            look.near};
}

void FillRidge(cairo_t* cr, double h, const Colour& c, double top)
{
    Shapes::UseVertical(cr, c.Shade(0.08), c.Shade(-0.12), top, h);
    cairo_fill(cr);
}

void Band(cairo_t* cr, double w, double h, const Profile& top, const Colour& c)
{
    Skylines::Ridge(cr, w, h, top);
    // The gradient starts at a fixed height and not at the ridge's own top, so tall and low parts
    // of a band have the same shade at the same y.
    FillRidge(cr, h, c, h * 0.2);
}

// Draws f at x and at x less and more the width, so pieces cut by an edge
// come in at the other.
void Wrapped(double w, double x, const std::function<void(double)>& f)
{
    // With w = 256, a tree at 250 is also drawn at -6 and 506. The copy at -6 supplies the part
    // that the right edge cuts off.
    for (double dx : {-w, 0.0, w})
        f(x + dx);
}

// count places evenly round the width, each moved a little by the noise.
void Spread(double w, int count, uint32_t seed, const std::function<void(double x, double size)>& f)
{
    Noise n(seed);
    for (int i = 0; i < count; ++i) {
        // Each place stays in its own slot: with w = 500 and count = 10, place 3 lands between 155
        // and 190. Neighbours are therefore at least 0.3 of a slot apart. The size is drawn once
        // per place, so all three wrapped copies match.
        const double x = w * (i + n.Range(0.1, 0.8)) / count, size = n.Range(0.7, 1.25);
        Wrapped(w, x, [&](double at) { f(at, size); });
    }
}

double On(const Profile& ground, double w, double x)
{
    // Copies run from -w to 2 w, and fmod keeps the sign of its input, so 2 w is added first. With
    // w = 256, x = -6 becomes 250, which gives a copy the same ground height as its original.
    return ground(std::fmod(x + 2 * w, w));
}

void Trees(cairo_t* cr, double w, const Profile& ground, const Colour& c, int count, bool pines, uint32_t seed)
{
    Spread(w, count, seed, [&](double x, double s) {
        // The foot sits 4 units below the ground line, where the band drawn afterwards hides it.
        // Tree sizes are fixed units times s and do not grow with the picture's height.
        const double y = On(ground, w, x) + 4;
        if (pines) {
            for (int k = 0; k < 3; ++k) {
                // The three tiers narrow and overlap: with s = 1 they span 0 to 18, 10 to 30 and
                // 20 to 42 above the foot, with half widths of 14, 11 and 8.
                const double half = (14 - 3 * k) * s, top = y - (18 + 12 * k) * s;
                Shapes::Polygon(cr, {{x - half, y - 10 * k * s}, {x, top}, {x + half, y - 10 * k * s}});
            }
        } else {
            Shapes::Ellipse(cr, x, y - 14 * s, 13 * s, 15 * s);
            Shapes::Ellipse(cr, x - 8 * s, y - 8 * s, 9 * s, 9 * s);
            Shapes::Ellipse(cr, x + 8 * s, y - 8 * s, 9 * s, 9 * s);
        }
    });
    // All trees go into one path and one fill, so crowns that overlap merge into a single
    // silhouette.
    c.Use(cr);
    cairo_fill(cr);
}

void BareTrees(cairo_t* cr, double w, const Profile& ground, const Colour& c, int count, uint32_t seed)
{
    // Every tree is a trunk leaning slightly right, a bent branch to the left with a twig, and a
    // branch to the right. These are open lines, so they are stroked. The single stroke at the end
    // gives them one width, whatever the size of the tree.
    Spread(w, count, seed, [&](double x, double s) {
        const double y = On(ground, w, x) + 3;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2 * s, y - 46 * s);
        cairo_move_to(cr, x + 1 * s, y - 24 * s);
        cairo_line_to(cr, x - 14 * s, y - 40 * s);
        cairo_line_to(cr, x - 20 * s, y - 38 * s);
        cairo_move_to(cr, x + 2 * s, y - 34 * s);
        cairo_line_to(cr, x + 16 * s, y - 48 * s);
        cairo_move_to(cr, x - 8 * s, y - 31 * s);
        cairo_line_to(cr, x - 10 * s, y - 44 * s);
    });
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    c.Use(cr);
    cairo_stroke(cr);
}

// Gravestones standing on the ground: rounded slabs and crosses.
void Gravestones(cairo_t* cr, double w, const Profile& ground, const Colour& c, uint32_t seed)
{
    int i = 0;
    Spread(w, 9, seed, [&](double x, double s) {
        const double y = On(ground, w, x) + 6;
        if (i++ % 3 == 2) {
            cairo_rectangle(cr, x - 2.5 * s, y - 30 * s, 5 * s, 30 * s);
            cairo_rectangle(cr, x - 9 * s, y - 24 * s, 18 * s, 5 * s);
        } else {
            cairo_move_to(cr, x - 9 * s, y);
            cairo_line_to(cr, x - 9 * s, y - 16 * s);
            // The arc runs over the top from left to right and adds the slab's rounded head. With
            // s = 1 the sides are 16 units tall and the head adds 9.
            cairo_arc(cr, x, y - 16 * s, 9 * s, kPi, 2 * kPi);
            cairo_line_to(cr, x + 9 * s, y);
            cairo_close_path(cr);
        }
    });
    c.Use(cr);
    cairo_fill(cr);
}

void Pyramids(cairo_t* cr, double w, double h, const Colour& c)
{
    const double places[][2] = {{0.18, 0.3}, {0.42, 0.22}, {0.72, 0.34}};
    for (const auto& p : places) {
        // Widths are taken from the height and only the places from the width, so the slope is the
        // same in any picture. With h = 200 the third pyramid has half = 68, its base at 160 and
        // its top at 88.6.
        const double half = h * p[1], base = h * 0.8, top = base - half * 1.05;
        Wrapped(w, w * p[0], [&](double x) {
            // Each pyramid is two triangles meeting at the middle line, the left one lighter and
            // the right one darker, which makes it look solid and lit from the left. They need
            // separate fills for their two colours.
            Shapes::Polygon(cr, {{x - half, base}, {x, top}, {x, base}});
            c.Shade(0.14).Use(cr);
            cairo_fill(cr);
            Shapes::Polygon(cr, {{x, base}, {x, top}, {x + half, base}});
            c.Shade(-0.16).Use(cr);
            cairo_fill(cr);
        });
    }
}

// Palms whose fronds grow from the top of their leaning trunks and droop
// to both sides.
void Palms(cairo_t* cr, double w, const Profile& ground, const Colour& c, uint32_t seed)
{
    Spread(w, 4, seed, [&](double x, double s) {
        // The crown lies 14 s to the right of the foot and 62 s above it. Trunk and fronds both
        // use this point, so they stay joined whatever the size.
        const double y = On(ground, w, x) + 4, tx = x + 14 * s, ty = y - 62 * s;
        cairo_move_to(cr, x - 3 * s, y);
        cairo_curve_to(cr, x, y - 30 * s, tx - 6 * s, ty + 20 * s, tx - 2 * s, ty);
        cairo_line_to(cr, tx + 2 * s, ty);
        cairo_curve_to(cr, tx - 2 * s, ty + 20 * s, x + 4 * s, y - 30 * s, x + 3 * s, y);
        cairo_close_path(cr);
        c.Use(cr);
        cairo_fill(cr);
        for (int k = 0; k < 7; ++k) {
            // The angles run from 189 to 351 degrees in steps of 27. The sine is negative there,
            // which is upwards on the canvas, so every frond leaves the crown rising.
            const double a = kPi * (1.05 + 0.15 * k), len = (26 + 5 * (k % 2)) * s;
            // Adding 14 s pulls the tips down again. With s = 1 the middle frond ends about level
            // with the crown, while the first one ends about 12 units below it.
            const double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.45 + 14 * s;
            cairo_move_to(cr, tx, ty);
            cairo_curve_to(cr, tx + std::cos(a) * len * 0.5, ty + std::sin(a) * len * 0.6, ex, ey - 8 * s, ex, ey);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 5 * s);
        // Palms are stroked one at a time because the line width depends on s. The source is still
        // the colour set for the trunk.
        cairo_stroke(cr);
    });
}

void SnowCaps(cairo_t* cr, double w, double h, const Profile& top, double below)
{
    cairo_save(cr);
    Skylines::Ridge(cr, w, h, top);
    cairo_clip(cr);
    // The second ridge is the first one lowered by 0.2 to 1.0 of below, so with below = 20 the
    // snow is 4 to 20 units deep. Five whole waves across the width make the snow line meet itself
    // at the edges.
    Skylines::Ridge(cr, w, h, [&](double x) { return top(x) + below * (0.6 + 0.4 * std::sin(2 * kPi * x / w * 5)); });
    // Even-odd leaves out the area that both ridges cover, so only the strip between them turns
    // white. The restore below removes this rule along with the clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Skylines::Ridge(cr, w, h, top);
    Colour::Hex(0xF4F9FF, 0.95).Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Peaks: sawtooth ridges of whole teeth across the width.
Profile Peaks(double w, double base, double amp, int teeth, uint32_t seed)
{
    Noise n(seed);
    std::vector<double> heights;
    for (int i = 0; i < teeth; ++i)
        heights.push_back(n.Range(0.55, 1.0));
    // The heights are captured by value, so the profile stays usable after this function returns.
    return [=](double x) {
        const double t = x / w * teeth;
        // At x = w, floor(t) equals teeth, and the remainder brings it back to tooth 0 instead of
        // reading past the end. x must not be negative, which holds for Ridge and for callers that
        // go through On.
        const int k = static_cast<int>(std::floor(t)) % teeth;
        // In the middle of a tooth, in is 0.5 and peak is 0, which gives the full height. At both
        // ends peak is 1 and the line returns to base, so neighbouring teeth of different heights
        // still join.
        const double in = t - std::floor(t), peak = std::fabs(in - 0.5) * 2;
        return base - amp * heights[static_cast<size_t>(k)] * (1 - peak);
    };
}

// A cave wall with arched openings through to the dark beyond.
void Arches(cairo_t* cr, double w, double h, const Colour& c)
{
    constexpr int kArches = 3;
    cairo_rectangle(cr, 0, h * 0.12, w, h * 0.88);
    for (int i = 0; i < kArches; ++i) {
        // With w = 300 the openings are centred at 50, 150 and 250, each 60 wide. Even-odd then
        // cuts them out of the wall, so what was painted earlier shows through.
        const double x = w * (i + 0.5) / kArches, half = w / kArches * 0.3;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x - half, h);
        cairo_line_to(cr, x - half, h * 0.5);
        cairo_arc(cr, x, h * 0.5, half, kPi, 2 * kPi);
        cairo_line_to(cr, x + half, h);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Shapes::UseVertical(cr, c.Shade(0.05), c.Shade(-0.15), 0, h);
    cairo_fill(cr);
    // Later shapes share one path and may overlap. Under even-odd their overlaps would turn into
    // holes, so the normal rule has to come back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Stone teeth: rising from the ground line or hanging from the top.
void Teeth(cairo_t* cr, double w, double edge, double length, bool hanging, int count, const Colour& c, uint32_t seed)
{
    Spread(w, count, seed, [&](double x, double s) {
        const double half = 7 * s, tip = hanging ? edge + length * s : edge - length * s;
        // The extra corner halfway up the left side makes the tooth lopsided, so it looks like
        // rock and not like a plain triangle.
        Shapes::Polygon(cr, {{x - half, edge}, {x - half * 0.3, (edge + tip) / 2}, {x, tip}, {x + half, edge}});
    });
    c.Use(cr);
    cairo_fill(cr);
}

// Shafts of light slanting down from the surface.
void LightShafts(cairo_t* cr, double w, double h, uint32_t seed)
{
    Spread(w, 5, seed, [&](double x, double s) {
        Shapes::Polygon(cr, {{x - 10 * s, 0}, {x + 10 * s, 0}, {x + 40 * s, h}, {x + 12 * s, h}});
        Shapes::UseVertical(cr, Colour::Hex(0xE0FFFF, 0.35), Colour::Hex(0xE0FFFF, 0.0), 0, h);
        // Each shaft is filled alone, so where two cross, the light adds up.
        cairo_fill(cr);
    });
}

// Kelp: tall wavy strands rooted at the bottom, with blades along them.
void Kelp(cairo_t* cr, double w, double h, const Colour& c, uint32_t seed)
{
    constexpr int kSteps = 12;
    Spread(w, 10, seed, [&](double x, double s) {
        const double len = h * 0.55 * s;
        // The strand's line and its blades both take their points from this function, so the
        // blades follow the sway. At t = 0 it gives x, h, the same root that the line starts from.
        const auto at = [&](double t) { return Point{x + 7 * s * std::sin(t * 3 * kPi), h - len * t}; };
        cairo_move_to(cr, x, h);
        for (int i = 1; i <= kSteps; ++i) {
            const Point p = at(static_cast<double>(i) / kSteps);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_set_line_width(cr, 4 * s);
        c.Use(cr);
        cairo_stroke(cr);
        for (int k = 1; k <= 4; ++k) {
            const Point p = at(0.2 * k);
            const double side = k % 2 ? 1.0 : -1.0;
            cairo_save(cr);
            cairo_translate(cr, p.x + side * 6 * s, p.y);
            cairo_rotate(cr, -side * 0.5);
            Shapes::Ellipse(cr, 0, 0, 8 * s, 2.5 * s);
            // The matrix goes back before the fill, but the path keeps the rotated ellipse.
            cairo_restore(cr);
            cairo_fill(cr);
        }
    });
}

// Falls of lava down the cliffs, glowing brighter at their core.
void LavaFalls(cairo_t* cr, double w, double h, uint32_t seed)
{
    Spread(w, 3, seed, [&](double x, double s) {
        const double top = h * 0.3;
        for (int pass = 0; pass < 2; ++pass) {
            // The wide orange pass comes first and the narrow yellow one goes on top: 16 s and 7 s
            // across at the top, both spreading to 1.6 times that at the bottom.
            const double half = (pass ? 3.5 : 8) * s;
            cairo_move_to(cr, x - half, top);
            cairo_curve_to(cr, x - half * 1.2, h * 0.6, x - half * 0.6, h * 0.8, x - half * 1.6, h);
            cairo_line_to(cr, x + half * 1.6, h);
            cairo_curve_to(cr, x + half * 0.6, h * 0.8, x + half * 1.2, h * 0.6, x + half, top);
            cairo_close_path(cr);
            (pass ? Colour::Hex(0xFFE070) : Colour::Hex(0xFF6A1A, 0.9)).Use(cr);
            cairo_fill(cr);
        }
    });
}

void Forest(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        Band(cr, w, h, Skylines::Waves(w, h * 0.45, h * 0.12, 2, 0, seed), c.far);
        const Profile mid = Skylines::Waves(w, h * 0.66, h * 0.08, 3, 0, seed + 1);
        // The trees and the band use the same profile, so the trees stand exactly on the ridge
        // that is then painted over their feet.
        Trees(cr, w, mid, c.mid, 14, false, seed);
        Band(cr, w, h, mid, c.mid);
        return;
    }
    const Profile near = Skylines::Waves(w, h * 0.72, h * 0.1, 3, 0, seed + 2);
    Trees(cr, w, near, c.near, 10, true, seed);
    Band(cr, w, h, near, c.near);
}

void Cave(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        // The arches go first because their openings show what lies behind, and the teeth and the
        // floor must stand in front of them.
        Arches(cr, w, h, c.far);
        const Profile mid = Skylines::Waves(w, h * 0.78, h * 0.05, 3, 0, seed + 1);
        Teeth(cr, w, h * 0.8, h * 0.3, false, 9, c.mid, seed);
        Band(cr, w, h, mid, c.mid);
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h * 0.08);
    c.near.Use(cr);
    cairo_fill(cr);
    // The teeth hang from the lower edge of the ceiling strip and share its colour, so the two
    // read as one mass. With sizes up to 1.25 the longest tip reaches about 0.52 h, while the
    // floor's teeth rise no higher than about 0.585 h, so a passage stays open between them.
    Teeth(cr, w, h * 0.08, h * 0.35, true, 11, c.near, seed);
    const Profile floor = Skylines::Waves(w, h * 0.84, h * 0.06, 4, 0, seed + 2);
    Teeth(cr, w, h * 0.86, h * 0.22, false, 7, c.near, seed + 3);
    Band(cr, w, h, floor, c.near);
}

void Egypt(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        Band(cr, w, h, Skylines::Waves(w, h * 0.6, h * 0.06, 2, 0, seed), c.far);
        // The pyramids stand between the two dune bands: in front of the far one, with the middle
        // one drawn over their feet.
        Pyramids(cr, w, h, c.mid);
        Band(cr, w, h, Skylines::Waves(w, h * 0.8, h * 0.04, 3, 0, seed + 1), c.mid);
        return;
    }
    const Profile dune = Skylines::Waves(w, h * 0.76, h * 0.08, 2, 0, seed + 2);
    Palms(cr, w, dune, Colour::Mix(c.near, Colour::Hex(0x3A5A2A), 0.6), seed);
    Band(cr, w, h, dune, c.near);
}

void Winter(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        const Profile peaks = Peaks(w, h * 0.62, h * 0.5, 5, seed);
        Band(cr, w, h, peaks, c.far);
        // The snow needs the same profile as the band beneath it, and it must be painted before
        // the lower range, which covers the foot of the far peaks.
        SnowCaps(cr, w, h, peaks, h * 0.1);
        const Profile lower = Peaks(w, h * 0.78, h * 0.28, 8, seed + 1);
        Band(cr, w, h, lower, c.mid);
        SnowCaps(cr, w, h, lower, h * 0.05);
        return;
    }
    const Profile drift = Skylines::Waves(w, h * 0.76, h * 0.06, 3, 0, seed + 2);
    Trees(cr, w, drift, c.near.Shade(-0.15), 12, true, seed);
    // The near ground has a fixed snow colour instead of the world's near colour, which goes to
    // the trees in a darker shade and makes them stand out.
    Band(cr, w, h, drift, Colour::Hex(0xE8F2FC));
}

void Underwater(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        // The shafts come first, so the hills and the kelp stand in front of the light.
        LightShafts(cr, w, h, seed);
        Band(cr, w, h, Skylines::Waves(w, h * 0.6, h * 0.12, 2, 0.5, seed), c.far);
        Kelp(cr, w, h, c.mid, seed + 1);
        Band(cr, w, h, Skylines::Waves(w, h * 0.84, h * 0.05, 3, 0, seed + 2), c.mid);
        return;
    }
    const Profile rocks = Skylines::Waves(w, h * 0.76, h * 0.1, 4, 1.0, seed + 3);
    Kelp(cr, w, h, c.near.Shade(0.1), seed + 4);
    Band(cr, w, h, rocks, c.near);
}

void Halloween(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        Band(cr, w, h, Skylines::Waves(w, h * 0.55, h * 0.14, 2, 0, seed), c.far);
        const Profile mid = Skylines::Waves(w, h * 0.72, h * 0.06, 3, 0, seed + 1);
        BareTrees(cr, w, mid, c.mid.Shade(-0.1), 6, seed);
        Band(cr, w, h, mid, c.mid);
        return;
    }
    const Profile yard = Skylines::Waves(w, h * 0.8, h * 0.05, 2, 0, seed + 2);
    // Stones and trees are both placed on the yard's profile before the yard itself is painted, so
    // one band buries the feet of both.
    Gravestones(cr, w, yard, c.near.Shade(0.08), seed);
    BareTrees(cr, w, yard, c.near.Shade(-0.2), 2, seed + 3);
    Band(cr, w, h, yard, c.near);
}

void Hell(cairo_t* cr, double w, double h, const Bands& c, bool distant, uint32_t seed)
{
    if (distant) {
        Band(cr, w, h, Peaks(w, h * 0.7, h * 0.6, 9, seed), c.far);
        LavaFalls(cr, w, h, seed + 1);
        Band(cr, w, h, Skylines::Waves(w, h * 0.84, h * 0.06, 3, 1.5, seed + 2), c.mid);
        return;
    }
    const Profile rocks = Peaks(w, h * 0.82, h * 0.3, 7, seed + 3);
    Band(cr, w, h, rocks, c.near);
    cairo_save(cr);
    Skylines::Ridge(cr, w, h, rocks);
    // The glowing teeth rise from the bottom edge to as high as 0.69 h, while the rock's valleys
    // lie at 0.82 h. The clip keeps the glow inside the rock, and the restore lifts it again.
    cairo_clip(cr);
    Teeth(cr, w, h, h * 0.25, false, 6, Colour::Hex(0xFF7A1E, 0.5), seed + 4);
    cairo_restore(cr);
}

} // namespace

Skylines::Profile Skylines::Waves(double w, double base, double amp, int cycles, double sharp, uint32_t seed)
{
    Noise n(seed);
    const double p1 = n.Range(0, 2 * kPi), p2 = n.Range(0, 2 * kPi);
    return [=](double x) {
        const double a = 2 * kPi * x / w;
        // Both sines complete whole turns over the width, because cycles and 2 * cycles + 1 are
        // integers, so the line ends at the height where it began. The weights add up to 1, which
        // keeps v within -1 to 1 and the ridge within amp of base.
        double v = 0.65 * std::sin(cycles * a + p1) + 0.35 * std::sin((2 * cycles + 1) * a + p2);
        // Sharpening lifts the middle heights and leaves the extremes alone. With sharp = 1, v = 0
        // becomes 0.5 while -1 and 1 stay as they are, which gives broad crests and narrow
        // valleys.
        if (sharp > 0)
            v = 1.0 - std::pow(1.0 - (v + 1.0) / 2.0, 1.0 + sharp) * 2.0;
        return base - amp * v;
    };
}

void Skylines::Ridge(cairo_t* cr, double w, double h, const Profile& top)
{
    // The outline goes down to the bottom edge, so it is a closed area that callers can fill, clip
    // to or combine with another ridge.
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= kProfileSteps; ++i) {
        const double x = w * i / kProfileSteps;
        cairo_line_to(cr, x, top(x));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
}

void Skylines::Paint(cairo_t* cr, double w, double h, const WorldLook& look, bool distant, uint32_t seed)
{
    const Bands c = BandsOf(look);
    // Pirate shares the forest's silhouettes and differs only in the colours of its look.
    switch (look.world) {
    case World::Forest:
    case World::Pirate: Forest(cr, w, h, c, distant, seed); break;
    case World::Cave: Cave(cr, w, h, c, distant, seed); break;
    case World::Egypt: Egypt(cr, w, h, c, distant, seed); break;
    case World::Winter: Winter(cr, w, h, c, distant, seed); break;
    case World::Underwater: Underwater(cr, w, h, c, distant, seed); break;
    case World::Halloween: Halloween(cr, w, h, c, distant, seed); break;
    case World::Hell: Hell(cr, w, h, c, distant, seed); break;
    }
}
