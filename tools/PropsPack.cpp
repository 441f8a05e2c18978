#include "PackSection.h"

#include <string>
#include <vector>

#include "objects/crushers/Koluchka.h"
#include "objects/crushers/Thorn.h"
#include "objects/props/BigKamen.h"
#include "objects/props/Cep.h"
#include "objects/props/Club.h"
#include "objects/props/DropLog.h"
#include "objects/props/DropingBridge.h"
#include "objects/props/MostBalka.h"
#include "objects/props/MostBalka2.h"
#include "objects/props/MovingBox.h"
#include "objects/props/MovingCircleStone.h"
#include "objects/props/ShipStone.h"
#include "objects/rides/DropPlatform.h"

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
// The boulders' pictures are this much wider than their circles on each side.
constexpr const char* kBoulderInset = "4";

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

}  // namespace

PackSection PackSections::Props()
{
    PackSection section;
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    section.registry = {
        {kBoulderKey, BigKamen::kClassName, {{"Ofs", kBoulderInset}}},
        {kShipStoneKey, ShipStone::kClassName, {{"Ofs", "2"}}},
        {kBoxKey, MovingBox::kClassName, {{"ExtIn", "2"}, {"Mass", "400"}}},
        {kLogKey, DropLog::kClassName, {{"ExtIn", "0"}, {"Mass", "600"}}},
        {kStoneKey, MovingCircleStone::kClassName, {}},
        {kBridgeKey, DropingBridge::kClassName, {}},
        {kPlatformKey, DropPlatform::kClassName, {}},
        {kThornKey, Thorn::kClassName, {}},
        {kPlankKey, MostBalka::kClassName, {}},
        {kPostKey, MostBalka2::kClassName, {}},
        {kChainKey, Cep::kClassName, {}},
        {kSpikedBallKey, Koluchka::kClassName, {}},
        {kClubKey, Club::kClassName, {}},
    };
    return section;
}
