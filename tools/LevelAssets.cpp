#include "LevelAssets.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

#include "LevelWriter.h"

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

struct Theme {
    const char* prefix;
    float colour[4];
    // The edge grass of the world's ground; -1 for bare ground.
    int surface;
};

// A tint per world, so a captured frame shows which world it is.
const Theme kThemes[] = {
    {"forest", {1.0f, 1.0f, 1.0f, 1.0f}, 0},  {"pesch", {1.0f, 0.9f, 0.6f, 1.0f}, 1},
    {"egipth", {1.0f, 0.8f, 0.5f, 1.0f}, 5},  {"winter", {0.8f, 0.9f, 1.0f, 1.0f}, 3},
    {"water", {0.6f, 0.8f, 1.0f, 1.0f}, 2},   {"helowin", {0.7f, 0.6f, 0.9f, 1.0f}, 4},
    {"hell", {1.0f, 0.5f, 0.4f, 1.0f}, -1},
};

const Theme& ThemeOf(const std::string& name)
{
    for (const Theme& theme : kThemes) {
        if (name.rfind(theme.prefix, 0) == 0)
            return theme;
    }
    return kThemes[0];
}

void Tint(LevelWriter::Object& o, const Theme& theme)
{
    for (int i = 0; i < 4; ++i)
        o.record.colour[i] = theme.colour[i];
}

bool IsLarge(int index)
{
    return index == kLevelCount - 1;
}

float WidthOf(int index)
{
    return IsLarge(index) ? 40000.0f : 4000.0f + 1000.0f * static_cast<float>(index % 5);
}

// Hills along the whole width: level n gets n + 2 of them.
std::vector<Vector2> GroundPoints(float width, int n)
{
    std::vector<Vector2> ground = {Vector2(0, 100)};
    for (int i = 1; i <= n + 2; ++i)
        ground.push_back(Vector2(width * static_cast<float>(i) / static_cast<float>(n + 3), 100.0f + 80.0f * (i % 2)));
    ground.push_back(Vector2(width, 100));
    return ground;
}

void AddGround(LevelWriter& writer, float width, int n, const Theme& theme)
{
    const std::vector<Vector2> ground = GroundPoints(width, n);
    LevelWriter::Object spline = LevelWriter::Decoration("spline_ground.tga", 1, ground, 0);
    spline.record.collider_top = true;
    spline.record.grass = theme.surface >= 0;
    spline.record.surface = static_cast<int8_t>(std::max(theme.surface, 0));
    Tint(spline, theme);
    writer.Add(spline);
}

void AddScenery(LevelWriter& writer, float width, const Theme& theme)
{
    LevelWriter::Object band =
        LevelWriter::Decoration("band_edge.tga", 2, {Vector2(0, 260), Vector2(600, 300), Vector2(1200, 260)}, 1);
    band.record.tag = "[CDIN]";
    band.record.collider_top = true;
    Tint(band, theme);
    writer.Add(band);

    LevelWriter::Object box =
        LevelWriter::Decoration("stone_block_all_128.tga", 8, {Vector2(1500, 100), Vector2(1700, 300)}, 0);
    box.record.collider_top = box.record.collider_left = box.record.collider_right = true;
    Tint(box, theme);
    writer.Add(box);

    LevelWriter::Object sky = LevelWriter::Decoration("sky.tga", 5, {Vector2(0, 0), Vector2(width, 2000)}, -16);
    sky.record.parallax_factor = Vector2(0.5f, 0.2f);
    Tint(sky, theme);
    writer.Add(sky);

    LevelWriter::Object hidden = LevelWriter::Decoration("tree.tga", 0, {Vector2(900, 180)}, 2);
    hidden.record.tag = "[Inv][Down]";
    hidden.record.rotation = 5.0f;
    writer.Add(hidden);

    LevelWriter::Object ray = LevelWriter::Decoration("Ray1.tga", 4, {Vector2(300, 400)}, 3);
    ray.record.blend = 1;
    writer.Add(ray);
}

// Trees, hills and bushes every 300 units, on three z-levels.
void AddForest(LevelWriter& writer, float width, int count)
{
    static const char* const kPictures[] = {"tree.tga", "hill.tga", "bush.tga"};
    for (int i = 0; i < count; ++i) {
        const float x = 150.0f + std::fmod(300.0f * static_cast<float>(i), width - 300.0f);
        const float y = 260.0f + 40.0f * static_cast<float>(i % 4) + 600.0f * static_cast<float>(i % 3);
        writer.Add(LevelWriter::Decoration(kPictures[i % 3], 0, {Vector2(x, y)}, -2 + i % 5));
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
    const bool large = IsLarge(index);
    const float width = WidthOf(index);
    LevelWriter writer(Box2(Vector2(width, 2000.0f), Vector2(0.0f, 0.0f)));
    const Theme& theme = ThemeOf(name);
    AddGround(writer, width, index % 5, theme);
    AddScenery(writer, width, theme);
    AddForest(writer, width, large ? kLargeLevelObjects : 8 + index % 5);
    for (const PackSection& section : PackSections::All()) {
        if (section.level_objects)
            section.level_objects(name, writer);
    }
    if (name == kLoadLevel)
        AddForest(writer, width, kLoadLevelRecords - static_cast<int>(writer.Count()));
    return writer.Encode();
}

float LevelAssets::GroundHeight(const std::string& level, float x)
{
    const auto found = std::find(kLevelNames, kLevelNames + kLevelCount, level);
    const int index = found == kLevelNames + kLevelCount ? 0 : static_cast<int>(found - kLevelNames);
    const std::vector<Vector2> ground = GroundPoints(WidthOf(index), index % 5);
    for (size_t i = 1; i < ground.size(); ++i) {
        const Vector2 a = ground[i - 1], b = ground[i];
        if (x <= b.x)
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return ground.back().y;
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
