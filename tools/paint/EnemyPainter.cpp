#include "EnemyPainter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "EnemyBodies.h"
#include "tools/RgbaPicture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStage = 100.0;

using namespace EnemyBodies;

struct Kind {
    const char* word;
    Body body;
    uint32_t colour;
    uint32_t accent;
};

// The first word the name holds decides; longer words before the words
// they contain.
const Kind kKinds[] = {
    {"kepka", Cap, 0, 0},
    {"sarkofag", Sarcophagus, 0xE8DCC0, 0x3A6AD0},
    {"snow_stone", Golem, 0xB8C8D8, 0xFFFFFF},
    {"snail", Snail, 0xA8D86A, 0xE89A3A},
    {"tortoise", Tortoise, 0x8AC05A, 0x7A9A3A},
    {"krab", Crab, 0xE8503A, 0xFFC0A0},
    {"crab", Crab, 0xE8503A, 0xFFC0A0},
    {"worm", Worm, 0xE88AA0, 0xFFD0D8},
    {"bat", Bat, 0x5A4A6A, 0x7A5A8A},
    {"bee", Bee, 0xFFC820, 0x2A2A2A},
    {"frog", Frog, 0x5AC04A, 0xE8F0A0},
    {"fish", Fish, 0x3AA0E8, 0xFF8A3A},
    {"spider", Spider, 0x3A2A3A, 0xE83A3A},
    {"pingwin", Penguin, 0x2A2E3A, 0xFFFFFF},
    {"penguin", Penguin, 0x2A2E3A, 0xFFFFFF},
    {"pen_", Penguin, 0x2E3A5A, 0xFFFFFF},
    {"rat_", Rat, 0x8A8A96, 0xF0A0B0},
    {"tarakan", Roach, 0x8A4A24, 0x3A2A1A},
    {"sheep", Sheep, 0xF4F4F0, 0x3A3040},
    {"crocodile", Crocodile, 0x4E9A3A, 0xE8E0A0},
    {"gnom", Gnome, 0x3E7A4A, 0},
    {"winter_druid", Druid, 0xE4ECF6, 0x6AD0FF},
    {"druid", Druid, 0x4E7A3E, 0xFFD040},
    {"mummy", Mummy, 0xE8DCC0, 0x3A6AD0},
    {"skileton", Skeleton, 0xF0EEE0, 0},
    {"skeleton", Skeleton, 0xF0EEE0, 0},
    {"trezubec", Trident, 0, 0},
    {"pharaoh", Pharaoh, 0xC89060, 0xE8B830},
    {"triton", SeaKing, 0x6AB8A8, 0x2E8A7A},
    {"satana", Devil, 0xB01E1E, 0x3A3030},
    {"devil", Devil, 0xD83A2A, 0xF0E0C0},
    {"hag", Hag, 0x8AC06A, 0xE8B830},
    {"snowman", Snowman, 0xF8FCFF, 0x2A2A3A},
    {"showman", Snowman, 0xF8FCFF, 0x2A2A3A},
    {"snow_man", Snowman, 0xF8FCFF, 0x2A2A3A},
    {"pump", Pumpkin, 0xF08A1E, 0xFFE040},
    {"dragon", Dragon, 0x4E9A3E, 0xF0A030},
    {"boss", Golem, 0x8A6A5A, 0xFFB040},
};

Colour FromRgba(const Rgba& c)
{
    return Colour{c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0};
}

Critter CritterOf(const Kind* kind)
{
    const Colour key = FromRgba(Manifest::ColourOf(Manifest::Family::Enemy));
    if (!kind)
        return {key, key.Shade(0.4)};
    Critter c{Colour::Hex(kind->colour), Colour::Hex(kind->accent)};
    // The gnome's cap is the family's key colour, so captures can find it.
    if (kind->body == Cap || kind->body == Gnome)
        c.accent = key;
    return c;
}

const Kind* KindOf(const PaintJob& job)
{
    for (const Kind& k : kKinds)
        if (job.HasWord(k.word))
            return &k;
    return nullptr;
}

// The part of the stage a body covers standing in its usual pose, in
// stage units.
struct Extent {
    double x0, y0, x1, y1;
    double CentreX() const { return (x0 + x1) / 2; }
    double CentreY() const { return (y0 + y1) / 2; }
};

// Found once a kind and way of lying by painting the body over a stage
// with room round it.
Extent ExtentOf(Body body, const Critter& critter, bool slide)
{
    constexpr int kRoom = 60;
    constexpr int kSide = static_cast<int>(kStage) + 2 * kRoom;
    static std::map<std::pair<Body, bool>, Extent> known;
    const auto found = known.find({body, slide});
    if (found != known.end())
        return found->second;
    Canvas probe(kSide, kSide);
    cairo_translate(probe.Cr(), kRoom, kRoom);
    CritterPose pose;
    pose.step = 0.0;
    pose.slide = slide;
    body(probe.Cr(), critter, pose);
    RgbaPicture picture(kSide, kSide);
    probe.CopyTo(picture);
    Extent e{kStage, kStage, 0, 0};
    const std::vector<unsigned char>& px = picture.GetPixels();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (px[(static_cast<size_t>(y) * kSide + x) * 4 + 3] >= 128) {
                e.x0 = std::fmin(e.x0, x - kRoom);
                e.x1 = std::fmax(e.x1, x + 1 - kRoom);
                e.y0 = std::fmin(e.y0, y - kRoom);
                e.y1 = std::fmax(e.y1, y + 1 - kRoom);
            }
    if (e.x1 <= e.x0 || e.y1 <= e.y0)
        e = {0, 0, kStage, kStage};
    known.emplace(std::make_pair(body, slide), e);
    return e;
}

// Scales the stage so that the body's usual extent fills most of the
// frame, standing near its foot and centred across it. A frame wider than
// the body stretches it a little lengthwise.
void Fit(cairo_t* cr, double w, double h, const Extent& e)
{
    constexpr double kFill = 0.9;
    constexpr double kStretch = 1.35;
    constexpr double kBelow = 0.25; // of the room left over, under the feet
    const double scale = std::fmin(w * kFill / (e.x1 - e.x0), h * kFill / (e.y1 - e.y0));
    const double across = std::fmin(scale * kStretch, w * kFill / (e.x1 - e.x0));
    const double spare = h - (e.y1 - e.y0) * scale;
    cairo_translate(cr, w / 2, h - spare * kBelow);
    cairo_scale(cr, across, scale);
    cairo_translate(cr, -e.CentreX(), -e.y1);
}

// The pose's moves about the body's own middle and foot: mirrored about
// its middle, bobbing by a part of its height, squashed onto its foot and
// tilted round its centre.
void Place(cairo_t* cr, const CritterPose& p, const Extent& e)
{
    const double cx = e.CentreX(), cy = e.CentreY(), height = e.y1 - e.y0;
    if (p.mirrored) {
        cairo_translate(cr, 2 * cx, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, 0, -p.bob * height);
    cairo_translate(cr, cx, e.y1);
    cairo_scale(cr, 1.0 / std::sqrt(p.squash), p.squash);
    cairo_translate(cr, -cx, -e.y1);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, p.tilt + (p.upside_down ? kPi : 0.0));
    cairo_translate(cr, -cx, -cy);
}

// How much a posed body must shrink about the picture's middle so that
// none of it leaves the picture: 1 when it stays inside.
double Shrink(Body body, const Critter& critter, const CritterPose& pose, const Extent& extent, int w, int h)
{
    const int room = std::max(w, h) / 2;
    Canvas probe(w + 2 * room, h + 2 * room);
    cairo_translate(probe.Cr(), room, room);
    Fit(probe.Cr(), w, h, extent);
    Place(probe.Cr(), pose, extent);
    body(probe.Cr(), critter, pose);
    RgbaPicture picture(w + 2 * room, h + 2 * room);
    probe.CopyTo(picture);
    const std::vector<unsigned char>& px = picture.GetPixels();
    const int side = w + 2 * room;
    double reachX = 0.0, reachY = 0.0;
    for (int y = 0; y < h + 2 * room; ++y)
        for (int x = 0; x < side; ++x)
            if (px[(static_cast<size_t>(y) * side + x) * 4 + 3] >= 16) {
                reachX = std::fmax(reachX, std::fabs(x + 0.5 - room - w / 2.0));
                reachY = std::fmax(reachY, std::fabs(y + 0.5 - room - h / 2.0));
            }
    const double fitX = reachX > w / 2.0 ? (w / 2.0 - 1.0) / reachX : 1.0;
    const double fitY = reachY > h / 2.0 ? (h / 2.0 - 1.0) / reachY : 1.0;
    return std::fmin(fitX, fitY);
}

// The devil's record picture is the glow of hellfire under its hooves that
// it hangs over, not a second devil: a soft ember ellipse low in the frame.
void Embers(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h * 0.82, rx = w * 0.34, ry = h * 0.12;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.78, 0.3, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 0.95, 0.35, 0.1, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 0.6, 0.1, 0.05, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

} // namespace

void EnemyPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    if (job.Has("gnom_show")) {
        // Snow over the winter gnomes, earth elsewhere.
        Burrow(cr, canvas.W(), canvas.H(), job.name == "gnom_show");
        return;
    }
    if (job.name == "satana") {
        Embers(cr, canvas.W(), canvas.H());
        return;
    }
    const Kind* kind = KindOf(job);
    const Body body = kind ? kind->body : Blob;
    const Critter critter = CritterOf(kind);
    CritterPose pose = CritterPose::For(job);
    if (body == Dragon) {
        // The dragon is drawn wider than its stage, to its own measure.
        // Turned over, its wings would leave the picture: it falls on its
        // side instead.
        const double side = std::fmin(canvas.W(), canvas.H());
        cairo_translate(cr, (canvas.W() - side) / 2, canvas.H() - side);
        cairo_scale(cr, side / kStage, side / kStage);
        pose.upside_down = false;
        Place(cr, pose, Extent{0, 20, kStage, kStage * 0.96});
    } else {
        const Extent extent = ExtentOf(body, critter, pose.slide);
        // The devil's tilted and squashed poses reach past their frames:
        // they shrink to stay whole.
        const int w = static_cast<int>(canvas.W()), h = static_cast<int>(canvas.H());
        const double shrink = job.name.rfind("satana", 0) == 0 ? Shrink(body, critter, pose, extent, w, h) : 1.0;
        if (shrink < 1.0) {
            cairo_translate(cr, w / 2.0, h / 2.0);
            cairo_scale(cr, shrink, shrink);
            cairo_translate(cr, -w / 2.0, -h / 2.0);
        }
        Fit(cr, canvas.W(), canvas.H(), extent);
        Place(cr, pose, extent);
    }
    body(cr, critter, pose);
}
