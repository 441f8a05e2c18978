#include "PackSection.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr const char* kWaterKey = "water_surface";
constexpr const char* kLavaKey = "lava_surface";
constexpr const char* kScriptKey = "water_ud_script";
constexpr const char* kScriptPicture = "water_ud_script.tga";
constexpr float kScriptSize = 64.0f;

template <typename T>
void Put(unsigned char* param, int index, T value)
{
    std::memcpy(param + 4 * index, &value, sizeof value);
}

// A surface along the points with its depth and current.
LevelWriter::Object Surface(const char* key, const char* picture, std::vector<Vector2> points, float depth,
                            float current, int z, const std::string& tag = "")
{
    LevelWriter::Object o = LevelWriter::Placed(key, picture, std::move(points), z);
    Put(o.record.param2, 0, depth);
    Put(o.record.param2, 1, current);
    o.record.tag = tag;
    return o;
}

// A script box from min to max that moves the water below between two levels.
LevelWriter::Object Script(const Vector2& min, const Vector2& max, int32_t a, int32_t b, float waitA, float waitB,
                           const std::string& tag)
{
    LevelWriter::Object o =
        LevelWriter::Placed(kScriptKey, kScriptPicture, {min, max - Vector2(kScriptSize, kScriptSize)}, 1);
    Put(o.record.param1, 0, a);
    Put(o.record.param1, 1, b);
    Put(o.record.param2, 0, waitA);
    Put(o.record.param2, 1, waitB);
    o.record.tag = tag;
    return o;
}

// A pool in view of the start, just right of the hero, behind the ground; a
// pool past the box that rises and falls while the hero wades in it; a wavy
// stream with a current, which ends short of the family member waiting at
// the level's right end. Every level is at least 4000 wide.
void WaterLevel(LevelWriter& writer)
{
    writer.Add(Surface(kWaterKey, "water0_128.tga", {Vector2(400, 200), Vector2(1400, 200)}, 200.0f, 0.0f, -1));
    writer.Add(Surface(kWaterKey, "water0_128.tga", {Vector2(1800, 200), Vector2(2800, 200)}, 200.0f, 0.0f, 2));
    writer.Add(Script(Vector2(1850, 100), Vector2(2750, 700), 0, 150, 1.0f, 2.0f, "Speed50"));
    writer.Add(Surface(kWaterKey, "water0_128.tga",
                       {Vector2(2850, 240), Vector2(2930, 260), Vector2(3020, 230), Vector2(3100, 240)}, 0.0f,
                       50.0f, 2, "[NB]"));
}

// A lava pit in view of the start and one behind the scenery further on.
void LavaLevel(LevelWriter& writer)
{
    writer.Add(Surface(kLavaKey, "lava0_128.tga", {Vector2(400, 190), Vector2(1400, 190)}, 300.0f, 0.0f, -1));
    writer.Add(Surface(kLavaKey, "lava0_128.tga", {Vector2(1800, 230), Vector2(2800, 250)}, 0.0f, 0.0f, 2, "[Back]"));
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

// The sample pack's water and lava surfaces and the level scripts that move them.
PackSection PackSections::Water()
{
    using Family = Manifest::Family;
    using Look = Manifest::Look;
    PackSection section;
    section.pictures = {
        {"water0_128.tga", 128, 128, Family::Prop, false, Look::Box},
        {"water0_128_back.tga", 128, 128, Family::Prop, true, Look::Box},
        {"lava0_128.tga", 128, 128, Family::Fallback, false, Look::Box},
        {"krug_e.png", 32, 32, Family::Ui, true, Look::Disc},
        {"krug_d.png", 32, 32, Family::Plain, true, Look::Disc},
        {kScriptPicture, 64, 64, Family::Plain, true, Look::Clear},
    };
    section.registry = {
        {kWaterKey, "SplineWater", {}},
        {kLavaKey, "SplineLava", {}},
        {kScriptKey, "WaterUDScript", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        // The boss arenas lay out their own liquids.
        if (level == "water10.bin" || level == "hell10.bin")
            return;
        if (StartsWith(level, "water"))
            WaterLevel(writer);
        else if (StartsWith(level, "hell"))
            LavaLevel(writer);
    };
    return section;
}
