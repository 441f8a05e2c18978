#include "EnemyPainter.h"

#include <cairo.h>
#include <cmath>

#include "EnemyBodies.h"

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
    {"triton", Triton, 0x5AB0A0, 0x3A8A9A},
    {"satana", Devil, 0xB01E1E, 0x3A3030},
    {"devil", Devil, 0xD83A2A, 0xF0E0C0},
    {"hag", Witch, 0x8AC06A, 0x3A2A4A},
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

void Place(cairo_t* cr, const CritterPose& p)
{
    if (p.mirrored) {
        cairo_translate(cr, kStage, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, 0, -p.bob * kStage);
    cairo_translate(cr, kStage / 2, kStage * 0.96);
    cairo_scale(cr, 1.0 / std::sqrt(p.squash), p.squash);
    cairo_translate(cr, -kStage / 2, -kStage * 0.96);
    cairo_translate(cr, kStage / 2, kStage * 0.6);
    cairo_rotate(cr, p.tilt + (p.upside_down ? kPi : 0.0));
    cairo_translate(cr, -kStage / 2, -kStage * 0.6);
}

} // namespace

void EnemyPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double side = std::fmin(canvas.W(), canvas.H());
    cairo_translate(cr, (canvas.W() - side) / 2, canvas.H() - side);
    cairo_scale(cr, side / kStage, side / kStage);
    const Kind* kind = KindOf(job);
    CritterPose pose = CritterPose::For(job);
    // Turned over, the dragon's wings would leave the picture: it falls on
    // its side instead.
    if (kind && kind->body == Dragon)
        pose.upside_down = false;
    Place(cr, pose);
    (kind ? kind->body : Blob)(cr, CritterOf(kind), pose);
}
