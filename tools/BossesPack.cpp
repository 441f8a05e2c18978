#include "PackSection.h"

#include <cstring>
#include <string>
#include <vector>

#include "LevelAssets.h"


// The sample pack's bosses: their record pictures (their bodies are insets
// of these), their projectiles and threads, the health bar's pictures, and
// the four boss arenas with the hero, a checkpoint and the boss.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Record pictures: Triton's body is the picture less 64 on each side, the
// snowman's less 40 at the sides, 3 below and 30 above; the devil's capsule
// needs a picture taller than 64; the spider's circle has a radius of 100.
constexpr const char* kTriton = "triton.tga";
constexpr const char* kDevil = "satana.tga";
constexpr const char* kSnowMan = "snowman.tga";
constexpr const char* kSpider = "big_spider.tga";
constexpr int kTritonWidth = 288;
constexpr int kTritonHeight = 160;
constexpr int kDevilSide = 160;
constexpr int kSnowManSide = 220;
constexpr int kSpiderSide = 200;
// The hag's body is the picture less 80 at the sides and 60 at the top.
constexpr const char* kHag = "hag.tga";
constexpr int kHagWidth = 224;
constexpr int kHagHeight = 124;
// The pharaoh hides below the ground line when its middle stands 128 under
// it; its body inside is the picture less 20 at the sides and 70 at the top.
constexpr const char* kPharaoh = "pharaoh.tga";
constexpr int kPharaohWidth = 160;
constexpr int kPharaohHeight = 256;
// The penguin boss's body is the picture less 30 at the sides, 3 below and
// 40 above, with corners of radius 40.
constexpr const char* kPenguin = "pen_boss.tga";
constexpr int kPenguinWidth = 140;
constexpr int kPenguinHeight = 123;
// The dragon's body is the picture less 80 at the sides, 16 below and 80
// above.
constexpr const char* kDragon = "forest_dragon.tga";
constexpr int kDragonWidth = 240;
constexpr int kDragonHeight = 176;

// Arena parts: visible blocks built from a small stone, checkpoints, liquids.
constexpr const char* kStone = "stone_post.tga";
constexpr float kStoneSide = 32.0f;
constexpr const char* kCheckpoint = "restore_point.tga";
constexpr const char* kWaterKey = "water_surface";
constexpr const char* kLavaKey = "lava_surface";

// A solid block from min to max, drawn with the small stone repeated.
LevelWriter::Object Block(const Vector2& min, const Vector2& max)
{
    LevelWriter::Object o =
        LevelWriter::Decoration(kStone, 8, {min, max - Vector2(kStoneSide, kStoneSide)}, 0);
    o.record.collider_top = o.record.collider_left = o.record.collider_right = true;
    return o;
}

LevelWriter::Object Checkpoint(const Vector2& at)
{
    return LevelWriter::Placed(kCheckpoint, kCheckpoint, {at}, 1);
}

// A liquid surface along the points, the given depth deep.
LevelWriter::Object Surface(const char* key, const char* picture, std::vector<Vector2> points, float depth, int z)
{
    LevelWriter::Object o = LevelWriter::Placed(key, picture, std::move(points), z);
    std::memcpy(o.record.param2, &depth, sizeof depth);
    return o;
}

// A boss whose picture's lower-left corner stands on each point, the first
// its start.
LevelWriter::Object BossAt(const char* key, std::vector<Vector2> points, int z)
{
    return LevelWriter::Placed(key, key, std::move(points), z);
}

// water10: a wide pool between a wall at the end of the grassy platform,
// which is the hero's ledge, and a wall far to the right; Triton floats with
// its middle at the surface. The water reaches back under the ledge, so that
// Triton finds it below the middle of the view while the hero stands there.
constexpr float kWaterLeft = 1900.0f;
constexpr float kPoolLeft = 2600.0f;
constexpr float kPoolRight = 3900.0f;
constexpr float kPoolSurface = 500.0f;
constexpr float kLedgeTop = 568.0f;

void Water10(LevelWriter& writer)
{
    writer.Add(Block(Vector2(2528.0f, 100.0f), Vector2(kPoolLeft, kLedgeTop)));
    writer.Add(Block(Vector2(kPoolRight, 100.0f), Vector2(kPoolRight + 100.0f, 700.0f)));
    writer.Add(Surface(kWaterKey, "water0_128.tga", {Vector2(kWaterLeft, kPoolSurface), Vector2(kPoolRight, kPoolSurface)},
                       kPoolSurface - 100.0f, 2));
    writer.Add(Checkpoint(Vector2(2060.0f, kLedgeTop)));
    const Vector2 corner(3300.0f - kTritonWidth / 2.0f, kPoolSurface - kTritonHeight / 2.0f);
    writer.Add(BossAt(kTriton, {corner}, 8));
}

// hell10: one lava surface as wide as the level under a climb of ledges that
// zig-zag up from the band over the start; the devil lands on the band and
// on every ledge, its picture 18 above the ledge so its body stands on it.
constexpr int kClimbLedges = 15;
constexpr float kBandLanding = 900.0f;
constexpr float kBandTop = 280.0f;
constexpr float kLedgeStep = 200.0f;
constexpr float kLedgeWidth = 500.0f;
constexpr float kLedgeThickness = 32.0f;
constexpr float kDevilStand = 18.0f;

float LedgeLeft(int i)
{
    return i % 2 == 1 ? 1250.0f : 650.0f;
}

void Hell10(LevelWriter& writer)
{
    const float width = writer.Bounds().max.x;
    writer.Add(Surface(kLavaKey, "lava0_128.tga", {Vector2(0.0f, 60.0f), Vector2(width, 60.0f)}, 300.0f, 2));
    writer.Add(Checkpoint(Vector2(380.0f, kBandTop)));
    const float half = kDevilSide / 2.0f;
    std::vector<Vector2> landings = {Vector2(kBandLanding - half, kBandTop + kDevilStand)};
    for (int i = 1; i <= kClimbLedges; ++i) {
        const float top = kBandTop + kLedgeStep * static_cast<float>(i);
        const float left = LedgeLeft(i);
        writer.Add(Block(Vector2(left, top - kLedgeThickness), Vector2(left + kLedgeWidth, top)));
        landings.push_back(Vector2(left + kLedgeWidth / 2.0f - half, top + kDevilStand));
    }
    writer.Add(BossAt(kDevil, landings, 8));
}

// winter10: a flat floor from the stone block to a wall on the right, a
// low step on it; the snowman's places are two on the floor and one on the
// step. The hero starts on the floor before it.
constexpr float kFloorTop = 200.0f;
constexpr float kStepTop = 300.0f;

void Winter10(LevelWriter& writer)
{
    writer.Add(Block(Vector2(1828.0f, 100.0f), Vector2(4100.0f, kFloorTop)));
    writer.Add(Block(Vector2(3200.0f, kFloorTop), Vector2(3600.0f, kStepTop)));
    writer.Add(Block(Vector2(4100.0f, 100.0f), Vector2(4196.0f, 600.0f)));
    writer.Add(Checkpoint(Vector2(2050.0f, kFloorTop)));
    writer.Add(BossAt(kSnowMan, {Vector2(2450.0f, kFloorTop), Vector2(2850.0f, kFloorTop), Vector2(3300.0f, kStepTop)}, 8));
}

// helowin10: the hag's five places in the air over the hills, the first
// her start, all in view of the hero's start at the left.
void Helowin10(LevelWriter& writer)
{
    const char* level = "helowin10.bin";
    writer.Add(Checkpoint(Vector2(300.0f, LevelAssets::GroundHeight(level, 300.0f))));
    writer.Add(BossAt(kHag,
                      {Vector2(800.0f, 330.0f), Vector2(450.0f, 300.0f), Vector2(650.0f, 480.0f),
                       Vector2(1000.0f, 480.0f), Vector2(1200.0f, 300.0f)},
                      8));
}

// egipth10: the pharaoh's three places on the ground, the first its start,
// all in view of the hero's start, and a barrel beside the first that it
// pushes aside when it rises there.
constexpr float kBarrelLift = 30.0f;
// The places lie a little under the ground's curve, so that a hero
// standing beside the sarcophagus is never taken to be below its ground
// line.
constexpr float kUnderGround = 10.0f;

void Egipth10(LevelWriter& writer)
{
    const char* level = "egipth10.bin";
    const auto ground = [level](float x) { return Vector2(x, LevelAssets::GroundHeight(level, x) - kUnderGround); };
    writer.Add(Checkpoint(Vector2(300.0f, LevelAssets::GroundHeight(level, 300.0f))));
    writer.Add(BossAt(kPharaoh, {ground(700.0f), ground(480.0f), ground(900.0f)}, 8));
    writer.Add(LevelWriter::Placed("barrel.tga", "barrel.tga",
                                   {Vector2(620.0f, LevelAssets::GroundHeight(level, 620.0f) + kBarrelLift)}, 1));
}

// winter05: a floor between two walls with a higher ledge on it; the
// penguin boss's four targets, its start first, three on the floor and one
// on the ledge. The hero starts on the floor at the left.
constexpr float kRinkLeft = 300.0f;
constexpr float kRinkRight = 3000.0f;
constexpr float kRinkTop = 200.0f;
constexpr float kRinkLedge = 320.0f;
constexpr float kRinkWall = 96.0f;

void Winter05(LevelWriter& writer)
{
    writer.Add(Block(Vector2(kRinkLeft, 100.0f), Vector2(kRinkRight, kRinkTop)));
    writer.Add(Block(Vector2(kRinkLeft - kRinkWall, 100.0f), Vector2(kRinkLeft, 700.0f)));
    writer.Add(Block(Vector2(kRinkRight, 100.0f), Vector2(kRinkRight + kRinkWall, 700.0f)));
    writer.Add(Block(Vector2(2200.0f, kRinkTop), Vector2(2700.0f, kRinkLedge)));
    writer.Add(Checkpoint(Vector2(450.0f, kRinkTop)));
    writer.Add(BossAt(kPenguin,
                      {Vector2(1300.0f, kRinkTop), Vector2(1800.0f, kRinkTop), Vector2(2400.0f, kRinkLedge),
                       Vector2(1000.0f, kRinkTop)},
                      8));
}

}  // namespace

PackSection PackSections::Bosses()
{
    PackSection section;
    section.pictures = {
        {kTriton, kTritonWidth, kTritonHeight, Family::Enemy, true, Look::Disc},
        {kDevil, kDevilSide, kDevilSide, Family::Enemy, true, Look::Disc},
        {kSnowMan, kSnowManSide, kSnowManSide, Family::Enemy, true, Look::Disc},
        {kSpider, kSpiderSide, kSpiderSide, Family::Enemy, true, Look::Disc},
        {kHag, kHagWidth, kHagHeight, Family::Enemy, true, Look::Disc},
        {kPharaoh, kPharaohWidth, kPharaohHeight, Family::Enemy, true, Look::Box},
        {kPenguin, kPenguinWidth, kPenguinHeight, Family::Enemy, true, Look::Disc},
        {kDragon, kDragonWidth, kDragonHeight, Family::Enemy, true, Look::Disc},
        // The projectiles; the devil's cord and the spider's thread are
        // the rides' and the containers' pictures.
        {"triton_trezubec.tga", 160, 40, Family::Enemy, true, Look::Box},
        {"satana_fireball.tga", 80, 80, Family::Enemy, true, Look::Disc},
        {"snow_stone_boss.tga", 62, 62, Family::Plain, true, Look::Disc},
        {"spider_web.tga", 30, 30, Family::Plain, true, Look::Disc},
        {"fire_ball.tga", 40, 40, Family::Enemy, true, Look::Disc},
    };
    section.registry = {
        {kTriton, "Triton", {}},
        {kDevil, "BossDevil", {}},
        {kSnowMan, "SnowMan", {}},
        {kSpider, "BigSpider", {}},
        {kHag, "Hag", {}},
        {kPharaoh, "Pharaoh", {}},
        {kPenguin, "BossPen", {}},
        {kDragon, "ForestDragon", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "water10.bin")
            Water10(writer);
        else if (level == "hell10.bin")
            Hell10(writer);
        else if (level == "winter10.bin")
            Winter10(writer);
        else if (level == "helowin10.bin")
            Helowin10(writer);
        else if (level == "egipth10.bin")
            Egipth10(writer);
        else if (level == "winter05.bin")
            Winter05(writer);
    };
    return section;
}
