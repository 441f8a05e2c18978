#include "LevelAssets.h"
#include "PackSection.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;

// The worm family reads nothing of the registry; its record pictures are as
// wide as its chains.
struct ChainRow {
    const char* key;
    const char* class_name;
    int width;
    int height;
};

const ChainRow kChains[] = {
    {"worm.tga", "Worm", 96, 32},
    {"crocodile.tga", "Crocodile", 160, 56},
    {"pingwin.tga", "Penguin", 96, 48},
    {"rat_stand.tga", "Rat", 128, 48},
};

// The enemies on the moving base: a wheel body inside a 64 x 64 picture;
// each sets its own gravity and masks.
struct FlyerRow {
    const char* key;
    const char* class_name;
    const char* picture;
    int inset;
};

const FlyerRow kFlyers[] = {
    {"batman.tga", "Batman", "batman.tga", 12}, {"bee.tga", "Bee", "bee.tga", 14},
    {"frog.tga", "Frog", "frog.tga", 12},       {"fish.tga", "Fish", "fish.tga", 16},
    {"spider.tga", "Spider", "spider.tga", 14}, {"spider2.tga", "Spider2", "spider.tga", 14},
};
constexpr int kFlyerSide = 64;

constexpr const char* kWeb = "web.tga";
constexpr int kWebSide = 128;
constexpr const char* kPost = "stone_post.tga";
constexpr float kPostSize = 32.0f;

// Stone posts and slabs over the ground, solid on top and at both sides.
LevelWriter::Object Block(const Vector2& min, const Vector2& max)
{
    LevelWriter::Object block =
        LevelWriter::Decoration(kPost, 8, {min, max - Vector2(kPostSize, kPostSize)}, 0);
    block.record.collider_top = block.record.collider_left = block.record.collider_right = true;
    return block;
}

// A post rising the height over the ground at x.
LevelWriter::Object Post(const std::string& level, float x, float height)
{
    return Block(Vector2(x, 100.0f), Vector2(x + kPostSize, LevelAssets::GroundHeight(level, x) + height));
}

LevelWriter::Object At(const std::string& key, const std::string& picture, std::vector<Vector2> corners, int z = 1)
{
    return LevelWriter::Placed(key, picture, std::move(corners), z);
}

// A chain enemy whose picture's lower-left corner is a little over the ground at x.
LevelWriter::Object OnGround(const std::string& level, const std::string& key, float x)
{
    constexpr float kDrop = 4.0f;
    return At(key, key, {Vector2(x, LevelAssets::GroundHeight(level, x) + kDrop)});
}

// The collision top of the scenery band over the start: its points, moved
// by half the band picture's size and lowered by its inner edge.
float BandTop(float x)
{
    constexpr float kShift = 64.0f, kLift = 48.0f;
    const float at = x - kShift;
    const float points = at <= 600.0f ? 260.0f + 40.0f * at / 600.0f : 300.0f - 40.0f * (at - 600.0f) / 600.0f;
    return points + kLift;
}

// A post standing on the band.
LevelWriter::Object BandPost(float x)
{
    constexpr float kRise = 64.0f;
    return Block(Vector2(x, BandTop(x) - kPostSize), Vector2(x + kPostSize, BandTop(x) + kRise));
}

// forest07: a worm on a flat slab, another laid over a bump between the
// slab and a post, a frog hopping along the band over the start and a bee
// flying a loop above it all.
void Forest07(const std::string& level, LevelWriter& writer)
{
    constexpr float kSlabTop = 190.0f;
    writer.Add(Block(Vector2(420.0f, 100.0f), Vector2(700.0f, kSlabTop)));
    writer.Add(At("worm.tga", "worm.tga", {Vector2(520.0f, kSlabTop + 2.0f)}));
    constexpr float kBumpX = 850.0f;
    writer.Add(Post(level, kBumpX, 22.0f));
    writer.Add(Post(level, 1020.0f, 64.0f));
    writer.Add(At("worm.tga", "worm.tga", {Vector2(818.0f, LevelAssets::GroundHeight(level, kBumpX) + 32.0f)}));
    std::vector<Vector2> hops;
    for (float x : {360.0f, 500.0f, 640.0f})
        hops.push_back(Vector2(x, BandTop(x + 20.0f) + 5.0f));
    writer.Add(At("frog.tga", "frog.tga", hops));
    writer.Add(At("bee.tga", "bee.tga", {Vector2(480.0f, 360.0f), Vector2(700.0f, 440.0f), Vector2(860.0f, 330.0f)}));
}

// water03: a crocodile penned on the band, watching the hero below, and two
// fish under the first pool's surface, one of which never leaps.
void Water03(LevelWriter& writer)
{
    writer.Add(BandPost(420.0f));
    writer.Add(BandPost(1000.0f));
    writer.Add(At("crocodile.tga", "crocodile.tga", {Vector2(640.0f, BandTop(720.0f) + 4.0f)}));
    constexpr float kHalf = kFlyerSide / 2.0f;
    const auto stretch = [&](float from, float to, float height) {
        return std::vector<Vector2>{Vector2(from - kHalf, height - 2.0f * kHalf), Vector2(to - kHalf, height - 2.0f * kHalf)};
    };
    writer.Add(At("fish.tga", "fish.tga", stretch(480.0f, 900.0f, 170.0f)));
    LevelWriter::Object calm = At("fish.tga", "fish.tga", stretch(560.0f, 1040.0f, 160.0f));
    calm.record.tag = "[NoJump]";
    writer.Add(calm);
}

// winter03: a penguin sliding left at a wall between it and the hero.
void Winter03(const std::string& level, LevelWriter& writer)
{
    writer.Add(Post(level, 420.0f, 96.0f));
    writer.Add(OnGround(level, "pingwin.tga", 820.0f));
}

// pesch07: a penned rat, a bat roosting above the hero's way, a spider
// hovering over the band, a spider hanging on its thread and a web.
void Pesch07(const std::string& level, LevelWriter& writer)
{
    writer.Add(Post(level, 450.0f, 64.0f));
    writer.Add(Post(level, 1000.0f, 64.0f));
    writer.Add(OnGround(level, "rat_stand.tga", 600.0f));
    writer.Add(At("batman.tga", "batman.tga", {Vector2(440.0f, 430.0f)}));
    LevelWriter::Object spider = At("spider.tga", "spider.tga", {Vector2(588.0f, 428.0f)});
    const float wander = 90.0f;
    std::memcpy(spider.record.param2, &wander, sizeof wander);
    writer.Add(spider);
    writer.Add(At(kWeb, kWeb, {Vector2(790.0f, 360.0f)}, -1));
    writer.Add(At("spider2.tga", "spider.tga", {Vector2(848.0f, 480.0f), Vector2(848.0f, 380.0f)}));
}

}  // namespace

// The second share of the sample pack's enemies: the worm family, the
// flyers, the spiders and the web, with their registry keys and pictures,
// and placed in view of the start of their levels.
PackSection PackSections::Enemies2()
{
    PackSection section;
    for (const ChainRow& row : kChains) {
        section.registry.push_back({row.key, row.class_name, {}});
        section.pictures.push_back({row.key, row.width, row.height, Family::Enemy, true, Look::Disc});
    }
    for (const FlyerRow& row : kFlyers) {
        const int far = kFlyerSide - row.inset;
        section.registry.push_back({row.key,
                                    row.class_name,
                                    {{"XMin", std::to_string(row.inset)},
                                     {"YMin", std::to_string(row.inset)},
                                     {"XMax", std::to_string(far)},
                                     {"YMax", std::to_string(far)},
                                     {"GeomType", "2"},
                                     {"AIType", "0"}}});
        if (std::string(row.key) == row.picture)
            section.pictures.push_back({row.picture, kFlyerSide, kFlyerSide, Family::Enemy, true, Look::Disc});
    }
    section.registry.push_back({kWeb, "Web", {}});
    const std::vector<Manifest::PictureRow> own = {
        {kWeb, kWebSide, kWebSide, Family::Prop, true, Look::Box},
        {"fish_particle1.tga", 32, 32, Family::Plain, true, Look::Disc, Manifest::TgaKind::TrueColour, Role::Particle},
    };
    section.pictures.insert(section.pictures.end(), own.begin(), own.end());
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "forest07.bin")
            Forest07(level, writer);
        else if (level == "water03.bin")
            Water03(writer);
        else if (level == "winter03.bin")
            Winter03(level, writer);
        else if (level == "pesch07.bin")
            Pesch07(level, writer);
    };
    return section;
}
