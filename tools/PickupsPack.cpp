#include "PackSection.h"

#include <string>
#include <vector>

#include "LevelAssets.h"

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

// The member stands this far before the right end of the level: the
// camera, held inside the level, can then centre the widest screen on the
// pair, so that the reunion zooms in on them and the closing dialog's
// bubbles stay on the screen.
constexpr float kEndMargin = 650.0f;
// Coins along the way of the levels run through by holding right, at the
// height of the running hero's body, from past the start to before the
// family member.
constexpr float kWayCoinsStart = 600.0f;
constexpr float kWayCoinsStep = 200.0f;
constexpr float kWayCoinsLift = 30.0f;
constexpr float kWayCoinsEndGap = 250.0f;
constexpr int kPropZ = 1;
constexpr int kCoinZ = 2;
constexpr int kHelpZ = 3;

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The son waits in the forest and on the shore, the daughter in the
// desert and the snow, the wife everywhere else.
const char* MemberKey(const std::string& level)
{
    if (StartsWith(level, "forest") || StartsWith(level, "pesch"))
        return kSon;
    if (StartsWith(level, "egipth") || StartsWith(level, "winter"))
        return kDaughter;
    return kWife;
}

// Boss levels end with the boss's fall, not with a reunion.
bool EndsWithReunion(const std::string& level)
{
    return level.find("10.bin") == std::string::npos;
}

void AddReunion(const std::string& level, LevelWriter& writer)
{
    const float x = writer.Bounds().max.x - kEndMargin;
    const char* key = MemberKey(level);
    writer.Add(LevelWriter::Placed(key, key, {Vector2(x, LevelAssets::GroundHeight(level, x))}, kPropZ));
}

// Every fifth coin of the row is a big one.
void AddWayCoins(const std::string& level, LevelWriter& writer)
{
    const float end = writer.Bounds().max.x - kEndMargin - kWayCoinsEndGap;
    int n = 0;
    for (float x = kWayCoinsStart; x <= end; x += kWayCoinsStep, ++n) {
        const char* key = n % 5 == 4 ? kBigCoin : kSmallCoin;
        writer.Add(LevelWriter::Placed(key, key, {Vector2(x, LevelAssets::GroundHeight(level, x) + kWayCoinsLift)}, kCoinZ));
    }
}

LevelWriter::Object Help(const std::string& hint, const Vector2& at)
{
    LevelWriter::Object o = LevelWriter::Placed(kHelp, kHelp, {at}, kHelpZ);
    o.record.tag = hint;
    return o;
}

// An arrow shown while the hero is between the first two points, drawn at
// the third, turned by the rotation.
LevelWriter::Object TutorialArrow(const Vector2& min, const Vector2& max, const Vector2& at, float rotation)
{
    LevelWriter::Object o = LevelWriter::Placed(kArrow, kArrow, {min, max, at});
    o.record.rotation = rotation;
    return o;
}

// Two rows of coins over the start, big below and small above, and the
// hint about the level's end before the son.
void Pesch04(LevelWriter& writer)
{
    for (int i = 0; i < 6; ++i) {
        writer.Add(LevelWriter::Placed(kBigCoin, kBigCoin, {Vector2(450.0f + 80.0f * i, 380.0f)}, kCoinZ));
        writer.Add(LevelWriter::Placed(kSmallCoin, kSmallCoin, {Vector2(490.0f + 80.0f * i, 480.0f)}, kCoinZ));
    }
    writer.Add(Help("HELP_SOON", Vector2(writer.Bounds().max.x - 700.0f, 200.0f)));
}

// The controls hint at the start, an arrow to the right while the hero
// stands at the start and one up where a jump finds the secret.
void Forest01(LevelWriter& writer)
{
    writer.Add(Help("HELP_CONTROL", Vector2(300.0f, 190.0f)));
    writer.Add(TutorialArrow(Vector2(0.0f, 100.0f), Vector2(900.0f, 700.0f), Vector2(430.0f, 330.0f), 0.0f));
    writer.Add(TutorialArrow(Vector2(1150.0f, 100.0f), Vector2(1500.0f, 700.0f), Vector2(1340.0f, 360.0f), 90.0f));
}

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
        {kSmallCoin, "Monetka", {{"Type", "2"}}},
        {kBigCoin, "Monetka", {{"Type", "3"}}},
        {kSon, "PakoSoon", {}},
        {kDaughter, "PakoSoon", {}},
        {kWife, "PakoSoon", {}},
        {kHelp, "HelpPoint", {}},
        {kArrow, "Arrow", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (EndsWithReunion(level))
            AddReunion(level, writer);
        if (LevelAssets::IsRunThrough(level))
            AddWayCoins(level, writer);
        if (level == "pesch04.bin")
            Pesch04(writer);
        else if (level == "forest01.bin")
            Forest01(writer);
    };
    return section;
}
