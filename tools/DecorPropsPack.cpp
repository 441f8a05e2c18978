#include "PackSection.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LevelAssets.h"

// The sample pack's small decoration props: bending grass, the shimmering
// backdrop, full-screen and animated backs, the flower, the swaying plant,
// the destructible stone, soft rings and lianas.
namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;

constexpr const char* kLevel = "helowin02.bin";
// Tufts: the picture's height runs along the blades.
constexpr const char* kTuftKey = "bend_grass.tga";
constexpr const char* kHangingTuftKey = "bend_grass_down.tga";
constexpr const char* kWideTuftKey = "bend_grass2.tga";
constexpr const char* kShimmerKey = "shimmer_cloud.tga";
constexpr const char* kBackKey = "helowin_back1.tga";
constexpr const char* kLaterBackKey = "helowin_back2.tga";
// Its animation, "hell_fire_0001.anm", is preloaded.
constexpr const char* kFireKey = "hell_fire_0001.tga";
constexpr const char* kFlowerKey = "flower01.tga";
constexpr const char* kPlantKey = "sway_bush.tga";
constexpr const char* kPlantOutline = "sway_bush.ai";
constexpr const char* kStoneKey = "stone_block_all_128.tga";
// The containers' bomb barrel on the band just past the view beside the
// stone, whose blast reaches the stone.
constexpr const char* kBombBarrelKey = "barrel_bomb.tga";
// Its foot just over the top of the band.
const Vector2 kBombBarrelAt(1090.0f, 314.0f);
constexpr const char* kRingKey = "bacila_bubble.tga";
// Invisible; its box, scaled about its centre, stops the rings.
constexpr const char* kColliderKey = "collider.tga";
constexpr float kColliderSide = 64.0f;
constexpr const char* kLeafKey = "liana_leaf.tga";
constexpr const char* kSpanLeafKey = "liana_leaf_hor.tga";
constexpr const char* kRopeKey = "rope_hor.tga";

constexpr int kPlantSide = 128;
constexpr int kPlantColumns = 4;

const Manifest::PictureRow kPictures[] = {
    {kTuftKey, 32, 64, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kHangingTuftKey, 32, 48, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kWideTuftKey, 96, 64, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kShimmerKey, 256, 128, Family::Plain, true, Look::Disc},
    {kBackKey, 512, 256, Family::Plain, false, Look::Box},
    {kLaterBackKey, 512, 256, Family::Plain, false, Look::Box},
    {kFireKey, 128, 128, Family::Prop, true, Look::Disc},
    {kFlowerKey, 64, 64, Family::Prop, true, Look::Disc},
    {kPlantKey, kPlantSide, kPlantSide, Family::Prop, true, Look::Disc},
    {kRingKey, 128, 128, Family::Prop, true, Look::Disc},
    {kLeafKey, 32, 40, Family::Prop, true, Look::Disc, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kSpanLeafKey, 60, 32, Family::Prop, true, Look::Disc, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kRopeKey, 32, 16, Family::Prop, true, Look::Box},
    // The iris of the level's screen changes.
    {"screen_mask.tga", 128, 128, Family::Ui, true, Look::Disc},
};

// The plant's outline: upright columns that sway about the middle of their
// foot, together covering the picture. Points are picture pixels, y up;
// each strip starts at its pivot and repeats it before its close line.
std::string PlantOutline()
{
    std::string text = std::string("%!PS-Adobe sample outline\r%%Title: ") + kPlantOutline + "\r%%Note:\r";
    const int w = kPlantSide / kPlantColumns;
    for (int c = 0; c < kPlantColumns; ++c) {
        const int left = c * w, right = left + w, foot = left + w / 2;
        const int corners[][2] = {{foot, 0}, {right, 0}, {right, kPlantSide}, {left, kPlantSide}, {left, 0}, {foot, 0}};
        for (const auto& p : corners)
            text += std::to_string(p[0]) + " " + std::to_string(p[1]) + "\r";
        text += "N\r";
    }
    return text + "%%EOF\r";
}

bool WriteFiles(const PackSection::Writer& write, std::string& error)
{
    const std::string text = PlantOutline();
    if (write(kPlantOutline, std::vector<unsigned char>(text.begin(), text.end())))
        return true;
    error = std::string("cannot write ") + kPlantOutline;
    return false;
}

template <typename T>
void Put(unsigned char* param, int index, T value)
{
    std::memcpy(param + 4 * index, &value, sizeof value);
}

LevelWriter::Object At(const char* key, std::vector<Vector2> points, int z, const std::string& tag = "")
{
    LevelWriter::Object o = LevelWriter::Placed(key, key, std::move(points), z);
    o.record.tag = tag;
    return o;
}

// A picture whose lower-left corner stands on the ground at x, sunk a little.
LevelWriter::Object OnGround(const char* key, float x, int z, float sink = 4.0f)
{
    return At(key, {Vector2(x, LevelAssets::GroundHeight(kLevel, x) - sink)}, z);
}

// Everything in the first view: the later back replaces the first as the
// sky, with a shimmering cloud in it; fire glows at the bottom of the view;
// the flower beside the hero, tufts in front of him and one hanging under
// the band, the swaying bush; lianas hanging from the band and from the top
// of the view, one spanned above the band; three rings that drop onto the
// band and roll down against the stone, which stands on an invisible
// collider, with a bomb barrel beside it just past the view; and a rope that
// only tablets keep.
void Helowin02(LevelWriter& writer)
{
    writer.Add(At(kBackKey, {Vector2(0, 0)}, -16));
    writer.Add(At(kLaterBackKey, {Vector2(0, 0)}, -16, "[RemBacks]"));
    writer.Add(At(kShimmerKey, {Vector2(700, 400)}, -13));
    writer.Add(At(kFireKey, {Vector2(820, 140)}, 2, "[Down]"));
    writer.Add(OnGround(kFlowerKey, 150.0f, 2));
    for (float x : {300.0f, 332.0f, 364.0f})
        writer.Add(OnGround(kTuftKey, x, 2));
    writer.Add(OnGround(kWideTuftKey, 420.0f, 2));
    LevelWriter::Object hanging = At(kHangingTuftKey, {Vector2(560, 230)}, 2);
    hanging.record.flip_y = true;
    writer.Add(hanging);
    LevelWriter::Object bush = OnGround(kPlantKey, 620.0f, -1, 8.0f);
    // The whole picture under its swaying strips, which sway a few units.
    Put(bush.record.param1, 0, int32_t{1});
    Put(bush.record.param2, 0, 3.0f);
    writer.Add(bush);
    writer.Add(At(kLeafKey, {Vector2(470, 262), Vector2(470, 140)}, 2));
    writer.Add(At(kLeafKey, {Vector2(780, 600), Vector2(780, 440)}, 2));
    writer.Add(At(kSpanLeafKey, {Vector2(40, 470), Vector2(330, 440), Vector2(640, 470)}, 2));
    writer.Add(At(kRopeKey, {Vector2(700, 520), Vector2(1000, 520)}, 2));
    const Vector2 stone(940, 300);
    writer.Add(At(kStoneKey, {stone}, 0));
    LevelWriter::Object stop = At(kColliderKey, {stone + Vector2(kColliderSide, kColliderSide) * 0.5f}, 0);
    stop.record.scale = 2.0f;
    writer.Add(stop);
    writer.Add(At(kBombBarrelKey, {kBombBarrelAt}, 1));
    for (const Vector2& at : {Vector2(640, 360), Vector2(790, 360), Vector2(715, 500)})
        writer.Add(At(kRingKey, {at}, 1));
}

}  // namespace

PackSection PackSections::DecorProps()
{
    PackSection section;
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    section.registry = {
        {kTuftKey, "BendGrass", {}},
        {kHangingTuftKey, "BendGrass", {{"Down", "1"}}},
        {kWideTuftKey, "BendGrass2", {}},
        {kShimmerKey, "BackAniObject", {}},
        {kBackKey, "Back", {}},
        {kLaterBackKey, "Back", {}},
        {kFireKey, "AniBack", {}},
        {kFlowerKey, "Flower", {{"AniName", "fl01.anm"}}},
        {kPlantKey, "DynamicDecorObject", {}},
        {kStoneKey, "DestructObject", {{"AIFile", "stone_block_all_128.ai"}, {"XDiv", "3"}, {"YDiv", "3"}}},
        {kRingKey, "Bacila", {}},
        {kLeafKey, "Liana", {}},
        {kSpanLeafKey, "LianaHor", {}},
        {kRopeKey, "RopeHor", {}},
    };
    section.files = WriteFiles;
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == kLevel)
            Helowin02(writer);
    };
    return section;
}
