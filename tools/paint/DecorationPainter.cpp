/*
 * Paints one piece of scenery for each job, choosing the drawing by words in the job's name and
 * often the colours or the kind of plant by its world. Paint at the end of the code does the
 * choosing; the helpers before it measure nearly everything in shares of the width w and height h,
 * so one drawing suits many picture sizes. Irregular shapes take their numbers from a Noise
 * started with the job's seed, so adding or reordering draws changes existing pictures. Animation
 * alternates two poses on even and odd frames. As y grows downwards, the top is 0 and the ground
 * is h.
 */
#include "DecorationPainter.h"

#include <cairo.h>
#include <cmath>

#include "CreatureParts.h"
#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Colour kInk = CreatureParts::kInk;
const Colour kBark = Colour::Hex(0x7A4E2A);

void Trunk(cairo_t* cr, double x, double bottom, double top, double width, const Colour& bark)
{
    cairo_move_to(cr, x - width * 0.65, bottom);
    cairo_curve_to(cr, x - width * 0.45, bottom - (bottom - top) * 0.4, x - width * 0.35, top, x - width * 0.3, top);
    cairo_line_to(cr, x + width * 0.3, top);
    cairo_curve_to(cr, x + width * 0.35, top, x + width * 0.45, bottom - (bottom - top) * 0.4, x + width * 0.65,
                   bottom);
    cairo_close_path(cr);
    // The shading runs a full width to each side, beyond the trunk's own edges, so neither end
    // colour is quite reached on the bark.
    Shapes::UseHorizontal(cr, bark.Shade(0.15), bark.Shade(-0.35), x - width, x + width);
    // The outline scales with the trunk but never falls below 1, which keeps thin trunks readable.
    Shapes::FillOutlined(cr, kInk, std::fmax(1.0, width * 0.08));
}

// A round crown of leaf clumps, lit from above.
// A crown's clumps reach 1.1 r from its centre, its outline a little more:
// a radius of this share of the picture's width keeps it inside.
constexpr double kCrownWidthShare = 0.43;

// Gathers ten overlapping circles into one path, outlines and fills them as a single crown, then
// dabs highlights on top. The seed decides the jitter and the dabs.
void Crown(cairo_t* cr, double cx, double cy, double r, const Colour& leaf, uint32_t seed)
{
    Noise n(seed);
    struct Clump {
        double x, y, r;
    };
    std::vector<Clump> clumps;
    for (int i = 0; i < 9; ++i) {
        // Nine clumps stand 40 degrees apart, about 0.70 radians. A jitter of at most 0.2 each way
        // varies the spacing without letting neighbours change places.
        const double a = 2 * kPi * i / 9 + n.Range(-0.2, 0.2);
        clumps.push_back({cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.45, r * n.Range(0.42, 0.55)});
    }
    // The ring alone could leave a gap in the middle, and this larger clump closes it.
    clumps.push_back({cx, cy, r * 0.6});
    for (const Clump& c : clumps)
        Shapes::Ellipse(cr, c.x, c.y, c.r, c.r);
    leaf.Shade(-0.35).Use(cr);
    cairo_set_line_width(cr, std::fmax(1.5, r * 0.06));
    // The stroke goes first and keeps the path, so the fill then covers the lines between clumps
    // and the inner half of the rim. At r = 50 the line is 3 wide and about 1.5 of it remains
    // visible.
    cairo_stroke_preserve(cr);
    Shapes::UseVolume(cr, leaf, cx, cy, r);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // The three draws happen in the order x, y, s. The ranges lean to the upper left, where
        // the highlights should gather.
        const double x = cx + n.Range(-0.6, 0.5) * r, y = cy + n.Range(-0.6, 0.1) * r, s = r * n.Range(0.12, 0.2);
        Shapes::Ellipse(cr, x, y, s, s * 0.8);
        leaf.Shade(0.25).WithAlpha(0.55).Use(cr);
        cairo_fill(cr);
    }
}

// Stacks four triangular tiers on a short trunk, working upwards so that each tier overlaps the
// one beneath it.
void Pine(cairo_t* cr, double w, double h, const Colour& leaf, bool snow)
{
    Trunk(cr, w / 2, h, h * 0.75, w * 0.14, kBark);
    for (int k = 0; k < 4; ++k) {
        // Bases are 0.2 h apart but tiers are 0.32 h tall, giving an overlap of 0.12 h. The lowest
        // spans 0.53 h to 0.85 h, the next 0.33 h to 0.65 h.
        const double base = h * (0.85 - 0.2 * k), half = w * (0.46 - 0.08 * k), top = base - h * 0.32;
        Shapes::Polygon(cr, {{w / 2 - half, base}, {w / 2, top}, {w / 2 + half, base}});
        Shapes::UseHorizontal(cr, leaf.Shade(0.15), leaf.Shade(-0.3), w / 2 - half, w / 2 + half);
        Shapes::FillOutlined(cr, kInk, 1.5);
        if (snow) {
            // The snow covers the top 0.14 of the tier's 0.32, about 44 percent, where the tier is
            // about that share of its full width. The 0.45 therefore keeps the snow's edge close
            // to the sides.
            Shapes::Polygon(cr, {{w / 2 - half * 0.45, top + h * 0.14}, {w / 2, top}, {w / 2 + half * 0.45, top + h * 0.14}});
            Colour::Hex(0xF6FBFF).Use(cr);
            cairo_fill(cr);
        }
    }
}

// Draws a leaf along its own x axis from a foot at the origin, after moving and turning the
// canvas. A negative angle turns it upwards. The save and restore keep that turn from affecting
// later drawing.
void PalmLeaf(cairo_t* cr, double x, double y, double len, double angle, const Colour& leaf)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.25, len * 0.7, -len * 0.2, len, len * 0.15);
    cairo_curve_to(cr, len * 0.7, len * 0.05, len * 0.3, len * 0.12, 0, 0);
    cairo_close_path(cr);
    // This gradient is set in the leaf's turned space, so the shading follows the leaf at any
    // angle.
    Shapes::UseVertical(cr, leaf.Shade(0.2), leaf.Shade(-0.3), -len * 0.25, len * 0.15);
    Shapes::FillOutlined(cr, kInk, 1.2);
    // Veins stand at 1/6 to 5/6 of the length, leaving out foot and tip, where the leaf has no
    // width. The sine makes them longest around the middle.
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        cairo_move_to(cr, len * t, -len * 0.16 * std::sin(kPi * t) + len * 0.05 * t);
        cairo_line_to(cr, len * t + len * 0.06, len * 0.08 * std::sin(kPi * t));
    }
    Shapes::Stroke(cr, leaf.Shade(-0.4), 1.0);
    cairo_restore(cr);
}

// The cave's tree: a tall mushroom with a glowing spotted cap.
void Mushroom(cairo_t* cr, double w, double h, const WorldLook& look)
{
    cairo_move_to(cr, w * 0.42, h);
    cairo_curve_to(cr, w * 0.46, h * 0.7, w * 0.38, h * 0.55, w * 0.44, h * 0.36);
    cairo_line_to(cr, w * 0.58, h * 0.36);
    cairo_curve_to(cr, w * 0.52, h * 0.55, w * 0.6, h * 0.7, w * 0.58, h);
    cairo_close_path(cr);
    Shapes::UseHorizontal(cr, Colour::Hex(0xE8DCC8), Colour::Hex(0x9A8A78), w * 0.38, w * 0.6);
    Shapes::FillOutlined(cr, kInk, 1.5);
    cairo_move_to(cr, w * 0.04, h * 0.4);
    cairo_curve_to(cr, w * 0.1, h * 0.1, w * 0.9, h * 0.1, w * 0.96, h * 0.4);
    cairo_curve_to(cr, w * 0.7, h * 0.34, w * 0.3, h * 0.34, w * 0.04, h * 0.4);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, look.accent.Shade(0.3), look.accent.Shade(-0.35), h * 0.15, h * 0.4);
    Shapes::FillOutlined(cr, kInk, 1.5);
    // The sine raises the spots along the arch of the cap: at x = 0.25 a spot sits at about 0.23
    // h, at x = 0.45 at about 0.21 h.
    for (double x : {0.25, 0.45, 0.68, 0.82})
        Shapes::Ellipse(cr, w * x, h * (0.27 - 0.06 * std::sin(x * kPi)), w * 0.05, h * 0.02);
    Colour::Hex(0xF0FFFF, 0.9).Use(cr);
    cairo_fill(cr);
}

// The cave's bush: a cluster of crystals growing out of a rock.
void CrystalCluster(cairo_t* cr, double w, double h, const WorldLook& look)
{
    // Each row holds the crystal's place across the width, the height of its tip, and its lean,
    // negative to the left.
    const double tips[][3] = {{0.22, 0.45, -0.35}, {0.4, 0.08, -0.1}, {0.58, 0.2, 0.12}, {0.78, 0.5, 0.4}};
    for (const auto& t : tips) {
        // The lean is scaled by 0.3 of the width, so -0.35 moves the tip left by about a tenth of
        // the picture.
        const double x = w * t[0], top = h * t[1], lean = w * t[2] * 0.3, half = w * 0.08;
        Shapes::Polygon(cr, {{x - half, h * 0.9}, {x - half * 0.8 + lean, top + h * 0.15}, {x + lean, top},
                             {x + half * 0.8 + lean, top + h * 0.15}, {x + half, h * 0.9}});
        Shapes::UseHorizontal(cr, look.accent.Shade(0.45), look.accent.Shade(-0.3), x - half, x + half);
        Shapes::FillOutlined(cr, kInk, 1.2);
    }
    // The rock is painted last because it hides the crystals' flat feet at 0.9 h.
    Shapes::Ellipse(cr, w / 2, h * 0.9, w * 0.45, h * 0.12);
    Shapes::UseVolume(cr, look.ground_light, w / 2, h * 0.9, w * 0.45);
    Shapes::FillOutlined(cr, kInk, 1.2);
}

// Chooses a tree by world. Each special world draws its own plant and returns, and the worlds left
// over get a trunk with a leafy crown.
void Tree(Canvas& canvas, const PaintJob& job, const WorldLook& look)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    if (job.world == World::Cave) {
        Mushroom(cr, w, h, look);
        return;
    }
    if (job.world == World::Winter) {
        Pine(cr, w, h, Colour::Hex(0x2E6E4A), true);
        return;
    }
    if (job.world == World::Egypt || job.world == World::Pirate) {
        Trunk(cr, w / 2, h, h * 0.3, w * 0.16, Colour::Hex(0xA07A48));
        // Six leaves fan from the top of the trunk at angles from -0.05 pi to -0.95 pi, 9 degrees
        // above the horizontal on the right round to the same on the left.
        for (int i = 0; i < 6; ++i)
            PalmLeaf(cr, w / 2, h * 0.3, w * 0.5, -kPi * (0.05 + 0.18 * i), look.leaf);
        return;
    }
    // These two worlds share the leafless tree and differ in bark, with the cracks added for hell
    // alone.
    const bool bare = job.world == World::Halloween || job.world == World::Hell;
    // Halloween's trees are grey and gnarled, hell's charred with glowing cracks.
    const Colour bark = job.world == World::Hell ? Colour::Hex(0x2E1E1C) : Colour::Hex(0x5A4A52);
    Trunk(cr, w / 2, h, h * 0.35, w * 0.2, bare ? bark : kBark);
    if (bare) {
        // Each tree's own crook of branches, from its seed.
        Noise n(job.seed);
        for (int side : {-1, 1}) {
            // The branch leaves the trunk at 0.5 h or lower and ends at 0.34 h or higher, so it
            // climbs whatever the seed gives.
            const double low = h * n.Range(0.5, 0.62), reach = w * n.Range(0.34, 0.46), top = h * n.Range(0.2, 0.34);
            cairo_move_to(cr, w / 2, low);
            cairo_curve_to(cr, w / 2 + side * w * 0.2, low - h * 0.1, w / 2 + side * w * 0.3, top + h * 0.07,
                           w / 2 + side * reach, top);
            const double fork = n.Range(0.45, 0.7);
            cairo_move_to(cr, w / 2 + side * reach * fork, low - (low - top) * fork);
            cairo_line_to(cr, w / 2 + side * reach * fork * n.Range(0.7, 0.9), top - h * n.Range(0.02, 0.08));
        }
        // Both sides and their forks are one path, stroked once after the loop.
        Shapes::Stroke(cr, bark, w * 0.05);
        if (job.world == World::Hell) {
            cairo_move_to(cr, w * 0.48, h * 0.95);
            cairo_line_to(cr, w * 0.51, h * 0.75);
            cairo_line_to(cr, w * 0.49, h * 0.6);
            Shapes::Stroke(cr, Colour::Hex(0xFF8A20), w * 0.025);
        }
        return;
    }
    if (job.world == World::Underwater) {
        // A coral fan on a short stem.
        for (int i = 0; i < 7; ++i) {
            // The arms share a root at 0.9 h and end evenly spaced from 0.1 w to 0.88 w.
            cairo_move_to(cr, w / 2, h * 0.9);
            cairo_curve_to(cr, w / 2, h * 0.6, w * (0.1 + 0.13 * i), h * 0.5, w * (0.1 + 0.13 * i), h * 0.3);
        }
        Shapes::Stroke(cr, look.accent, w * 0.06);
        return;
    }
    // The smaller limit wins: a picture 100 by 200 gives min(43, 60) = 43. The crown is centred at
    // 0.32 h and so hides the trunk's top at 0.35 h.
    Crown(cr, w / 2, h * 0.32, std::fmin(w * kCrownWidthShare, h * 0.3), look.leaf, job.seed);
}

// A palm frond as the palm's leaf mesh maps it: its foot at the top, its
// tip at the bottom and its rib down the middle, leaflets slanting out to
// both edges and shortening towards the tip.
void PalmFrond(cairo_t* cr, double w, double h, const Colour& leaf)
{
    constexpr int kLeaflets = 15;
    for (int i = 0; i < kLeaflets; ++i) {
        // The leaflets shorten from about 99 percent of the half width at the top to about 40
        // percent at the last one. The 1.5 held back leaves room for the outline at the edges.
        const double y = h * (0.02 + 0.064 * i), span = (w / 2 - 1.5) * (1.0 - 0.65 * y / h);
        for (int side : {-1, 1}) {
            Shapes::Polygon(cr, {{w / 2, y}, {w / 2 + side * span, y + h * 0.085}, {w / 2 + side * span * 0.8,
                                 y + h * 0.1}, {w / 2, y + h * 0.045}});
            Shapes::UseHorizontal(cr, leaf.Shade(side < 0 ? 0.2 : -0.1), leaf.Shade(-0.3), w / 2 - span, w / 2 + span);
            Shapes::FillOutlined(cr, leaf.Shade(-0.5), 0.8);
        }
    }
    // The rib comes last, to cover the line where left and right leaflets meet.
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h);
    Shapes::Stroke(cr, Colour::Hex(0x8A6A2A), std::fmax(1.5, w * 0.05));
}

// A tree with a face, whose animation frames blink and talk.
void FaceTree(Canvas& canvas, const PaintJob& job, const WorldLook& look)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const bool faceOnly = h <= w;
    if (!faceOnly)
        Tree(canvas, job, look);
    // Numbered trees have their own faces: wider eyes for each number.
    const double size = 1.0 + 0.15 * (job.Variant() % 3);
    // The face hangs from r, so the size factor scales eyes, spacing and mouth together. A tall
    // picture 100 wide with Variant() % 3 = 2 gives r = 10 * 1.3 = 13.
    const double cx = w / 2, cy = faceOnly ? h * 0.45 : h * 0.62, r = (faceOnly ? w * 0.2 : w * 0.1) * size;
    // Odd frames shut the eyes and open the mouth wider, so one flag drives both the blinking and
    // the talking.
    const bool blink = job.frame % 2 == 1;
    CreatureParts::Eyes(cr, cx, cy, r, r * 2.2, 0.0, 0.2,
                        blink ? CreatureParts::EyeState::Closed : CreatureParts::EyeState::Open);
    CreatureParts::Mouth(cr, cx, cy + r * 1.6, r * 1.4, blink ? 0.45 : 0.1, false);
}

// Builds a bush from five circles in a row, outlined as one shape in the same way as a crown, and
// scatters four berries over it.
void Bush(cairo_t* cr, double w, double h, const Colour& leaf, uint32_t seed)
{
    Noise n(seed);
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.18 + 0.16 * i), r = h * n.Range(0.32, 0.46);
        // The centre is only 0.9 r above the bottom edge, so each circle dips slightly below the
        // picture and the bush has no rounded underside.
        Shapes::Ellipse(cr, x, h - r * 0.9, r * 1.1, r);
    }
    leaf.Shade(-0.35).Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    Shapes::UseVertical(cr, leaf.Shade(0.2), leaf.Shade(-0.25), h * 0.1, h);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = w * n.Range(0.2, 0.8), y = h * n.Range(0.4, 0.8);
        Shapes::Ellipse(cr, x, y, h * 0.05, h * 0.05);
        Colour::Hex(0xE04A5A).Use(cr);
        cairo_fill(cr);
    }
}

// The other worlds' bushes: a dry desert shrub, a snow-capped evergreen
// one, a coral clump, a thorny dead one and a charred one with embers.
void WorldBush(cairo_t* cr, double w, double h, const WorldLook& look, uint32_t seed)
{
    // The branch follows the world stored in the look, so the colours and the kind of bush come
    // from the same record.
    switch (look.world) {
    case World::Egypt:
        Bush(cr, w, h, Colour::Hex(0x9A9A4A), seed);
        break;
    case World::Winter: {
        Bush(cr, w, h, Colour::Hex(0x2E6E4A), seed);
        // The caps are laid over the finished bush at 0.3 h, evenly spaced from 0.22 w to 0.79 w.
        for (int i = 0; i < 4; ++i) {
            Shapes::Ellipse(cr, w * (0.22 + 0.19 * i), h * 0.3, w * 0.1, h * 0.09);
            Shapes::UseVertical(cr, Colour::Hex(0xFFFFFF), Colour::Hex(0xC8DCEE), h * 0.2, h * 0.4);
            Shapes::FillOutlined(cr, Colour::Hex(0x8AA4C0), 1.0);
        }
        break;
    }
    case World::Underwater:
        // The same branches are drawn twice, at 0.06 w and then at 0.04 w, leaving a rim of 0.01 w
        // on each side. Both loops must keep the same curves.
        for (int i = 0; i < 6; ++i) {
            const double x = w * (0.15 + 0.14 * i);
            cairo_move_to(cr, w / 2, h * 0.98);
            cairo_curve_to(cr, w / 2, h * 0.6, x, h * 0.6, x, h * (0.15 + 0.1 * (i % 2)));
        }
        Shapes::Stroke(cr, look.accent.Shade(-0.45), w * 0.06);
        for (int i = 0; i < 6; ++i) {
            const double x = w * (0.15 + 0.14 * i);
            cairo_move_to(cr, w / 2, h * 0.98);
            cairo_curve_to(cr, w / 2, h * 0.6, x, h * 0.6, x, h * (0.15 + 0.1 * (i % 2)));
        }
        Shapes::Stroke(cr, look.accent, w * 0.04);
        break;
    case World::Halloween:
    // The braces are required: the locals below are initialised here, and a jump to the default
    // label may not pass over them in the same scope.
    case World::Hell: {
        const bool hell = look.world == World::Hell;
        const Colour twig = hell ? Colour::Hex(0x2A1612) : Colour::Hex(0x3A2A3A);
        Noise n(seed);
        for (int i = 0; i < 7; ++i) {
            // Seven twigs fan from 0.1 pi to 0.9 pi, left to right, so none lies flat on the
            // ground. The factor 1.4 below spreads them wider than they are tall.
            const double a = kPi * (0.1 + 0.8 * i / 6.0), len = h * n.Range(0.6, 0.9);
            const double x = w / 2 - std::cos(a) * len * 1.4, y = h - std::sin(a) * len;
            cairo_move_to(cr, w / 2, h);
            cairo_line_to(cr, x, y);
            // A short side twig starts at the middle of each main one, in the same path, so one
            // stroke draws them all.
            cairo_move_to(cr, (w / 2 + x) / 2, (h + y) / 2);
            cairo_line_to(cr, (w / 2 + x) / 2 + w * 0.05, (h + y) / 2 - h * 0.12);
        }
        Shapes::Stroke(cr, twig, std::fmax(1.5, w * 0.025));
        for (int i = 0; i < 5; ++i) {
            Shapes::Ellipse(cr, w * n.Range(0.2, 0.8), h * n.Range(0.35, 0.8), h * 0.04, h * 0.04);
            (hell ? Colour::Hex(0xFF9A2A) : Colour::Hex(0x9A6AC8)).Use(cr);
            cairo_fill(cr);
        }
        break;
    }
    default:
        Bush(cr, w, h, look.leaf, seed);
        break;
    }
}

void Tuft(cairo_t* cr, double w, double h, const Colour& leaf, double sway)
{
    for (int i = 0; i < 7; ++i) {
        // Blades lean away from the middle: the first by -0.15 w, the fourth not at all, the last
        // by 0.15 w. The sway then shifts every tip by the same amount.
        const double x = w * (0.2 + 0.1 * i), lean = (i - 3) * w * 0.05 + sway * w * 0.06;
        cairo_move_to(cr, x - w * 0.04, h);
        // The remainder of i by 3 gives tip heights of 0.08, 0.13 and 0.18 h in turn, which breaks
        // up an even top edge.
        Shapes::QuadTo(cr, x, h * 0.5, x + lean, h * (0.08 + 0.05 * (i % 3)));
        Shapes::QuadTo(cr, x + w * 0.02, h * 0.5, x + w * 0.05, h);
        cairo_close_path(cr);
    }
    Shapes::UseVertical(cr, leaf.Shade(0.25), leaf.Shade(-0.3), 0, h);
    Shapes::FillOutlined(cr, leaf.Shade(-0.5), 1.0);
}

void Flower(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    static const uint32_t kPetals[] = {0xFF5A7A, 0xFFD23A, 0x8A6AFF, 0xFF8A3A, 0xFFFFFF, 0x3AC8FF};
    // The first digit from 1 to 6 in the name picks the petals, and without one the first colour
    // stays. In fl03 the 0 is passed over and the 3 gives index 2.
    int kind = 0;
    for (char c : job.name)
        if (c >= '1' && c <= '6') {
            kind = c - '1';
            break;
        }
    // The two sways differ in size as well as direction. Even a single picture, at frame 0, leans
    // a little to the left.
    const double sway = job.frame % 2 ? 0.12 : -0.08;
    const double hx = w / 2 + sway * w, hy = h * 0.35;
    cairo_move_to(cr, w / 2, h);
    // The control point leans opposite to the head, which bends the stem into a curve instead of a
    // slanted line.
    Shapes::QuadTo(cr, w / 2 - sway * w, h * 0.65, hx, hy);
    Shapes::Stroke(cr, Colour::Hex(0x3E8A2E), w * 0.05);
    Shapes::Ellipse(cr, w / 2 + w * 0.1, h * 0.75, w * 0.1, w * 0.045);
    Colour::Hex(0x4EA83A).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
    const Colour petal = Colour::Hex(kPetals[kind % 6]);
    for (int i = 0; i < 6; ++i) {
        // The sway is added as an angle too, so the petals turn slightly as the head moves.
        const double a = 2 * kPi * i / 6 + sway;
        Shapes::Ellipse(cr, hx + std::cos(a) * w * 0.12, hy + std::sin(a) * w * 0.12, w * 0.1, w * 0.1);
    }
    Shapes::UseVolume(cr, petal, hx, hy, w * 0.22);
    Shapes::FillOutlined(cr, kInk, 1.0);
    Shapes::Ellipse(cr, hx, hy, w * 0.08, w * 0.08);
    Shapes::UseVolume(cr, Colour::Hex(0xFFC020), hx, hy, w * 0.08);
    Shapes::FillOutlined(cr, kInk, 1.0);
}

void PalmStem(cairo_t* cr, double w, double h, int variant)
{
    const Colour bark = Colour::Hex(0xA07A48).Shade(-0.08 * variant);
    constexpr int kRings = 8;
    for (int i = 0; i < kRings; ++i) {
        // The stem narrows downwards, from a half width of 0.34 w at the top ring to 0.27 w at the
        // bottom one.
        const double y = h * i / kRings, half = w * (0.34 - 0.01 * i);
        // Each ring is a tenth wider at its upper edge than at its lower one, which gives the
        // stepped look of old leaf scars.
        Shapes::Polygon(cr, {{w / 2 - half, y + h / kRings}, {w / 2 - half * 1.1, y},
                             {w / 2 + half * 1.1, y}, {w / 2 + half, y + h / kRings}});
        Shapes::UseHorizontal(cr, bark.Shade(0.2), bark.Shade(-0.35), w / 2 - half, w / 2 + half);
        Shapes::FillOutlined(cr, kInk.WithAlpha(0.7), 1.0);
    }
}

// The two corners at the foot stay fixed while the sway shifts the control points and the tip, so
// the weed bends from its root.
void Seaweed(cairo_t* cr, double w, double h, const Colour& leaf, double sway)
{
    cairo_move_to(cr, w * 0.4, h);
    cairo_curve_to(cr, w * (0.1 + sway), h * 0.7, w * (0.9 + sway), h * 0.4, w * (0.5 + sway), 0);
    cairo_curve_to(cr, w * (0.75 + sway), h * 0.4, w * (0.3 + sway), h * 0.7, w * 0.65, h);
    cairo_close_path(cr);
    Shapes::UseHorizontal(cr, leaf.Shade(0.25), leaf.Shade(-0.3), 0, w);
    Shapes::FillOutlined(cr, leaf.Shade(-0.5), 1.0);
}

// A stone; one of lava is dark with glowing cracks.
void Stone(cairo_t* cr, double w, double h, const Colour& rock, uint32_t seed, bool molten)
{
    // The last argument varies the outline with the seed, from 0 to 99 / 16 = 6.19. Seeds that
    // agree in their last two decimal digits give the same outline.
    Shapes::Blob(cr, w / 2, h * 0.6, w * 0.42, h * 0.36, 0.08, 3, (seed % 100) / 16.0);
    Shapes::UseVolume(cr, molten ? Colour::Hex(0x4A2A24) : rock, w / 2, h * 0.6, w * 0.42);
    Shapes::FillOutlined(cr, kInk, 1.5);
    if (molten) {
        cairo_move_to(cr, w * 0.25, h * 0.55);
        cairo_line_to(cr, w * 0.45, h * 0.65);
        cairo_line_to(cr, w * 0.55, h * 0.5);
        cairo_line_to(cr, w * 0.75, h * 0.62);
        Shapes::Stroke(cr, Colour::Hex(0xFF9A20), std::fmax(1.5, w * 0.05));
        // Lava stops here, so the shine below goes on ordinary stones alone.
        return;
    }
    Shapes::Shine(cr, w * 0.38, h * 0.45, w * 0.12, h * 0.06, 0.4);
}

// A rock spire; numbered ones differ in their width and where the tip leans.
void Stalactite(cairo_t* cr, double w, double h, const Colour& rock, bool hanging, int variant)
{
    // Swapping the two ends turns the spire over, so one outline serves both directions.
    const double base = hanging ? 0 : h, tip = hanging ? h : 0;
    // The inset takes four values from 0.04 to 0.19 and the lean three, -0.06, 0 and 0.06, so
    // shapes repeat after twelve variants.
    const double inset = 0.04 + 0.05 * (variant % 4), lean = 0.06 * (variant % 3) - 0.06;
    // The second tip point is set back by 0.05 h, which leaves a slanted, broken end instead of a
    // flat one.
    Shapes::Polygon(cr, {{w * inset, base}, {w * (0.45 + lean), tip},
                         {w * (0.55 + lean), tip + (hanging ? -h * 0.05 : h * 0.05)}, {w * (1 - inset), base}});
    Shapes::UseHorizontal(cr, rock.Shade(0.2), rock.Shade(-0.35), 0, w);
    Shapes::FillOutlined(cr, kInk, 1.5);
}

// Draws a base and a capital with a shaft between them. For a statue the capital comes down to
// 0.45 h, and the figure takes the space above it.
void Column(cairo_t* cr, double w, double h, const Colour& stone, bool statue)
{
    Shapes::RoundedRect(cr, w * 0.1, h * 0.9, w * 0.8, h * 0.1, 2);
    Shapes::RoundedRect(cr, w * 0.1, statue ? h * 0.45 : 0, w * 0.8, h * 0.08, 2);
    Shapes::UseVertical(cr, stone.Shade(0.2), stone.Shade(-0.2), 0, h);
    Shapes::FillOutlined(cr, kInk, 1.5);
    // Either shaft begins under its capital and ends at 0.9 h, on the base: 0.08 + 0.82 without a
    // statue, 0.53 + 0.37 with one. Keep those sums when changing the heights.
    cairo_rectangle(cr, w * 0.22, statue ? h * 0.53 : h * 0.08, w * 0.56, statue ? h * 0.37 : h * 0.82);
    Shapes::UseHorizontal(cr, stone.Shade(0.25), stone.Shade(-0.3), w * 0.22, w * 0.78);
    Shapes::FillOutlined(cr, kInk, 1.5);
    if (!statue)
        return;
    // A seated cat-headed figure on top of the column.
    Shapes::Ellipse(cr, w / 2, h * 0.3, w * 0.26, h * 0.15);
    Shapes::Ellipse(cr, w / 2, h * 0.12, w * 0.17, h * 0.09);
    Shapes::UseVolume(cr, stone, w / 2, h * 0.2, w * 0.3);
    Shapes::FillOutlined(cr, kInk, 1.5);
    // The ears are added after the head, since they overlap its upper edge.
    Shapes::Polygon(cr, {{w * 0.36, h * 0.08}, {w * 0.38, h * 0.01}, {w * 0.45, h * 0.05}});
    Shapes::Polygon(cr, {{w * 0.64, h * 0.08}, {w * 0.62, h * 0.01}, {w * 0.55, h * 0.05}});
    stone.Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.2);
}

void Torch(cairo_t* cr, double w, double h, double flicker)
{
    Shapes::RoundedRect(cr, w * 0.35, h * 0.28, w * 0.3, h * 0.72, w * 0.1);
    Shapes::UseHorizontal(cr, kBark.Shade(0.2), kBark.Shade(-0.3), w * 0.35, w * 0.65);
    Shapes::FillOutlined(cr, kInk, 1.0);
    Shapes::RoundedRect(cr, w * 0.22, h * 0.24, w * 0.56, h * 0.07, 2);
    Colour::Hex(0x6A6A74).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
    // The flicker moves just the tip, from 0.02 h at 0 to 0.04 h at 1. The flame's foot stays at
    // 0.25 h, inside the bowl that starts at 0.24 h.
    const double top = h * (0.02 + 0.02 * flicker);
    cairo_move_to(cr, w * 0.5, top);
    cairo_curve_to(cr, w * 0.95, h * 0.14, w * 0.85, h * 0.24, w * 0.5, h * 0.25);
    cairo_curve_to(cr, w * 0.15, h * 0.24, w * 0.05, h * 0.14, w * 0.5, top);
    Shapes::UseVertical(cr, Colour::Hex(0xFFE070), Colour::Hex(0xFF5A10), top, h * 0.25);
    cairo_fill(cr);
}

void Lamp(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.2);
    Shapes::Stroke(cr, kInk, 2.0);
    Shapes::UseGlow(cr, Colour::Hex(0xFFD060, 0.7), w / 2, h * 0.55, w * 0.5);
    // Paint covers the whole canvas and not a shape, so the glow has to come before the lamp's
    // body.
    cairo_paint(cr);
    Shapes::RoundedRect(cr, w * 0.3, h * 0.2, w * 0.4, h * 0.6, w * 0.1);
    Shapes::UseVertical(cr, Colour::Hex(0xFFF0A0), Colour::Hex(0xFFA020), h * 0.2, h * 0.8);
    Shapes::FillOutlined(cr, kInk, 2.0);
    cairo_rectangle(cr, w * 0.26, h * 0.16, w * 0.48, h * 0.08);
    cairo_rectangle(cr, w * 0.26, h * 0.78, w * 0.48, h * 0.08);
    Colour::Hex(0x4A4A54).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
}

// A soft beam widening downwards, brightest at its source.
void Ray(cairo_t* cr, double w, double h)
{
    Shapes::Polygon(cr, {{w * 0.38, 0}, {w * 0.62, 0}, {w * 0.95, h}, {w * 0.05, h}});
    // The beam keeps one colour and fades by alpha alone, from 0.85 at the top to nothing at the
    // bottom, so its lower edge is invisible.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one created
    // above. Leaving it out would leak a pattern for every ray.
    cairo_pattern_destroy(g);
}

// Scatters twelve wobbly rings of light. Their centres may fall anywhere up to the edges, so some
// rings are cut off by the picture's border.
void Caustic(cairo_t* cr, double w, double h, uint32_t seed)
{
    Noise n(seed);
    for (int i = 0; i < 12; ++i) {
        const double x = n.Range(0, w), y = n.Range(0, h), r = n.Range(0.08, 0.16) * w;
        Shapes::Blob(cr, x, y, r, r * 0.7, 0.2, 3, n.Range(0, 6));
        Shapes::Stroke(cr, Colour::Hex(0xCFFFFF, 0.5), 2.0);
    }
}

void TreeHouse(cairo_t* cr, double w, double h, const Colour& leaf, uint32_t seed)
{
    Trunk(cr, w / 2, h, h * 0.2, w * 0.2, kBark);
    // The crown reaches down to about 0.69 h at most and is painted before the house, so the hut
    // at 0.42 h to 0.62 h appears in front of the leaves.
    Crown(cr, w / 2, h * 0.36, std::fmin(w * kCrownWidthShare, h * 0.33), leaf, seed);
    Shapes::RoundedRect(cr, w * 0.32, h * 0.42, w * 0.36, h * 0.2, 3);
    Colour::Hex(0xB07A48).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
    // The roof's lower edge at 0.43 h overlaps the wall's top at 0.42 h, so no gap shows between
    // them.
    Shapes::Polygon(cr, {{w * 0.28, h * 0.43}, {w * 0.5, h * 0.32}, {w * 0.72, h * 0.43}});
    Colour::Hex(0xC04A3A).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5);
    Shapes::RoundedRect(cr, w * 0.45, h * 0.5, w * 0.1, h * 0.1, 2);
    Colour::Hex(0xFFD870).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.0);
}

} // namespace

// Picks one drawing for the job; the first matching word wins. A name that matches none of them
// becomes a stone.
void DecorationPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const WorldLook& look = WorldLook::Of(job.world);
    // Swings between the two frame poses. The grass and seaweed branches use it only when the job
    // has more than one frame, so a single picture stands upright.
    const double sway = job.frame % 2 ? 1.0 : -1.0;
    // The longer words must be tested before the shorter ones they contain: treehouse and treeface
    // before tree, and palm_list before palm. In the other order the general drawing would take
    // their place.
    if (job.Has("treehouse"))
        TreeHouse(cr, w, h, look.leaf, job.seed);
    else if (job.Has("treeface") || job.Has("_anim"))
        FaceTree(canvas, job, look);
    else if (job.Has("tree"))
        Tree(canvas, job, look);
    else if (job.Has("bush") && job.world == World::Cave)
        CrystalCluster(cr, w, h, look);
    else if (job.Has("bush"))
        WorldBush(cr, w, h, look, job.seed);
    else if (job.Has("grass") || job.Has("tuft"))
        Tuft(cr, w, h, look.top, job.frames > 1 ? sway : 0.0);
    else if (job.Has("flower") || job.StartsWith("fl0"))
        Flower(canvas, job);
    else if (job.Has("palm_list"))
        PalmFrond(cr, w, h, look.leaf);
    else if (job.Has("leaf"))
        PalmLeaf(cr, w * 0.1, h * 0.5, w * 1.6, -0.9, look.leaf);
    else if (job.Has("palm"))
        PalmStem(cr, w, h, job.name.back() - '0');
    else if (job.Has("seaweed") || job.Has("coral"))
        Seaweed(cr, w, h, Colour::Hex(0x3EA86A), job.frames > 1 ? sway * 0.08 : 0.0);
    else if (job.Has("stalaktit"))
        Stalactite(cr, w, h, Colour::Hex(0x8A7A70), false, job.Variant());
    else if (job.Has("hs3") || job.Has("hs9"))
        Stalactite(cr, w, h, WorldLook::Of(World::Hell).ground, false, job.Variant());
    else if (job.Has("kalonna") || job.Has("statu") || job.Has("column"))
        Column(cr, w, h, Colour::Hex(0xD8B878), job.Has("statu"));
    else if (job.Has("torch"))
        Torch(cr, w, h, job.frame % 2);
    else if (job.Has("lamp") || job.Has("lantern"))
        Lamp(cr, w, h);
    else if (job.Has("ray"))
        Ray(cr, w, h);
    else if (job.Has("coustic"))
        Caustic(cr, w, h, job.seed);
    else
        Stone(cr, w, h, look.ground_light.Shade(-0.1), job.seed, job.Has("lava"));
}
