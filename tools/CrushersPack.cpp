#include "PackSection.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// The registry keys of the crushers and timed hazards.
constexpr const char* kPressKey = "press1.tga";
constexpr const char* kDropBlockKey = "drop_block1.tga";
constexpr const char* kUpDownKey = "moving_block_ud.tga";
constexpr const char* kLeftRightKey = "moving_block_lr.tga";
constexpr const char* kButtonKey = "ButtonOff.tga";
constexpr const char* kDoorKey = "door1.tga";
constexpr const char* kTrapKey = "trap_down.tga";
constexpr const char* kStoneBlockKey = "kirpich.tga";
// Also the picture the icicle's outline cuts.
constexpr const char* kIcicleKey = "sasul1.tga";
constexpr const char* kLavaStoneKey = "lava_stone.tga";

// The nine frame pictures of each tiled block: one 64-unit tile each.
const char* const kFramePictures[] = {
    "press1_u.tga",           "press1_d.tga",           "press1_ul.tga",          "press1_ur.tga",
    "press1_l.tga",           "press1_r.tga",           "press1_dl.tga",          "press1_dr.tga",
    "press1_c.tga",           "drop_block1_u.tga",      "drop_block1_d.tga",      "drop_block1_ul.tga",
    "drop_block1_ur.tga",     "drop_block1_l.tga",      "drop_block1_r.tga",      "drop_block1_dl.tga",
    "drop_block1_dr.tga",     "drop_block1_c.tga",      "pe_moving_block_u.tga",  "pe_moving_block_d.tga",
    "pe_moving_block_ul.tga", "pe_moving_block_ur.tga", "pe_moving_block_l.tga",  "pe_moving_block_r.tga",
    "pe_moving_block_dl.tga", "pe_moving_block_dr.tga", "pe_moving_block_c.tga",  "pir_moving_block_u.tga",
    "pir_moving_block_d.tga", "pir_moving_block_ul.tga", "pir_moving_block_ur.tga", "pir_moving_block_l.tga",
    "pir_moving_block_r.tga", "pir_moving_block_dl.tga", "pir_moving_block_dr.tga", "pir_moving_block_c.tga",
};
constexpr int kTile = 64;

template <typename T>
void Put(unsigned char* param, int index, T value)
{
    std::memcpy(param + 4 * index, &value, sizeof value);
}

// A tiled block over the corners of its lower-left and upper-right tiles,
// with its two float parameters (a travel and a wait, or a speed).
LevelWriter::Object Tiled(const char* key, const char* picture, const Vector2& at, int columns, int rows,
                          float first, float second)
{
    const Vector2 last = at + Vector2(static_cast<float>(kTile * (columns - 1)), static_cast<float>(kTile * (rows - 1)));
    LevelWriter::Object o = LevelWriter::Placed(key, picture, {at, last});
    Put(o.record.param2, 0, first);
    Put(o.record.param2, 1, second);
    return o;
}

LevelWriter::Object One(const char* key, const Vector2& at, int z = 0)
{
    return LevelWriter::Placed(key, key, {at}, z);
}

// Presses by the hero's start, one striking down and one up out of the
// ground, up-down and left-right blocks over the scenery's stone, and
// further on a falling block that waits for the hero, a button before its
// door, a door that shuts behind the hero, a spike trap and a stone block.
void Egipth07(LevelWriter& writer)
{
    writer.Add(Tiled(kUpDownKey, "pir_moving_block_c.tga", Vector2(1480, 330), 2, 1, 100.0f, 100.0f));
    writer.Add(Tiled(kLeftRightKey, "pir_moving_block_c.tga", Vector2(1720, 480), 2, 1, 100.0f, 100.0f));
    writer.Add(Tiled(kPressKey, "press1_c.tga", Vector2(2100, 125), 2, 3, 0.0f, 1.0f));
    writer.Add(Tiled(kPressKey, "press1_c.tga", Vector2(2300, 115), 2, 2, -120.0f, 1.0f));
    LevelWriter::Object drop = Tiled(kDropBlockKey, "drop_block1_c.tga", Vector2(2600, 420), 2, 1, 0.0f, 0.0f);
    drop.record.tag2 = "SC";
    Put(drop.record.param1, 1, int32_t{150});
    writer.Add(drop);
    writer.Add(One(kButtonKey, Vector2(2850, 118)));
    writer.Add(One(kDoorKey, Vector2(3000, 125), 2));
    LevelWriter::Object shut = One(kDoorKey, Vector2(3400, 150), 2);
    shut.record.tag = "[Close]";
    writer.Add(shut);
    writer.Add(One(kTrapKey, Vector2(3700, 170)));
    writer.Add(One(kStoneBlockKey, Vector2(4000, 140)));
}

// Icicles over the band in view of the start and over the path past it,
// and an up-down block further on.
void Winter07(LevelWriter& writer)
{
    writer.Add(One(kIcicleKey, Vector2(800, 440)));
    for (float x : {1350.0f, 1900.0f, 2300.0f})
        writer.Add(One(kIcicleKey, Vector2(x, 560)));
    writer.Add(Tiled(kUpDownKey, "pe_moving_block_c.tga", Vector2(2700, 300), 2, 1, 100.0f, 100.0f));
}

// Lava stones over the lava pit in view of the start: one between points
// of equal height, one between unequal points with its own height and rest.
void Hell02(LevelWriter& writer)
{
    writer.Add(LevelWriter::Placed(kLavaStoneKey, kLavaStoneKey, {Vector2(500, 130), Vector2(900, 130)}, 1));
    LevelWriter::Object second =
        LevelWriter::Placed(kLavaStoneKey, kLavaStoneKey, {Vector2(1000, 130), Vector2(1300, 170)}, 1);
    Put(second.record.param2, 0, 250.0f);
    Put(second.record.param2, 1, 1.5f);
    writer.Add(second);
}

std::vector<Manifest::PictureRow> Pictures()
{
    std::vector<Manifest::PictureRow> rows;
    for (const char* name : kFramePictures)
        rows.push_back({name, kTile, kTile, Family::Prop, false, Look::Box});
    const std::vector<Manifest::PictureRow> others = {
        {"ButtonOn.tga", 128, 32, Family::Ui, true, Look::Box},
        {"ButtonOff.tga", 128, 32, Family::Prop, true, Look::Box},
        {kDoorKey, 64, 256, Family::Prop, false, Look::Box},
        {"trap_down.tga", 128, 32, Family::Prop, true, Look::Box},
        {"trap_up.tga", 128, 32, Family::Prop, true, Look::Box},
        {kStoneBlockKey, 128, 128, Family::Prop, true, Look::Box},
        {kIcicleKey, 48, 128, Family::Prop, true, Look::Box},
        {kLavaStoneKey, 64, 64, Family::Fallback, true, Look::Disc},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}

}  // namespace

// The sample pack's presses, falling and moving blocks, button and doors,
// spike trap, stone block, icicles and lava stones.
PackSection PackSections::Crushers()
{
    PackSection section;
    section.pictures = Pictures();
    section.registry = {
        {kPressKey, "Press", {}},         {kDropBlockKey, "DropBlock", {}}, {kUpDownKey, "UDBlock", {}},
        {kLeftRightKey, "LRBlock", {}},   {kButtonKey, "ButtonObject", {}}, {kDoorKey, "Door", {}},
        {kTrapKey, "Trap", {}},           {kStoneBlockKey, "Kirpich", {}},  {kIcicleKey, "Sasul", {}},
        {kLavaStoneKey, "LavaStone", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "egipth07.bin")
            Egipth07(writer);
        else if (level == "winter07.bin")
            Winter07(writer);
        else if (level == "hell02.bin")
            Hell02(writer);
    };
    return section;
}
