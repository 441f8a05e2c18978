/*
 * Draws the hero and his family in a frame of 128 x 120 units, fitted to the canvas by the factor
 * s. Paint picks between the kiss, the reunion of hero and child, and a single figure;
 * HeroPose::For supplies the poses, and the two scenes then adjust them. The figures all go
 * through Figure, which layers limbs and effects around Body, and a Variant says who is drawn.
 * Positions are multiplied by s in the code, while mirroring and the smaller sizes are done with
 * cairo transforms on top.
 */
#include "HeroPainter.h"

#include <cairo.h>
#include <cmath>

#include "HeroPose.h"
#include "Noise.h"
#include "Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBodyRadius = 40.0;
constexpr double kWidth = 128.0, kHeight = 120.0;
constexpr int kFurLobes = 22;
constexpr double kFurWobble = 0.035;
constexpr int kFurStrands = 26;

using CreatureParts::kInk;

const Colour kSonFur = Colour::Hex(0x5EC8A8);
const Colour kCap = Colour::Hex(0xE8443A);

// The fur's key colour is the hero family's colour, so captures can find it.
Colour FurOf(bool girl)
{
    if (girl)
        return Colour::Hex(0xE86AA8);
    // The manifest's channels run from 0 to 255 and Colour's from 0 to 1, hence the division.
    const Rgba key = Manifest::ColourOf(Manifest::Family::Hero);
    return Colour{key.r / 255.0, key.g / 255.0, key.b / 255.0, 1.0};
}

const Colour kShoe = Colour::Hex(0xF08A24);
const Colour kHalo = Colour::Hex(0xFFE070);

// Says who a figure is. Figure and Body do not read size; Paint and Reunion apply it as a scale
// before drawing. If both flags are set, the son's fur wins over the girl's.
struct Variant {
    bool girl = false;
    // The son: sea-green fur, a cap worn back to front and freckles.
    bool son = false;
    double size = 1.0; // children are smaller

    Colour Fur() const { return son ? kSonFur : FurOf(girl); }
};

// A cap on the top of the head, its peak to the back.
void Cap(cairo_t* cr, double r, double look)
{
    // The peak goes to the side away from the look: a negative look puts it on the right, zero or
    // more on the left.
    const double peak = look < 0 ? 1.0 : -1.0;
    cairo_move_to(cr, -r * 0.62, -r * 0.62);
    cairo_curve_to(cr, -r * 0.55, -r * 1.18, r * 0.55, -r * 1.18, r * 0.62, -r * 0.62);
    cairo_close_path(cr);
    Shapes::UseVertical(cr, kCap.Shade(0.25), kCap.Shade(-0.2), -r * 1.1, -r * 0.6);
    Shapes::FillOutlined(cr, kInk, r * 0.05);
    Shapes::Ellipse(cr, peak * r * 0.72, -r * 0.66, r * 0.36, r * 0.1);
    kCap.Shade(-0.3).Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.04);
    Shapes::Ellipse(cr, 0, -r * 1.06, r * 0.09, r * 0.06);
    Colour::Hex(0xFFFFFF).Use(cr);
    cairo_fill(cr);
}

void Freckles(cairo_t* cr, double x, double y, double r)
{
    // Three freckles a side, at 0.36, 0.45 and 0.54 r from the middle of the face, the second one
    // slightly lower so they do not form a line.
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            Shapes::Ellipse(cr, x + side * r * (0.36 + 0.09 * i), y + r * (0.3 + 0.05 * (i % 2)), r * 0.03, r * 0.03);
    Colour::Hex(0x8A4A2A, 0.8).Use(cr);
    cairo_fill(cr);
}

void FurSilhouette(cairo_t* cr, double r, double phase)
{
    Shapes::Blob(cr, 0, 0, r, r * 1.02, kFurWobble, kFurLobes, phase);
}

// Short lighter strands round the rim and a tuft on top.
void FurStrands(cairo_t* cr, const Colour& fur, double r, uint32_t seed)
{
    Noise noise(seed);
    cairo_set_line_width(cr, r * 0.05);
    for (int i = 0; i < kFurStrands; ++i) {
        // The strands are about 0.24 radians apart and the jitter is at most 0.08 either way, so
        // neighbours stay at least 0.08 apart and never change places.
        const double a = 2 * kPi * i / kFurStrands + noise.Range(-0.08, 0.08);
        const double r0 = r * noise.Range(0.72, 0.82), r1 = r * noise.Range(0.9, 0.97);
        cairo_move_to(cr, r0 * std::cos(a), r0 * std::sin(a));
        cairo_line_to(cr, r1 * std::cos(a + 0.05), r1 * std::sin(a + 0.05));
        // The colour alternates between lighter and darker, so the strands are stroked one by one
        // instead of as a single path.
        fur.Shade(i % 2 ? 0.25 : -0.2).WithAlpha(0.55).Use(cr);
        cairo_stroke(cr);
    }
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * r * 0.18 - r * 0.08, -r * 0.9);
        cairo_curve_to(cr, i * r * 0.22, -r * 1.25, i * r * 0.3 + r * 0.1, -r * 1.2, i * r * 0.32 + r * 0.12,
                       -r * 1.08);
        cairo_curve_to(cr, i * r * 0.25, -r * 1.02, i * r * 0.15, -r * 0.95, i * r * 0.18 + r * 0.08, -r * 0.88);
        cairo_close_path(cr);
    }
    fur.Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.045);
}

void Bow(cairo_t* cr, double r)
{
    const Colour ribbon = Colour::Hex(0xFF3E6E);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, r * 0.3, -r * 0.95);
        cairo_curve_to(cr, r * 0.3 + side * r * 0.35, -r * 1.35, r * 0.3 + side * r * 0.45, -r * 0.75, r * 0.3,
                       -r * 0.95);
        cairo_close_path(cr);
        ribbon.Use(cr);
        Shapes::FillOutlined(cr, kInk, r * 0.04);
    }
    Shapes::Ellipse(cr, r * 0.3, -r * 0.95, r * 0.09, r * 0.09);
    ribbon.Shade(-0.2).Use(cr);
    Shapes::FillOutlined(cr, kInk, r * 0.035);
}

void Wing(cairo_t* cr, double x, double y, double r, double flap, int side)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The mirroring comes before the rotation, so one flap angle moves both wings symmetrically. A
    // flap of 0 gives -0.5 radians and a flap of 1 gives 0.4.
    cairo_scale(cr, side, 1.0);
    cairo_rotate(cr, -0.5 + 0.9 * flap);
    for (int f = 0; f < 3; ++f) {
        const double len = r * (1.0 - 0.18 * f);
        Shapes::Ellipse(cr, -len * 0.55, f * r * 0.16, len * 0.6, r * 0.2);
    }
    Shapes::UseHorizontal(cr, Colour::Hex(0xFFFFFF), Colour::Hex(0xCFE2F5), 0, -r);
    Shapes::FillOutlined(cr, kInk.WithAlpha(0.8), r * 0.05);
    cairo_restore(cr);
}

void DizzyStars(cairo_t* cr, double r, double turn)
{
    for (int i = 0; i < 3; ++i) {
        // The stars are a third of a turn apart on a flat ellipse above the head, 0.7 r wide and
        // 0.18 r high to either side. The same angle also spins the star itself.
        const double a = turn + 2 * kPi * i / 3;
        Shapes::Star(cr, r * 0.7 * std::cos(a), -r * 1.05 + r * 0.18 * std::sin(a), r * 0.16, r * 0.07, 5, a);
        Colour::Hex(0xFFE040).Use(cr);
        Shapes::FillOutlined(cr, kInk, r * 0.03);
    }
}

void SpeedLines(cairo_t* cr, double s, double amount)
{
    for (int i = 0; i < 3; ++i) {
        // The lines lie at fixed heights 42, 58 and 74 in the frame and do not follow the body.
        // The amount sets only their length, up to 16 units at 1.
        const double y = (42.0 + 16.0 * i) * s;
        cairo_move_to(cr, (6.0 + 4.0 * i) * s, y);
        cairo_line_to(cr, (6.0 + 4.0 * i + 16.0 * amount) * s, y);
    }
    Shapes::Stroke(cr, Colour::Hex(0xFFFFFF, 0.7), 2.5 * s);
}

// Body, face and fur in the body's own frame (centre at the origin).
void Body(cairo_t* cr, const HeroPose& p, const Variant& v, double r, uint32_t seed)
{
    const Colour fur = v.Fur();
    FurSilhouette(cr, r, 0.3);
    Shapes::UseVolume(cr, fur, 0, 0, r);
    Shapes::FillOutlined(cr, kInk, r * 0.06);
    FurStrands(cr, fur, r, seed);
    // A paler belly, low and to the front.
    Shapes::Ellipse(cr, r * 0.22, r * 0.42, r * 0.42, r * 0.34);
    fur.Shade(0.45).WithAlpha(0.55).Use(cr);
    cairo_fill(cr);
    if (v.girl)
        Bow(cr, r);
    // The face sits right of the centre and slides with the look: 0.06 r at -1, 0.18 r at 0 and
    // 0.30 r at 1. Lashes, cheeks, mouth and freckles are placed from eyeX, so they move with it.
    const double eyeX = r * (0.18 + 0.12 * p.look_x), eyeY = -r * 0.22;
    CreatureParts::Eyes(cr, eyeX, eyeY, r * 0.27, r * 0.5, p.look_x, p.look_y, p.eyes);
    if (v.girl) {
        cairo_move_to(cr, eyeX - r * 0.45, eyeY - r * 0.3);
        cairo_line_to(cr, eyeX - r * 0.55, eyeY - r * 0.4);
        cairo_move_to(cr, eyeX + r * 0.45, eyeY - r * 0.3);
        cairo_line_to(cr, eyeX + r * 0.55, eyeY - r * 0.4);
        Shapes::Stroke(cr, kInk, r * 0.05);
    }
    Shapes::Ellipse(cr, eyeX - r * 0.42, eyeY + r * 0.36, r * 0.1, r * 0.06);
    Shapes::Ellipse(cr, eyeX + r * 0.42, eyeY + r * 0.36, r * 0.1, r * 0.06);
    Colour::Hex(0xFF7AA0, 0.6).Use(cr);
    cairo_fill(cr);
    CreatureParts::Mouth(cr, eyeX, r * 0.22, r * 0.36, p.mouth_open, p.mouth_round);
    // The cap comes last of the head's parts so that it covers the tuft drawn with the fur.
    if (v.son) {
        Freckles(cr, eyeX, eyeY, r);
        Cap(cr, r, p.look_x);
    }
    // The stars have no clock of their own; they circle as the pose's tilt changes.
    if (p.stars)
        DizzyStars(cr, r, p.tilt * 3.0);
}

void Figure(cairo_t* cr, const HeroPose& p, const Variant& v, double s, uint32_t seed)
{
    const double r = kBodyRadius * s;
    const double footRx = 14.0 * s, footRy = 8.0 * s;
    if (p.halo) {
        Shapes::Ellipse(cr, p.body_x * s, (p.body_y - 50.0) * s, 20.0 * s, 6.0 * s);
        Shapes::Stroke(cr, kHalo, 4.0 * s);
    }
    // A negative value means no wings. Zero is a real flap position, so the test has to let it
    // through.
    if (p.wings >= 0.0)
        for (int side : {-1, 1})
            Wing(cr, (p.body_x + side * 30.0) * s, (p.body_y - 10.0) * s, 34.0 * s, p.wings, side);
    if (p.speed_lines > 0.0)
        SpeedLines(cr, s, p.speed_lines);
    CreatureParts::Foot(cr, p.back_foot.x * s, p.back_foot.y * s, footRx, footRy, p.back_foot.angle,
                        kShoe.Shade(-0.15));
    if (p.hands)
        CreatureParts::Hand(cr, p.back_hand.x * s, p.back_hand.y * s, 8.0 * s, v.Fur().Shade(-0.1));
    cairo_save(cr);
    // Cairo applies these to the body in reverse: stretch along its own axes, then tilt, then move
    // into place. Feet and hands are drawn outside the save and restore, so they stay where the
    // pose puts them while the body leans or squashes.
    cairo_translate(cr, p.body_x * s, p.body_y * s);
    cairo_rotate(cr, p.tilt);
    cairo_scale(cr, p.stretch_x, p.stretch_y);
    Body(cr, p, v, r, seed);
    cairo_restore(cr);
    CreatureParts::Foot(cr, p.front_foot.x * s, p.front_foot.y * s, footRx, footRy, p.front_foot.angle, kShoe);
    if (p.hands)
        CreatureParts::Hand(cr, p.front_hand.x * s, p.front_hand.y * s, 8.0 * s, v.Fur().Shade(0.05));
}

// Two heroes face to face with a heart between them; they lean in and
// back and the heart beats and rises as the cycle goes round.
void Kiss(cairo_t* cr, double s, double t, uint32_t seed)
{
    // Sine and cosine together, so no two frames of a cycle lean alike.
    const double wave = std::sin(2 * kPi * t) + 0.5 * std::cos(2 * kPi * t), lean = 8.0 * wave;
    HeroPose left = HeroPose::For(PaintJob{});
    left.eyes = CreatureParts::EyeState::Closed;
    left.tilt = 0.08 * wave;
    cairo_save(cr);
    // The left figure maps x to -14 + lean + 0.85 x and the right one to 142 - lean - 0.85 x. The
    // two always add up to 128, so the pair is mirrored about x = 64, where the heart is.
    cairo_translate(cr, (-14.0 + lean) * s, 8.0 * s);
    cairo_scale(cr, 0.85, 0.85);
    Figure(cr, left, Variant{}, s, seed);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, (142.0 - lean) * s, 8.0 * s);
    cairo_scale(cr, -0.85, 0.85);
    Variant wife;
    wife.girl = true;
    Figure(cr, left, wife, s, seed);
    cairo_restore(cr);
    // Over a cycle the heart climbs from y = 18 to 8 and swells with the lean in either direction;
    // at t = 0 the wave is 0.5, for a size of 19.
    Shapes::Heart(cr, 64.0 * s, (18.0 - 10.0 * t) * s, (16.0 + 6.0 * std::fabs(wave)) * s);
    Colour::Hex(0xFF4070).Use(cr);
    Shapes::FillOutlined(cr, kInk, 1.5 * s);
}

// A figure of size k (1 the hero's own) whose body centre stands at x on
// the frame's ground line, facing right, or left when mirrored.
void Place(cairo_t* cr, const HeroPose& p, const Variant& v, double s, double x, double k, bool mirror,
           double lift, uint32_t seed)
{
    const double m = mirror ? -1.0 : 1.0;
    cairo_save(cr);
    // Taking off m * k * body_x makes the body's centre land on x, mirrored or not. Vertically the
    // frame's bottom edge stays fixed: with k = 0.8 the shift is 24, and 24 + 0.8 * 120 is 120
    // again. A positive lift raises the figure from there.
    cairo_translate(cr, (x - m * k * p.body_x) * s, (kHeight * (1.0 - k) - lift) * s);
    cairo_scale(cr, m * k, k);
    Figure(cr, p, v, s, seed);
    cairo_restore(cr);
}

// The hero runs in from the left to his child, who hops for joy, and they
// hug with a heart over them; the loop rocks the hug. The child is drawn in
// front, so both are seen in every frame.
void Reunion(cairo_t* cr, const PaintJob& job, const Variant& child, double s)
{
    constexpr double kHero = 0.8;
    const bool loop = job.Has("loop");
    // Runs from 0 on the first frame to 1 on the last. A single frame counts as the end, which
    // avoids dividing by zero and shows the finished hug.
    const double t = job.frames > 1 ? static_cast<double>(job.frame) / (job.frames - 1) : 1.0;
    const double meet = loop ? 1.0 : std::fmin(t / 0.7, 1.0);
    // Eases the run at both ends: a quarter of the way in time is about 0.16 of the distance, and
    // half is half.
    const double ease = meet * meet * (3.0 - 2.0 * meet);
    // The hug rocks: round its cycle in the loop, a squeeze and a sway as
    // the meeting ends.
    const double hug = meet < 1.0 ? 0.0 : (t - 0.7) / 0.3;
    // Outside the loop the wave is 0 until they meet, peaks at 1.5 a third of the way through the
    // hug and ends at -1.5. Starting from 0 avoids a jump at the moment of meeting.
    const double wave = loop ? std::sin(2 * kPi * job.Phase()) + 0.5 * std::cos(2 * kPi * job.Phase())
                             : 1.5 * std::sin(kPi * 1.5 * hug);

    // A made-up job borrows the hero's four-frame run from HeroPose, whatever the length of this
    // animation: frame 6 shows run frame 2.
    PaintJob run;
    run.stem = "pako_go";
    run.frame = job.frame % 4;
    run.frames = 4;
    HeroPose hero = meet < 1.0 ? HeroPose::For(run) : HeroPose::For(PaintJob{});
    hero.speed_lines = 0.0;
    if (meet >= 1.0) {
        hero.hands = true;
        hero.front_hand = {106.0, 64.0 + 2.0 * wave, 0.0};
        hero.back_hand = {34.0, 70.0, 0.0};
        hero.eyes = CreatureParts::EyeState::Happy;
        hero.mouth_open = 0.4;
        hero.tilt = 0.1 + 0.05 * wave;
    }
    // The hero goes from x = 40 to 58 while the child comes from 94 to 86, closing the gap from 54
    // to 28. The wave enters with opposite signs, so it squeezes and parts them.
    Place(cr, hero, Variant{}, s, 40.0 + 18.0 * ease + 3.0 * wave, kHero, false, 0.0, job.seed);

    HeroPose member = HeroPose::For(PaintJob{});
    member.hands = true;
    member.look_x = 0.9;
    member.mouth_open = 0.5;
    member.front_hand = {100.0, 46.0 + 10.0 * ease, 0.0};
    member.back_hand = {30.0, 50.0, 0.0};
    member.eyes = meet >= 1.0 ? CreatureParts::EyeState::Happy : CreatureParts::EyeState::Open;
    // Two hops of up to 10 units during the run, both finished as meet reaches 1, where the wave
    // also starts from 0, so the child is on the ground when the hug begins.
    const double hop = meet >= 1.0 ? 4.0 * std::fabs(wave) : 10.0 * std::fabs(std::sin(kPi * 2.0 * meet));
    Place(cr, member, child, s, 94.0 - 8.0 * ease - 3.0 * wave, kHero * child.size, true, hop, job.seed + 1);

    if (meet >= 1.0) {
        // The loop needs the phase here because its t starts at 0, and the other formula would
        // then begin below zero.
        const double rise = loop ? 6.0 * job.Phase() : 6.0 * (t - 0.7) / 0.3;
        Shapes::Heart(cr, 74.0 * s, (30.0 - rise) * s, (12.0 + 3.0 * std::fabs(wave)) * s);
        Colour::Hex(0xFF4070).Use(cr);
        Shapes::FillOutlined(cr, kInk, 1.5 * s);
    }
}

} // namespace

Colour HeroPainter::FurOf(Member member)
{
    switch (member) {
    case Member::Son: return kSonFur;
    case Member::Daughter:
    // The leading :: is needed: inside this member the plain name finds HeroPainter::FurOf and not
    // the helper above that takes a bool.
    case Member::Wife: return ::FurOf(true);
    case Member::Hero: break;
    }
    return ::FurOf(false);
}

void HeroPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    // The smaller ratio keeps the whole frame visible. Spare width is split evenly and spare
    // height goes above, so the figure stands on the bottom edge: a 256 x 120 canvas gives s = 1
    // and a shift of 64 to the right.
    const double s = std::fmin(canvas.W() / kWidth, canvas.H() / kHeight);
    cairo_translate(cr, (canvas.W() - kWidth * s) / 2, canvas.H() - kHeight * s);
    if (job.Has("kiss")) {
        Kiss(cr, s, job.Phase(), job.seed);
        return;
    }
    Variant v;
    v.girl = job.Has("girl") || job.Has("women") || job.Has("docher");
    v.son = job.Has("son");
    const bool child = v.son || job.Has("docher");
    // The son's size is tested first, so a name matching both children is drawn at 0.62.
    v.size = v.son ? 0.62 : child ? 0.75 : 1.0;
    // Only a child's job leads to the reunion; "_get" or "_loop" on any other member goes on to
    // the single figure.
    if (child && (job.Has("_get") || job.Has("_loop"))) {
        Reunion(cr, job, v, s);
        return;
    }
    const HeroPose pose = HeroPose::For(job);
    // The shift keeps the frame's middle and bottom edge in place: at size 0.75 the top moves down
    // by 30 units, and 30 + 0.75 * 120 is 120.
    if (child) {
        // Smaller, standing on the same ground line.
        cairo_translate(cr, kWidth * s * (1 - v.size) / 2, kHeight * s * (1 - v.size));
        cairo_scale(cr, v.size, v.size);
    }
    Figure(cr, pose, v, s, job.seed);
}

void HeroPainter::PaintPortrait(Canvas& canvas, double x, double y, double size, bool girl, double turn)
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    // The body's radius a little over half the size: head and shoulders.
    const double s = size / 66.0;
    // Puts the frame's point (64, 60) on x, y and moves the figure 6 units sideways for a full
    // turn, along with its look. At a size of 66 the scale is 1 and the body's radius 40.
    cairo_translate(cr, x - 64.0 * s + turn * 6.0 * s, y - 60.0 * s);
    HeroPose pose = HeroPose::For(PaintJob{});
    pose.look_x = turn;
    Variant v;
    v.girl = girl;
    // The fixed seed gives a portrait the same fur strands each time it is drawn.
    Figure(cr, pose, v, s, 1);
    cairo_restore(cr);
}
