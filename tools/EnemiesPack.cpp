#include "LevelAssets.h"
#include "PackSection.h"

#include <string>
#include <vector>

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// One enemy key of the registry: its record picture, the body inside that
// picture (centred, so the animations drawn on the body's centre stand on
// the ground) and its settings.
struct EnemyRow {
    const char* key;
    const char* class_name;
    const char* picture;
    int width;
    int height;
    int geom_type;
    // The body's box inside the picture.
    int x_min;
    int y_min;
    int x_max;
    int y_max;
    std::vector<std::pair<std::string, std::string>> extra;
};

// Walkers stand on the wheel of form 0 or the rounded box of form 1; the
// flying test enemy is a wheel alone.
const std::vector<EnemyRow>& Enemies()
{
    static const std::vector<EnemyRow> rows = {
        {"test_moving_frag.tga", "TestMovingFrag", "test_moving_frag.tga", 64, 64, 0, 10, 2, 54, 62, {}},
        {"test_flying_frag.tga", "TestFlyingFrag", "test_flying_frag.tga", 64, 64, 2, 8, 8, 56, 56, {{"AIType", "1"}}},
        {"snail.tga", "Snail", "snail.tga", 64, 64, 1, 4, 2, 60, 62, {}},
        {"tortoise.tga", "Tortoise", "tortoise.tga", 64, 64, 1, 4, 2, 60, 62, {}},
        {"devil.tga", "Devil", "devil.tga", 64, 64, 1, 8, 2, 56, 62, {}},
        {"tarakan.tga", "Tarakan", "tarakan.tga", 64, 64, 1, 4, 4, 60, 60, {}},
        {"krab.tga", "Crab", "krab.tga", 64, 64, 1, 4, 4, 60, 60, {}},
        {"druid.tga", "Druid", "druid.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"winter_druid.tga", "WinterDruid", "winter_druid.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"skileton.tga", "Skeleton", "skileton.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"mummy.tga", "Mummy", "mummy.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"sheep.tga", "Ship", "sheep.tga", 96, 64, 1, 6, 2, 90, 62, {}},
        {"gnom.tga", "Gnom", "gnom.tga", 64, 80, 0, 14, 2, 50, 78, {}},
        {"gnom_pusher.tga", "Gnom", "gnom.tga", 64, 80, 0, 14, 2, 50, 78, {{"Push", "1"}}},
        {"pump.tga", "Pump", "pump.tga", 64, 64, 1, 8, 4, 56, 60, {}},
    };
    return rows;
}

// The short stone posts that pen the walkers in.
constexpr const char* kPost = "stone_post.tga";
constexpr int kPostSize = 32;
constexpr float kPenLeft = 380.0f;
constexpr float kPenRight = 1000.0f;
// Posts rise this far over the ground, higher than a druid's middle.
constexpr float kPostRise = 64.0f;

// The walkers' pen: a post at each end, from under the ground to kPostRise above it.
void Pen(const std::string& level, LevelWriter& writer)
{
    for (float x : {kPenLeft, kPenRight}) {
        const float top = LevelAssets::GroundHeight(level, x) + kPostRise;
        LevelWriter::Object post = LevelWriter::Decoration(
            kPost, 8, {Vector2(x, 100.0f), Vector2(x, top - static_cast<float>(kPostSize))}, 0);
        post.record.collider_top = post.record.collider_left = post.record.collider_right = true;
        writer.Add(post);
    }
}

const EnemyRow& Row(const std::string& key)
{
    for (const EnemyRow& row : Enemies())
        if (key == row.key)
            return row;
    return Enemies().front();
}

// An enemy whose picture's lower-left corner stands a little over the
// level's ground at x; it drops onto it.
LevelWriter::Object On(const std::string& level, const std::string& key, float x, int z = 1)
{
    constexpr float kDrop = 8.0f;
    const EnemyRow& row = Row(key);
    return LevelWriter::Placed(key, row.picture, {Vector2(x, LevelAssets::GroundHeight(level, x) + kDrop)}, z);
}

LevelWriter::Object At(const std::string& key, const Vector2& corner, int z = 1)
{
    return LevelWriter::Placed(key, Row(key).picture, {corner}, z);
}

// The top of the band over the start, where enemies can walk too.
constexpr float kBandTop = 345.0f;

// forest04: both test enemies, the snail, the tortoise, the druid, a pump
// and a waiting pump.
void Forest04(const std::string& level, LevelWriter& writer)
{
    Pen(level, writer);
    writer.Add(On(level, "test_moving_frag.tga", 450.0f));
    writer.Add(On(level, "snail.tga", 560.0f));
    writer.Add(On(level, "tortoise.tga", 700.0f));
    writer.Add(On(level, "druid.tga", 820.0f));
    writer.Add(On(level, "pump.tga", 900.0f));
    LevelWriter::Object waiting = On(level, "pump.tga", 640.0f);
    waiting.record.tag = "[Wait]";
    writer.Add(waiting);
    writer.Add(At("test_flying_frag.tga", Vector2(700.0f, 430.0f)));
}

// pesch01: a single and a pusher gnome, the skeleton and the cockroach. The
// pusher keeps to the band over the start, between its two points, and
// runs to its left end at once, the hero being below it.
void Pesch01(const std::string& level, LevelWriter& writer)
{
    Pen(level, writer);
    writer.Add(On(level, "gnom.tga", 480.0f));
    writer.Add(On(level, "skileton.tga", 650.0f));
    writer.Add(On(level, "tarakan.tga", 850.0f));
    writer.Add(LevelWriter::Placed("gnom_pusher.tga", "gnom.tga",
                                   {Vector2(500.0f, kBandTop), Vector2(950.0f, kBandTop)}, 1));
}

// egipth02: the mummy and the devil.
void Egipth02(const std::string& level, LevelWriter& writer)
{
    Pen(level, writer);
    writer.Add(On(level, "mummy.tga", 520.0f));
    writer.Add(On(level, "devil.tga", 800.0f));
}

// winter02: the winter druid and the sheep, which sees the hero beyond the
// pen's left post and charges at it.
void Winter02(const std::string& level, LevelWriter& writer)
{
    Pen(level, writer);
    writer.Add(On(level, "winter_druid.tga", 800.0f));
    writer.Add(On(level, "sheep.tga", 520.0f));
}

// water02: the first pool covers the ground right of the start, so the crab
// walks the band above it.
void Water02(LevelWriter& writer)
{
    writer.Add(At("krab.tga", Vector2(420.0f, kBandTop)));
}

}  // namespace

// The sample pack's enemies: their registry keys with bodies inside their
// record pictures, the pictures the enemies load themselves, and the
// enemies placed in view of the start of their worlds' levels.
PackSection PackSections::Enemies()
{
    PackSection section;
    for (const EnemyRow& row : ::Enemies()) {
        PackSection::RegistryRow reg{row.key,
                                     row.class_name,
                                     {{"XMin", std::to_string(row.x_min)},
                                      {"YMin", std::to_string(row.y_min)},
                                      {"XMax", std::to_string(row.x_max)},
                                      {"YMax", std::to_string(row.y_max)},
                                      {"GeomType", std::to_string(row.geom_type)}}};
        reg.settings.insert(reg.settings.end(), row.extra.begin(), row.extra.end());
        section.registry.push_back(reg);
        if (std::string(row.key) == row.picture)
            section.pictures.push_back({row.picture, row.width, row.height, Family::Enemy, true, Look::Disc});
    }
    const std::vector<Manifest::PictureRow> own = {
        // The run-time pump's picture and the pictures the outlines cut.
        {"pump_right_.tga", 64, 64, Family::Enemy, true, Look::Disc},
        {"pump_left_.tga", 64, 64, Family::Enemy, true, Look::Disc},
        {"tarakan_death_0023.tga", 64, 64, Family::Enemy, true, Look::Disc},
        {"skileton_move_10000.tga", 64, 96, Family::Enemy, true, Look::Disc},
        {"pump_particle.tga", 32, 32, Family::Enemy, true, Look::Disc},
        // A flung gnome, and the ground strips of a sunk one.
        {"gnom_empty.tga", 64, 80, Family::Enemy, true, Look::Disc},
        {"gnom_show.tga", 128, 32, Family::Enemy, true, Look::Box},
        {"gnom_show2.tga", 128, 32, Family::Enemy, true, Look::Box},
        {kPost, kPostSize, kPostSize, Family::Prop, false, Look::Box, Manifest::TgaKind::TrueColour,
         Manifest::Role::Ground},
    };
    section.pictures.insert(section.pictures.end(), own.begin(), own.end());
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "forest04.bin")
            Forest04(level, writer);
        else if (level == "pesch01.bin")
            Pesch01(level, writer);
        else if (level == "egipth02.bin")
            Egipth02(level, writer);
        else if (level == "winter02.bin")
            Winter02(level, writer);
        else if (level == "water02.bin")
            Water02(writer);
    };
    return section;
}
