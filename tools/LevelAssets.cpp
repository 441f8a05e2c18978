#include "LevelAssets.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include <tinyxml.h>

#include "ArenaLevels.h"
#include "LevelWriter.h"
#include "WorldScenes.h"

namespace {

// The files of the level table, in play order.
const char* const kLevelNames[] = {
    "forest01.bin",  "forest02.bin",  "forest03.bin",  "forest04.bin",  "forest05.bin",  "forest10.bin",
    "forest07.bin",  "pesch05.bin",   "pesch01.bin",   "pesch07.bin",   "pesch04.bin",   "pesch10.bin",
    "pesch03.bin",   "egipth02.bin",  "egipth05.bin",  "egipth03.bin",  "egipth07.bin",  "egipth10.bin",
    "egipth08.bin",  "winter01.bin",  "winter02.bin",  "winter07.bin",  "winter03.bin",  "winter10.bin",
    "winter05.bin",  "water02.bin",   "water03.bin",   "water09.bin",   "water01.bin",   "water10.bin",
    "water04.bin",   "helowin01.bin", "helowin02.bin", "helowin03.bin", "helowin07.bin", "helowin10.bin",
    "helowin09.bin", "hell01.bin",    "hell02.bin",    "hell07.bin",    "hell06.bin",    "hell10.bin",
    "hell09.bin",
};
constexpr int kLevelCount = static_cast<int>(sizeof kLevelNames / sizeof kLevelNames[0]);
const char* const kRunThroughLevels[] = {"forest01.bin", "forest02.bin"};

// The edge grass of each world's ground; -1 for bare ground.
struct Theme {
    const char* prefix;
    int surface;
};

const Theme kThemes[] = {
    {"forest", 0}, {"pesch", 1}, {"egipth", 5}, {"winter", 3}, {"water", 2}, {"helowin", 4}, {"hell", -1},
};

const Theme& ThemeOf(const std::string& name)
{
    for (const Theme& theme : kThemes) {
        if (name.rfind(theme.prefix, 0) == 0)
            return theme;
    }
    return kThemes[0];
}

constexpr float kGroundY = 100.0f;
constexpr float kHillRise = 80.0f;
// How far the ground's fill reaches below the level's floor.
constexpr float kFillDepth = 400.0f;
constexpr float kBlockSide = 128.0f;
// The sky stays put behind everything, wider and taller than any view the
// camera shows (zoomed out included), in its picture's 2:1 shape, from
// kSkyCorner below and left of the view's corner.
constexpr float kSkyWidth = 512.0f, kSkyHeight = 256.0f;
constexpr float kSkyScale = 5.3f;
const Vector2 kSkyCorner(700.0f, 300.0f);
constexpr float kBackdropWidth = 512.0f, kBackdropHeight = 256.0f;
constexpr float kBackdropScale = 2.0f;
constexpr float kBackdropMargin = 2000.0f;

// A picture repeated over the box from min to max. The level file gives the
// box as its corner and the far corner less the picture's own size.
LevelWriter::Object Repeated(const std::string& picture, const Vector2& min, const Vector2& max, const Vector2& size,
                             int z)
{
    return LevelWriter::Decoration(picture, 8, {min, max - size}, z);
}

bool IsLarge(int index)
{
    return index == kLevelCount - 1;
}

float WidthOf(int index)
{
    return IsLarge(index) ? 40000.0f : 4000.0f + 1000.0f * static_cast<float>(index % 5);
}

// Levels taller than the rest: the devil's climb.
struct Height {
    const char* level;
    float height;
};

const Height kTallLevels[] = {
    {"hell10.bin", 4600.0f},
};
constexpr float kLevelHeight = 2000.0f;
// The level's box reaches this far below the bottom of the ground's hills
// (and stays above the bottom of its fill), so that the camera can centre
// the tallest screen on someone standing on the ground: the reunion at the
// level's end zooms in on the pair about the middle of that view. A whole
// room cell, so that the room grid, which starts at the box's corner, keeps
// its cells on multiples of their side.
constexpr float kLevelFloor = -256.0f;

float HeightOf(const std::string& name)
{
    for (const Height& tall : kTallLevels)
        if (name == tall.level)
            return tall.height;
    return kLevelHeight;
}

// The tops of level n's n + 2 hills and the flats at both ends.
std::vector<Vector2> GroundPoints(float width, int n)
{
    std::vector<Vector2> ground = {Vector2(0, kGroundY)};
    for (int i = 1; i <= n + 2; ++i)
        ground.push_back(Vector2(width * static_cast<float>(i) / static_cast<float>(n + 3), kGroundY + kHillRise * (i % 2)));
    ground.push_back(Vector2(width, kGroundY));
    return ground;
}

// The ground's height at x along the line.
float GroundAt(const std::vector<Vector2>& line, float x)
{
    for (size_t i = 1; i < line.size(); ++i) {
        if (x <= line[i].x) {
            const float t = (x - line[i - 1].x) / std::max(1.0f, line[i].x - line[i - 1].x);
            return line[i - 1].y + (line[i].y - line[i - 1].y) * t;
        }
    }
    return line.back().y;
}

// Hills along the whole width over a fill of the world's ground below.
void AddGround(LevelWriter& writer, float width, int n, const Theme& theme, const WorldScene& scene)
{
    LevelWriter::Object spline = LevelWriter::Decoration(scene.spline, 1, GroundPoints(width, n), 0);
    spline.record.collider_top = true;
    spline.record.grass = theme.surface >= 0;
    spline.record.surface = static_cast<int8_t>(std::max(theme.surface, 0));
    writer.Add(spline);
    writer.Add(Repeated(scene.block, Vector2(0, -kFillDepth), Vector2(width, kGroundY),
                        Vector2(kBlockSide, kBlockSide), 0));
}

// A picture repeating sideways along the bottom of the level, one picture
// tall, moving at factor of the camera's speed.
LevelWriter::Object Backdrop(const char* picture, float width, const Vector2& factor, int z)
{
    const Vector2 size(kBackdropWidth, kBackdropHeight);
    // A row short of the top, so the repeat does not pull in the bottom row.
    const float top = (kBackdropHeight - 1.0f) * kBackdropScale;
    LevelWriter::Object back =
        Repeated(picture, Vector2(-kBackdropMargin, 0.0f), Vector2(width + kBackdropMargin, top), size, z);
    back.record.scale = kBackdropScale;
    back.record.parallax_factor = factor;
    return back;
}

// One whole sky picture moving with the camera, so it stays put on screen;
// its box starts at the level's corner so the picture is not cut, and the
// parallax origin moves it to just past the view's corner.
void AddSky(LevelWriter& writer, float width, const WorldScene& scene)
{
    const Vector2 size(kSkyWidth, kSkyHeight);
    LevelWriter::Object sky = Repeated(scene.sky, Vector2(0.0f, 0.0f), size * kSkyScale, size, -16);
    sky.record.scale = kSkyScale;
    sky.record.parallax_factor = Vector2(1.0f, 1.0f);
    sky.record.parallax_origin = kSkyCorner;
    writer.Add(sky);
    writer.Add(Backdrop(scene.far_back, width, Vector2(0.85f, 0.9f), -15));
    writer.Add(Backdrop(scene.near_back, width, Vector2(0.65f, 0.8f), -14));
}

// The stone block stands across the way, too high to run over: levels run
// through by holding right leave it out.
void AddScenery(LevelWriter& writer, const WorldScene& scene, bool wall)
{
    LevelWriter::Object band =
        LevelWriter::Decoration(scene.band, 2, {Vector2(0, 260), Vector2(600, 300), Vector2(1200, 260)}, 1);
    band.record.tag = "[CDIN]";
    band.record.collider_top = true;
    writer.Add(band);

    if (wall) {
        LevelWriter::Object box =
            LevelWriter::Decoration("stone_block_all_128.tga", 8, {Vector2(1500, 100), Vector2(1700, 300)}, 0);
        box.record.collider_top = box.record.collider_left = box.record.collider_right = true;
        writer.Add(box);
    }

    LevelWriter::Object hidden = LevelWriter::Decoration("tree.tga", 0, {Vector2(900, 180)}, 2);
    hidden.record.tag = "[Inv][Down]";
    hidden.record.rotation = 5.0f;
    writer.Add(hidden);

    LevelWriter::Object ray = LevelWriter::Decoration("Ray1.tga", 4, {Vector2(300, 400)}, 3);
    ray.record.blend = 1;
    writer.Add(ray);
}

// The world's tree, hill and bush every 300 units on the ground, on three
// z-levels behind the hero's. Levels that hold more than the ground has room for stack the
// rest in rows high above it, out of the usual view.
void AddForest(LevelWriter& writer, float width, const std::vector<Vector2>& ground, const WorldScene& scene,
               int count)
{
    constexpr float kStep = 300.0f;
    constexpr float kSink = 12.0f; // so they stand in the ground, not on its edge
    constexpr float kHighRows = 900.0f, kRowStep = 100.0f;
    constexpr int kRows = 10;
    const size_t kinds = scene.decorations.size();
    for (int i = 0; i < count; ++i) {
        const float along = kStep * static_cast<float>(i);
        const float x = 150.0f + std::fmod(along, width - kStep);
        const int row = static_cast<int>(along / (width - kStep));
        const float y = row == 0 ? GroundAt(ground, x + 64.0f) - kSink
                                 : kHighRows + kRowStep * static_cast<float>(row % kRows);
        const char* picture = scene.decorations[static_cast<size_t>(i) % kinds];
        writer.Add(LevelWriter::Decoration(picture, 0, {Vector2(x, y)}, -2 + i % 3));
    }
}

}  // namespace

std::vector<std::string> LevelAssets::LevelNames()
{
    return std::vector<std::string>(kLevelNames, kLevelNames + kLevelCount);
}

// Level n stretches wider and gets one more hill than level n - 1.
std::vector<unsigned char> LevelAssets::Level(int index)
{
    const std::string name = kLevelNames[index];
    if (ArenaLevels::Has(name))
        return ArenaLevels::Level(name);
    const bool large = IsLarge(index);
    const float width = WidthOf(index);
    LevelWriter writer(Box2(Vector2(width, HeightOf(name)), Vector2(0.0f, kLevelFloor)));
    const Theme& theme = ThemeOf(name);
    const WorldScene& scene = WorldScene::Of(name);
    const std::vector<Vector2> ground = GroundPoints(width, index % 5);
    AddSky(writer, width, scene);
    AddGround(writer, width, index % 5, theme, scene);
    AddScenery(writer, scene, !IsRunThrough(name));
    AddForest(writer, width, ground, scene, large ? kLargeLevelObjects : 8 + index % 5);
    for (const PackSection& section : PackSections::All()) {
        if (section.level_objects)
            section.level_objects(name, writer);
    }
    if (name == kLoadLevel)
        AddForest(writer, width, ground, scene, kLoadLevelRecords - static_cast<int>(writer.Count()));
    return writer.Encode();
}

float LevelAssets::GroundHeight(const std::string& level, float x)
{
    const auto found = std::find(kLevelNames, kLevelNames + kLevelCount, level);
    const int index = found == kLevelNames + kLevelCount ? 0 : static_cast<int>(found - kLevelNames);
    return GroundAt(GroundPoints(WidthOf(index), index % 5), x);
}

bool LevelAssets::IsRunThrough(const std::string& level)
{
    return std::find(std::begin(kRunThroughLevels), std::end(kRunThroughLevels), level) != std::end(kRunThroughLevels);
}

std::string LevelAssets::Registry()
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
    TiXmlElement* root = new TiXmlElement("Objects");
    document.LinkEndChild(root);
    for (const PackSection& section : PackSections::All()) {
        for (const PackSection::RegistryRow& row : section.registry) {
            TiXmlElement* object = new TiXmlElement("Object");
            object->SetAttribute("File", row.key.c_str());
            object->SetAttribute("ClassName", row.class_name.c_str());
            for (const auto& setting : row.settings)
                object->SetAttribute(setting.first.c_str(), setting.second.c_str());
            root->LinkEndChild(object);
        }
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

bool LevelAssets::Write(const Writer& write, std::string& error)
{
    const std::string registry = Registry();
    if (!write(kRegistryName, std::vector<unsigned char>(registry.begin(), registry.end()))) {
        error = std::string("cannot write ") + kRegistryName;
        return false;
    }
    for (int i = 0; i < kLevelCount; ++i) {
        if (!write(kLevelNames[i], Level(i))) {
            error = std::string("cannot write ") + kLevelNames[i];
            return false;
        }
    }
    for (const PackSection& section : PackSections::All()) {
        if (section.files && !section.files(write, error))
            return false;
    }
    return true;
}
