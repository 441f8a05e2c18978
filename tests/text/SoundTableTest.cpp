/*
 * Checks the built-in sound table against a second copy of its contents, then checks the objects
 * that are made from it. The expected rows are put together from the ordered ids, a map of unusual
 * file names and a map of unusual voice counts, so an ordinary row needs only its id. The manager
 * tests then compare SoundManager's samples with the table row by row and try its lookups in both
 * directions. The last test works on ManagedSample alone: text limits, voice cycling and copying.
 */
#include "text/SoundTable.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "support/SoundKit.h"

namespace {

// The table's ids in order, written out once more by hand.
const std::vector<std::string> kIds = {
    "Menu", "Forest", "Forest2", "Forest3", "Pesch", "Egipth", "Boss", "Crunch", "Boom", "Pop1", "Pop2", "Pop3",
    "Pop4", "Pop5", "Star", "ButtonClick", "ButtonClick1", "ButtonClick2", "Apple", "WindowFly", "LevelComplete",
    "BonusMagnet", "BonusAcc", "BonusImm", "BonusLife", "BonusEnergy", "BonusFly", "M_PakoAttack1",
    "M_PakoAttack2", "M_PakoAttack3", "Drag", "Steps", "BoxBoom", "BoxExplore", "BombLoop", "DestructBox",
    "LittleBomb", "MonetkaEnd", "Heart", "BoxObjectFly", "Crystall", "Barrel", "Matras", "BarrelExplore",
    "BarrelLoop", "WaterBulk", "BokJumper", "Prop", "Cask", "KillNogi1", "KillNogi2", "KillNogi3", "KillNogi4",
    "KillNogi5", "KillNogi6", "KillNogi7", "JumpFrag1", "JumpFrag2", "JumpFrag3", "JumpFrag4", "JumpFrag5",
    "JumpFrag6", "JumpFrag7", "JumpFrag8", "JumpFrag9", "JumpFrag10", "SasulBeg", "SasulEnd", "Most", "PressHit",
    "PressUp", "PressUpEnd", "Button", "ButtonUp", "PopaLoop", "PopaBegin", "M_Jumper1", "M_Jumper2", "M_Jumper3",
    "M_Jumper4", "BeeDead", "BeeCollision", "MummyDead", "SpiderDead", "SpiderCollision", "BatmanDead",
    "BatmanCollision", "TurtleDead1", "TurtleDead2", "WormDead", "TarakanDead1", "TarakanDead2", "SnailDead1",
    "SnailDead2", "SkeletonDead", "SheepAttack", "SheepBeginAttack", "SheepDead1", "SheepDead2", "SheepHit",
    "SheepMee", "RatDead", "PumpDead", "PenguinDead", "GnomHappy", "GnomRun", "GnomStartRun", "GnomDead",
    "FrogDead", "FrogJump", "DevilDead1", "DevilDead2", "CrocodileDead1", "CrocodileDead2", "KrabDead1",
    "KrabDead2", "DruidDead", "FishDead", "FishCD", "CheckPoint", "Secret", "M_LetsGo", "MeshokBeg", "MeshokEnd",
    "LRBlock", "Platform", "PlatformStop", "TelezkaMove", "TelezkaStop", "BossDead", "BossHit", "BonusBublik",
    "BonusFontan", "LavaStone", "BigSpidedDown", "BigSpiderKick", "BigSpiderUp", "BigSpiderShot", "BigSpiderWeb",
    "PharaohDown", "PharaohKick", "PharaohUp", "PharaohClose", "PharaohOpen", "Batut", "KamenClose", "KamenOpen",
    "Jumper", "PakoWater1", "PakoWater2", "PakoWaterDead", "SnowBalDestr", "SnowManBall", "SnowManJumpBeg",
    "SnowManJumpEnd", "SnowManKick", "TritonShot", "TritonUp", "TritonDown", "TritonKick", "HagFly", "HagKick",
    "HagPump", "HagStop", "GarpunCD", "DevilHappy", "DevilKick", "DevilShot", "DevilStone", "DevilDown",
    "DevilUp", "M_Dead", "PenJump", "PenKick", "PenShot", "PenTuz", "PenEndJump", "Buy", "HeroCD1", "HeroCD2",
    "HeroJump1", "HeroJump2", "HeroJump3", "Roll", "Push", "Step", "Water"};

// Rows whose file is not the id followed by ".ogg.mp3".
const std::map<std::string, std::string> kOtherFiles = {
    {"Pesch", "Forest.ogg.mp3"},        {"Egipth", "Forest.ogg.mp3"},      {"Pop2", "Pop11.ogg.mp3"},
    {"Pop3", "Pop12.ogg.mp3"},          {"Pop4", "Pop13.ogg.mp3"},         {"Pop5", "Pop14.ogg.mp3"},
    {"ButtonClick1", "ButtonClick.ogg.mp3"}, {"ButtonClick2", "ButtonClick.ogg.mp3"},
    {"PopaBegin", "M_PopaBegin.ogg.mp3"}, {"HeroCD1", "hero_cd1.ogg.mp3"}, {"HeroCD2", "hero_cd2.ogg.mp3"},
    {"HeroJump1", "hero_jump0.ogg.mp3"}, {"HeroJump2", "hero_jump1.ogg.mp3"}, {"HeroJump3", "hero_jump2.ogg.mp3"}};

// Voices other than 1, by value.
const std::map<int, std::set<std::string>> kVoices = {
    {-1, {"Menu", "Forest", "Forest2", "Forest3", "Pesch", "Egipth", "Boss"}},
    {2, {"Crunch", "Boom", "Drag", "Steps", "MonetkaEnd", "Crystall", "WaterBulk", "SasulBeg", "SasulEnd",
         "PressHit", "PressUp", "PressUpEnd", "PopaBegin", "BeeDead", "BeeCollision", "MummyDead", "SpiderDead",
         "SpiderCollision", "BatmanDead", "BatmanCollision", "TurtleDead1", "TurtleDead2", "WormDead",
         "TarakanDead1", "TarakanDead2", "SnailDead1", "SnailDead2", "SkeletonDead", "SheepAttack",
         "SheepBeginAttack", "SheepDead1", "SheepDead2", "SheepHit", "SheepMee", "RatDead", "PumpDead",
         "PenguinDead", "GnomHappy", "GnomRun", "GnomDead", "DevilDead1", "DevilDead2", "CrocodileDead1",
         "KrabDead1", "KrabDead2", "DruidDead", "FishDead", "FishCD", "MeshokBeg", "MeshokEnd", "LRBlock",
         "Platform", "PlatformStop", "TelezkaMove", "TelezkaStop", "BossHit", "LavaStone", "BigSpiderKick",
         "BigSpiderShot", "BigSpiderWeb", "Batut", "KamenClose", "KamenOpen", "SnowBalDestr", "HagPump", "HagStop",
         "DevilShot", "Buy", "HeroCD1", "HeroCD2"}},
    {3, {"BonusEnergy", "Matras", "BarrelExplore", "BarrelLoop", "GnomStartRun", "Jumper", "DevilHappy"}},
    {5, {"Pop1", "Pop2", "Pop3", "Pop4", "Pop5"}},
    {32, {"CrocodileDead2"}},
};

// Finds the group that lists the id and returns that group's voice count, or 1 when no group does:
// "Pop3" gives 5, "Apple" gives 1. Groups are searched from the lowest count up, so an id listed
// twice would get the smaller one.
int VoicesOf(const std::string& id)
{
    for (const auto& group : kVoices)
        if (group.second.count(id))
            return group.first;
    return 1;
}

// Adding, removing or moving a sound means changing the lists above, the size 187 and the tally at
// the end together.
TEST(SoundTableTest, EveryRowHasItsIdFileAndVoices)
{
    const std::vector<SoundXMlD>& table = BuiltInSounds();
    // Both sizes are asserted before the loop because it indexes kIds with the table's positions;
    // a longer table would read past the end of kIds.
    ASSERT_EQ(table.size(), 187u);
    ASSERT_EQ(kIds.size(), 187u);
    std::map<int, size_t> counts;
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string& id = kIds[i];
        const auto other = kOtherFiles.find(id);
        EXPECT_EQ(table[i].id, id) << i;
        // "Pop1" has no entry among the exceptions and so expects "Pop1.ogg.mp3", while "Pop2"
        // expects "Pop11.ogg.mp3".
        EXPECT_EQ(table[i].file, other == kOtherFiles.end() ? id + ".ogg.mp3" : other->second) << id;
        EXPECT_EQ(table[i].voices, VoicesOf(id)) << id;
        ++counts[table[i].voices];
    }
    // A tally independent of the names: 7 + 97 + 70 + 7 + 5 + 1 = 187. It catches a voice count
    // changed the same way in both the table and kVoices.
    EXPECT_EQ(counts, (std::map<int, size_t>{{-1, 7}, {1, 97}, {2, 70}, {3, 7}, {5, 5}, {32, 1}}));
}

// Ids have to be unique because the manager finds a sound's index by its id, and a second row with
// the same id would be ambiguous.
TEST(SoundTableTest, IdsAreUniqueAndTheMusicComesFirst)
{
    std::set<std::string> ids;
    // insert() reports false in .second when the id is already in the set, so the failure names
    // the repeated id.
    for (const SoundXMlD& row : BuiltInSounds())
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    // Compares two conditions, so it fails both for a row among the first seven without -1 and for
    // a later row that has it.
    for (size_t i = 0; i < BuiltInSounds().size(); ++i)
        EXPECT_EQ(BuiltInSounds()[i].voices == -1, i < 7) << i;
}

// The manager copies the table; with no bank in the assets it still looks
// every sound up.
using SampleTableTest = SoundKit;

// Sample i has to match table row i, since the index that GetSoundNumID returns is a position in
// this same order.
TEST_F(SampleTableTest, TheManagerCopiesTheTableInOrder)
{
    SoundManager manager("/sounds.xml");
    const std::deque<ManagedSample>& samples = manager.GetSamples();
    // Guards the loop below, which uses one index for both containers.
    ASSERT_EQ(samples.size(), 187u);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The texts are compared as C strings, by content; EXPECT_EQ on character pointers would
        // compare addresses.
        EXPECT_STREQ(samples[i].id, BuiltInSounds()[i].id.c_str());
        EXPECT_STREQ(samples[i].file, BuiltInSounds()[i].file.c_str());
        EXPECT_EQ(samples[i].voices, BuiltInSounds()[i].voices);
        // Every sample starts at voice 0, before any call to NextVoice().
        EXPECT_EQ(samples[i].next_voice, 0);
    }
    // Indexes count from 0, so "Water", the last of 187 rows, is 186. Ids must match exactly:
    // another case, a trailing space or an empty id gives -1.
    const struct {
        const char* id;
        int index;
    } lookups[] = {{"Menu", 0}, {"Boss", 6}, {"Heart", 38}, {"Water", 186}, {"menu", -1}, {"", -1},
                   {"Angel", -1}, {"Water ", -1}};
    for (const auto& c : lookups)
        EXPECT_EQ(manager.GetSoundNumID(c.id), c.index) << c.id;
    EXPECT_EQ(manager.GetSoundFileName("HeroJump1"), "hero_jump0.ogg.mp3");
    EXPECT_EQ(manager.GetSoundFileName("Pesch"), "Forest.ogg.mp3");
    EXPECT_EQ(manager.GetSoundFileName("Angel"), "");
    // Several rows can share one file, and the earliest row wins: ButtonClick, ButtonClick1 and
    // ButtonClick2 all use this file, and the answer is the first of them.
    EXPECT_EQ(manager.GetSoundId("ButtonClick.ogg.mp3"), "ButtonClick");
    EXPECT_EQ(manager.GetSoundId("Forest.ogg.mp3"), "Forest");
    EXPECT_EQ(manager.GetSoundId("hero_jump2.ogg.mp3"), "HeroJump3");
    // "Heart" is a valid id but not a file name, and this lookup compares whole file names,
    // extension included.
    EXPECT_EQ(manager.GetSoundId("Heart"), "?????");
}

// The constructor takes the file first and the id second, the reverse of how the table tests list
// them.
TEST(ManagedSampleTest, TextsAreCutToFitAndVoicesCycle)
{
    const std::string longName(100, 'a');
    ManagedSample sample(longName.c_str(), "Pop1", 5);
    // Of the 100 characters given, 63 are kept, and the result is still a properly ended string.
    EXPECT_EQ(std::string(sample.file), std::string(63, 'a'));
    EXPECT_STREQ(sample.id, "Pop1");
    // With 5 voices the counter runs from 0 to 4 and wraps: the fifth call returns it to 0 and the
    // sixth gives 1.
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int next : expected) {
        sample.NextVoice();
        EXPECT_EQ(sample.next_voice, next);
    }
    ManagedSample music("Menu.ogg.mp3", "Menu", -1);
    // Music rows carry -1 voices and have nothing to cycle through, so the counter stays at 0.
    music.NextVoice();
    EXPECT_EQ(music.next_voice, 0);
    ManagedSample empty;
    EXPECT_STREQ(empty.id, "");
    EXPECT_STREQ(empty.file, "");
    EXPECT_EQ(empty.voices, 0);
    // A default sample has 0 voices; taking a remainder by that count would be a division by zero,
    // so the call must leave the counter alone.
    empty.NextVoice();
    EXPECT_EQ(empty.next_voice, 0);
    // After the six steps above the counter stands at 1, so this shows that a copy carries the
    // current position along and does not start over at 0.
    ManagedSample copy = sample;
    EXPECT_STREQ(copy.file, sample.file);
    EXPECT_EQ(copy.next_voice, sample.next_voice);
}

} // namespace
