#include "PackSection.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LevelAssets.h"

// The sample pack's rolling, pushed, breaking and swinging props: boulders,
// pushable boxes, the log and the stone, the breaking bridge and the
// dropping platform, spikes and planks, the chain, the spiked ball and the
// club.
namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

constexpr const char* kBoulderKey = "kamen_big.tga";
constexpr const char* kShipStoneKey = "ship_stone.tga";
constexpr const char* kBoxKey = "moving_box.tga";
constexpr const char* kLogKey = "log_post.tga";
constexpr const char* kStoneKey = "circle_stone.tga";
constexpr const char* kBridgeKey = "drop_bridge.tga";
constexpr const char* kPlatformKey = "drop_platform.tga";
constexpr const char* kThornKey = "thorn_spikes.tga";
constexpr const char* kPlankKey = "most_balka.tga";
constexpr const char* kPostKey = "most_post.tga";
// The chain draws its record's picture on every ball; the club's record
// picture sizes its head.
constexpr const char* kChainKey = "cep.tga";
constexpr const char* kChainBall = "kaluchka_heavy.tga";
constexpr const char* kSpikedBallKey = "kaluchka.tga";
constexpr const char* kClubKey = "club.tga";
constexpr const char* kClubHead = "club_head.tga";
// Landed by the containers' section: the breakable box.
constexpr const char* kBreakableKey = "box_destr.tga";
constexpr const char* kBreakablePicture = "box.tga";
constexpr float kBreakableHalf = 32.0f;
// Landed by the level world's section: the triggers by type.
constexpr const char* kTriggerPicture = "script_enabler.tga";
constexpr float kTriggerSize = 64.0f;

constexpr int kPropZ = 1;
// The top of the scenery's band past its peak, less a boulder's inset.
constexpr float kBandTop = 330.0f;
// The boulders' pictures are this much wider than their circles on each side.
constexpr const char* kBoulderInset = "4";
constexpr float kBoulderHalf = 64.0f;
constexpr float kShipStoneHalf = 48.0f;
constexpr float kBoxHalf = 48.0f;
constexpr float kLogHalfWidth = 24.0f;
constexpr float kStoneHalf = 32.0f;
constexpr float kThornHalfWidth = 64.0f;
constexpr float kPostHalfWidth = 16.0f;
constexpr float kBallHalf = 32.0f;
constexpr float kHeadHalf = 48.0f;
constexpr float kHeadSize = 96.0f;

const Manifest::PictureRow kPictures[] = {
    {kBoulderKey, 128, 128, Family::Prop, true, Look::Disc},
    {kShipStoneKey, 96, 96, Family::Fallback, true, Look::Disc},
    {kBoxKey, 96, 96, Family::Prop, true, Look::Box},
    {kLogKey, 48, 192, Family::Prop, true, Look::Box},
    {kStoneKey, 64, 64, Family::Prop, true, Look::Disc},
    {kBridgeKey, 256, 32, Family::Prop, true, Look::Box},
    // Each world's platform a little thicker or thinner, so no two paint alike.
    {kPlatformKey, 184, 32, Family::Prop, true, Look::Box},
    {"drop_platform_winter.tga", 184, 34, Family::Prop, true, Look::Box},
    {"drop_platform_lava.tga", 184, 30, Family::Prop, true, Look::Box},
    {kThornKey, 128, 32, Family::Fallback, true, Look::Box},
    {kPlankKey, 256, 24, Family::Prop, true, Look::Box},
    {kPostKey, 32, 96, Family::Prop, true, Look::Box},
    {"bervno_up.tga", 256, 24, Family::Prop, true, Look::Box},
    {"cep_chain.tga", 16, 32, Family::Prop, true, Look::Box},
    {kChainBall, 64, 64, Family::Fallback, true, Look::Disc},
    {kSpikedBallKey, 64, 64, Family::Fallback, true, Look::Disc},
    // Heavier links than the chain's.
    {"club_chain.tga", 20, 32, Family::Prop, true, Look::Box},
    {kClubHead, 96, 96, Family::Prop, true, Look::Disc},
};

template <typename T>
void Put(unsigned char* param, int index, T value)
{
    std::memcpy(param + 4 * index, &value, sizeof value);
}

LevelWriter::Object At(const char* key, const char* picture, std::vector<Vector2> points,
                       const std::string& name = "", int z = kPropZ)
{
    LevelWriter::Object o = LevelWriter::Placed(key, picture, std::move(points), z);
    o.record.tag = name;
    return o;
}

// A picture standing on the named level's ground with its middle at x.
LevelWriter::Object Standing(const std::string& level, const char* key, float x, float half, float lift = 0.0f,
                             const std::string& name = "", const char* picture = nullptr)
{
    return At(key, picture ? picture : key, {Vector2(x - half, LevelAssets::GroundHeight(level, x) + lift)}, name);
}

// A record whose points are given as the points of its picture at the
// offset from the picture's lower-left corner.
LevelWriter::Object Centred(const char* key, const char* picture, std::vector<Vector2> points, const Vector2& offset)
{
    for (Vector2& p : points)
        p -= offset;
    return At(key, picture, std::move(points));
}

// A trigger covering min..max: the second point is less the picture's size.
LevelWriter::Object Trigger(int type, const Vector2& min, const Vector2& max)
{
    return At(("script_enabler_" + std::to_string(type)).c_str(), kTriggerPicture,
              {min, max - Vector2(kTriggerSize, kTriggerSize)});
}

// A boulder resting on the scenery's band with its middle at x.
LevelWriter::Object BoulderOnBand(float x)
{
    return At(kBoulderKey, kBoulderKey, {Vector2(x - kBoulderHalf, kBandTop)});
}

// In view of the start: a chain over the hero swinging down from level,
// a club swinging from its pivot, and a boulder on the band that the camera
// follows as it rolls down and off the band's end to the stone block.
// Further on: the held ship stone on a downslope, the saved and the bonus
// boxes, the standing log, the stone, the bridge, the dropping platform,
// floor and ceiling spikes, both planks and the spiked ball.
void Pesch05(LevelWriter& writer)
{
    const std::string level = "pesch05.bin";
    writer.Add(Centred(kClubKey, kClubHead, {Vector2(440, 640), Vector2(560, 660)}, Vector2(kHeadHalf, kHeadSize)));
    writer.Add(Centred(kBreakableKey, kBreakablePicture, {Vector2(560, 442)}, Vector2(kBreakableHalf, kBreakableHalf)));
    LevelWriter::Object chain =
        Centred(kChainKey, kChainBall, {Vector2(860, 590), Vector2(1030, 590)}, Vector2(kBallHalf, kBallHalf));
    Put(chain.record.param1, 0, int32_t{2});
    writer.Add(chain);
    writer.Add(BoulderOnBand(1080.0f));
    writer.Add(Trigger(15, Vector2(1010, 320), Vector2(1150, 480)));
    writer.Add(Standing(level, kBreakableKey, 1360.0f, kBreakableHalf, 0.0f, "", kBreakablePicture));
    writer.Add(Trigger(16, Vector2(1420, 100), Vector2(1490, 320)));

    writer.Add(Standing(level, kShipStoneKey, 1950.0f, kShipStoneHalf, 4.0f, "[Camera]"));
    writer.Add(Standing(level, kBoxKey, 2650.0f, kBoxHalf, 4.0f, "[Save]"));
    writer.Add(Standing(level, kBoxKey, 2800.0f, kBoxHalf, 4.0f, "Bonus"));
    writer.Add(Standing(level, kLogKey, 3050.0f, kLogHalfWidth));
    writer.Add(Standing(level, kStoneKey, 3300.0f, kStoneHalf, 2.0f));
    writer.Add(At(kBridgeKey, kBridgeKey, {Vector2(3450, 300)}));
    writer.Add(At(kPlatformKey, kPlatformKey, {Vector2(3800, 320)}));
    writer.Add(Standing(level, kThornKey, 4064.0f, kThornHalfWidth));
    LevelWriter::Object ceiling = At(kThornKey, kThornKey, {Vector2(4000, 430)});
    ceiling.record.rotation = 180.0f;
    writer.Add(ceiling);
    writer.Add(At(kPlankKey, kPlankKey, {Vector2(4300, 280)}));
    writer.Add(Standing(level, kPostKey, 4716.0f, kPostHalfWidth, -3.0f));
    writer.Add(At(kSpikedBallKey, kSpikedBallKey, {Vector2(5000, 150)}));
}

// A boulder on the band in view of the start, and a dropping platform
// over the band.
void Egipth05(LevelWriter& writer)
{
    writer.Add(BoulderOnBand(950.0f));
    writer.Add(At(kPlatformKey, kPlatformKey, {Vector2(330, 430)}));
}

// A dropping platform over the band in view of the start.
void Winter07(LevelWriter& writer)
{
    writer.Add(At(kPlatformKey, kPlatformKey, {Vector2(450, 400)}));
}

}  // namespace

PackSection PackSections::Props()
{
    PackSection section;
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    section.registry = {
        {kBoulderKey, "BigKamen", {{"Ofs", kBoulderInset}}},
        {kShipStoneKey, "ShipStone", {{"Ofs", "2"}}},
        {kBoxKey, "MovingBox", {{"ExtIn", "2"}, {"Mass", "400"}}},
        {kLogKey, "DropLog", {{"ExtIn", "0"}, {"Mass", "600"}}},
        {kStoneKey, "MovingCircleStone", {}},
        {kBridgeKey, "DropingBridge", {}},
        {kPlatformKey, "DropPlatform", {}},
        {kThornKey, "Thorn", {}},
        {kPlankKey, "MostBalka", {}},
        {kPostKey, "MostBalka2", {}},
        {kChainKey, "Cep", {}},
        {kSpikedBallKey, "Koluchka", {}},
        {kClubKey, "Club", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "pesch05.bin")
            Pesch05(writer);
        else if (level == "egipth05.bin")
            Egipth05(writer);
        else if (level == "winter07.bin")
            Winter07(writer);
    };
    return section;
}
