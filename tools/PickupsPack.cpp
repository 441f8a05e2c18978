#include "PackSection.h"

#include <string>

#include "hero/pickups/Monetka.h"
#include "objects/level/PakoSoon.h"
#include "objects/tutorial/Arrow.h"
#include "objects/tutorial/HelpPoint.h"

// The sample pack's coins, pick-up pictures, the family waiting at every
// level's end and the tutorial props.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Record pictures: the coins, the reunion and the help point draw their
// animations instead, so only their boxes count.
constexpr const char* kSmallCoin = "monetka2.tga";
constexpr const char* kBigCoin = "monetka3.tga";
constexpr const char* kSon = "pako_soon.tga";
constexpr const char* kDaughter = "pako_soon_girl.tga";
constexpr const char* kWife = "pako_soon_pakowomen.tga";
constexpr const char* kHelp = "help_point.tga";
constexpr const char* kArrow = "arrow.tga";

}  // namespace

PackSection PackSections::PickupsAndLevelEnd()
{
    PackSection section;
    section.pictures = {
        {kSmallCoin, 64, 64, Family::Prop, true, Look::Clear},
        {kBigCoin, 64, 64, Family::Prop, true, Look::Clear},
        {kSon, 128, 128, Family::Hero, true, Look::Clear},
        {kDaughter, 128, 128, Family::Hero, true, Look::Clear},
        {kWife, 128, 128, Family::Hero, true, Look::Clear},
        {kHelp, 64, 64, Family::Ui, true, Look::Clear},
        {kArrow, 128, 64, Family::Ui, true, Look::Box},
        {"help_panel.tga", 256, 128, Family::Ui, true, Look::Box},
        {"bonus_back.png", 128, 128, Family::Plain, true, Look::Disc},
        {"boty_glow.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"imm_glow.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"little_bomb.tga", 64, 64, Family::Prop, true, Look::Disc},
        // The pictures the heart and the life break into.
        {"heart0001.tga", 64, 64, Family::Prop, true, Look::Disc},
        {"life0001.tga", 64, 64, Family::Prop, true, Look::Disc},
    };
    section.registry = {
        {kSmallCoin, Monetka::kClassName, {{"Type", "2"}}},
        {kBigCoin, Monetka::kClassName, {{"Type", "3"}}},
        {kSon, PakoSoon::kClassName, {}},
        {kDaughter, PakoSoon::kClassName, {}},
        {kWife, PakoSoon::kClassName, {}},
        {kHelp, HelpPoint::kClassName, {}},
        {kArrow, Arrow::kClassName, {}},
    };
    return section;
}
