#include "PackSection.h"

#include <string>

// The sample pack's ground strips, rails and grass.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// The edge grass of the ten surface types, the ground strips and rails, the
// tufts, palms and seaweed.
const Manifest::PictureRow kPictures[] = {
    {"forest_block_up_v.png", 128, 32, Family::Prop, true, Look::Box},
    {"forest_block_up_l.tga", 16, 32, Family::Prop, true, Look::Box},
    {"forest_block_up_r.tga", 16, 32, Family::Prop, true, Look::Box},
    {"pesch_block_up.png", 128, 32, Family::Prop, true, Look::Box},
    {"pesch_block_up_L.tga", 16, 32, Family::Prop, true, Look::Box},
    {"pesch_block_up_R.tga", 16, 32, Family::Prop, true, Look::Box},
    {"atlantis_block_up_2.png", 128, 32, Family::Prop, true, Look::Box},
    {"winter_block_up.png", 128, 32, Family::Plain, true, Look::Box},
    {"helowin_block_up1.png", 128, 32, Family::Enemy, true, Look::Box},
    {"pust_block_up.tga", 128, 32, Family::Prop, true, Look::Box},
    {"shadow2.tga", 64, 32, Family::Plain, true, Look::Fill},
    {"ground_strip.tga", 32, 32, Family::Prop, true, Look::Box},
    {"ground_strip_block.tga", 128, 64, Family::Prop, false, Look::Box},
    {"ground_strip_up.tga", 128, 32, Family::Prop, true, Look::Box},
    {"relsa.tga", 32, 16, Family::Prop, true, Look::Box},
    {"water_relsa.tga", 32, 16, Family::Prop, true, Look::Box},
    {"relsa_block.tga", 64, 16, Family::Prop, true, Look::Box},
    {"grass_tuft.tga", 64, 32, Family::Prop, true, Look::Disc},
    {"palm_stem_00.tga", 64, 256, Family::Prop, true, Look::Box},
    {"palm_stem_01.tga", 64, 256, Family::Prop, true, Look::Box},
    {"palm_stem_02.tga", 64, 256, Family::Prop, true, Look::Box},
    {"palm_list01.tga", 64, 128, Family::Prop, true, Look::Disc},
    {"seaweed.tga", 32, 64, Family::Prop, true, Look::Box},
};

LevelWriter::Object Placed(const std::string& key, std::vector<Vector2> points, int z, bool built)
{
    LevelWriter::Object o;
    o.key = key;
    o.plain_decoration = !built;
    o.record.picture = key;
    o.record.points = std::move(points);
    o.record.z_level = z;
    return o;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// A floating platform rimmed with the grass of the world's surface type.
void AddRimmedPlatform(const std::string& level, LevelWriter& writer)
{
    static const struct {
        const char* world;
        int surface;
    } kSurfaces[] = {{"forest", 0}, {"pesch", 1}, {"water", 2}, {"winter", 3}, {"helowin", 4}, {"egipth", 5}};
    for (const auto& s : kSurfaces) {
        if (!StartsWith(level, s.world))
            continue;
        LevelWriter::Object box = Placed("stone_block_all_128.tga", {Vector2(2000, 420), Vector2(2400, 440)}, 0, false);
        box.record.kind = 8;
        box.record.grass = true;
        box.record.surface = static_cast<int8_t>(s.surface);
        box.record.collider_top = true;
        writer.Add(box);
    }
}

void AddForest(const std::string& level, LevelWriter& writer)
{
    if (!StartsWith(level, "forest"))
        return;
    for (float x : {600.0f, 680.0f, 760.0f})
        writer.Add(Placed("grass_tuft.tga", {Vector2(x, 200)}, 1, true));
    if (level == "forest02.bin")
        writer.Add(Placed("ground_strip.tga", {Vector2(2700, 500), Vector2(3000, 560), Vector2(3300, 500)}, 4, true));
    if (level == "forest03.bin")
        writer.Add(Placed("relsa.tga", {Vector2(2600, 700), Vector2(3000, 760), Vector2(3400, 700)}, 4, true));
}

void AddShore(const std::string& level, LevelWriter& writer)
{
    if (StartsWith(level, "pesch")) {
        writer.Add(Placed("palm_stem_00.tga", {Vector2(700, 140)}, -1, true));
        writer.Add(Placed("palm_stem_00.tga", {Vector2(1000, 140)}, 1, true));
    }
    if (StartsWith(level, "water")) {
        writer.Add(Placed("seaweed.tga", {Vector2(900, 120)}, 1, true));
        writer.Add(Placed("seaweed.tga", {Vector2(960, 120), Vector2(980, 300)}, 1, true));
        // Triton's arena keeps its pool clear.
        if (level != "water10.bin")
            writer.Add(Placed("water_relsa.tga", {Vector2(2600, 700), Vector2(3400, 700)}, 4, true));
    }
}

}  // namespace

PackSection PackSections::Ground()
{
    PackSection section;
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    section.registry = {
        {"ground_strip.tga",
         "PatchedBlock",
         {{"Block", "ground_strip_block.tga"}, {"UpSprite", "ground_strip_up.tga"}, {"Shadow", "1"}, {"EnableCD", "1"}}},
        {"relsa.tga", "Relsa", {{"Block", "relsa_block.tga"}, {"UpSprite", ""}, {"Shadow", "0"}, {"EnableCD", "0"}}},
        {"water_relsa.tga", "WaterRelsa", {{"Block", "relsa_block.tga"}, {"UpSprite", ""}}},
        {"grass_tuft.tga", "Grass", {}},
        {"palm_stem_00.tga", "Palm", {}},
        {"seaweed.tga", "Seaweed", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        AddRimmedPlatform(level, writer);
        AddForest(level, writer);
        AddShore(level, writer);
    };
    return section;
}
