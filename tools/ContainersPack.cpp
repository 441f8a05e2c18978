#include "PackSection.h"

#include <string>
#include <vector>

#include "LevelAssets.h"

// The sample pack's containers: the bonus boxes, the bomb and fountain
// boxes, the coin sack with its web, the barrels and the lantern's chain.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

constexpr const char* kBox = "box.tga";
constexpr const char* kSack = "meshok_0001.tga";
constexpr const char* kBarrel = "barrel.tga";
// The bomb barrel's key names its picture and holds "bomb", so that it
// carries nothing.
constexpr const char* kBombBarrel = "barrel_bomb.tga";
constexpr const char* kLantern = "lantern.tgi";
constexpr const char* kLamp = "lamp.tga";

// The keys of the boxes, by kind.
constexpr const char* kHeartsKey = "box_heart.tga";
constexpr const char* kLifeKey = "box_lifes.tga";
constexpr const char* kMagnitKey = "box_magnit.tga";
constexpr const char* kCoinKey = "box_money.tga";
constexpr const char* kFiveCoinsKey = "box.tgi";
constexpr const char* kTenCoinsKey = "box_life.tgi";
constexpr const char* kBombsKey = "box_bombs.tga";
constexpr const char* kFlyKey = "box_fly.tga";
constexpr const char* kPonchikKey = "box_ponchik.tga";
constexpr const char* kBotyKey = "box_boty.tga";
constexpr const char* kUndeadKey = "box_imm.tga";
constexpr const char* kDestrKey = "box_destr.tga";
constexpr const char* kBombKey = "box_bomb_fuse.tga";
constexpr const char* kFontanKey = "box_fontan.tga";

constexpr int kBoxZ = 2;
constexpr int kBarrelZ = 1;
constexpr int kSackZ = 3;
// A box's lower edge this far over the ground: the hero's head meets it
// with a jump.
constexpr float kHeadHeight = 175.0f;
constexpr float kBoxStep = 80.0f;
constexpr float kBarrelStep = 90.0f;
constexpr float kBarrelLift = 30.0f;

LevelWriter::Object OnGround(const char* key, const char* picture, float x, float lift, int z)
{
    return LevelWriter::Placed(key, picture, {Vector2(x, LevelAssets::GroundHeight("pesch03.bin", x) + lift)}, z);
}

LevelWriter::Object Box(const char* key, float x)
{
    return OnGround(key, kBox, x, kHeadHeight, kBoxZ);
}

// The ground's curve runs up to some 20 units over the straight line
// between its points: barrels start above it and settle on it.
LevelWriter::Object NamedBarrel(const char* key, const char* name, float x)
{
    LevelWriter::Object o = OnGround(key, key, x, kBarrelLift, kBarrelZ);
    o.record.tag = name;
    return o;
}

// Around the hero's start: four barrels, the sack hanging from under the
// floating platform within a jump's reach, then a row of the pick-up boxes and the breakable box at head height; further
// on two bomb boxes side by side, the fountain box on its own, two bomb
// barrels 100 units apart and a lantern.
void Pesch03(LevelWriter& writer)
{
    const char* const names[] = {"", "PH", "HH", "[Camera]"};
    float x = 1960.0f;
    for (const char* name : names) {
        writer.Add(NamedBarrel(kBarrel, name, x));
        x += kBarrelStep;
    }
    writer.Add(LevelWriter::Placed(kSack, kSack, {Vector2(2308.0f, 386.0f), Vector2(2308.0f, 336.0f)}, kSackZ));
    const char* const row[] = {kFiveCoinsKey, kHeartsKey, kLifeKey,  kMagnitKey, kFlyKey,      kBotyKey,
                               kPonchikKey,   kUndeadKey, kBombsKey, kDestrKey,  kTenCoinsKey, kCoinKey};
    x = 2580.0f;
    for (const char* key : row) {
        writer.Add(Box(key, x));
        x += kBoxStep;
    }
    writer.Add(Box(kBombKey, 3620.0f));
    writer.Add(Box(kBombKey, 3684.0f));
    writer.Add(Box(kFontanKey, 4250.0f));
    writer.Add(NamedBarrel(kBombBarrel, "", 4800.0f));
    writer.Add(NamedBarrel(kBombBarrel, "", 4900.0f));
    writer.Add(LevelWriter::Placed(kLantern, kLamp, {Vector2(5100.0f, 400.0f)}, kBarrelZ));
}

}  // namespace

PackSection PackSections::Containers()
{
    PackSection section;
    section.pictures = {
        {kBox, 64, 64, Family::Prop, true, Look::Box},
        {"box_none.tga", 64, 64, Family::Prop, true, Look::Box},
        {"web_part.tga", 8, 64, Family::Plain, true, Look::Fill},
        {kSack, 64, 64, Family::Prop, true, Look::Disc},
        {"meshok_0003.tga", 64, 64, Family::Prop, true, Look::Disc},
        {kBarrel, 64, 80, Family::Prop, true, Look::Box},
        {kBombBarrel, 64, 80, Family::Prop, true, Look::Box},
        {"chain.tga", 8, 32, Family::Prop, true, Look::Fill},
    };
    section.registry = {
        {kHeartsKey, "HeartsBox", {}},       {kLifeKey, "LifeBox", {}},       {kMagnitKey, "MagnitBox", {}},
        {kCoinKey, "ScoresBox", {}},         {kFiveCoinsKey, "ScoresBox", {}}, {kTenCoinsKey, "ScoresBox", {}},
        {kBombsKey, "ManyBombsBox", {}},     {kFlyKey, "FlyBox", {}},         {kPonchikKey, "PonchikBox", {}},
        {kBotyKey, "BotyBox", {}},           {kUndeadKey, "UndeadBox", {}},   {kDestrKey, "DestrBox", {}},
        {kBombKey, "BombBox", {}},           {kFontanKey, "FontanBox", {}},   {kSack, "Meshok", {}},
        {kBarrel, "Barrel", {}},             {kBombBarrel, "BarrelBomb", {}}, {kLantern, "Lantern", {}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "pesch03.bin")
            Pesch03(writer);
    };
    return section;
}
