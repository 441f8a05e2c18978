/*
 * Exercises the level manager against the sample pack: the level table, loading by index,
 * commands, restarts and the music chosen per level. The main fixture collects analytics events
 * through a replaced Java method and sends saves to a temporary folder, so tests can assert on
 * both. A command given to SetCommad waits until CallCommand runs it and then resets to kNone. The
 * music test has its own fixture, which builds a SoundManager over the sound kit before any level
 * loads.
 */
#include "world/LevelManager.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "app/engine/GameSystem.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "support/SamplePack.h"
#include "support/SoundKit.h"
#include "support/TempDir.h"
#include "ui/GameInterface.h"
#include "ui/Menu.h"
#include "world/ScoreSystem.h"
#include "world/Game.h"

namespace {

// Levels of the sample pack, with the analytics events and the save file in
// a fresh data folder.
class LevelManagerTest : public SamplePackTest {
protected:
    void SetUp() override
    {
        SamplePackTest::SetUp();
        FileUtils::SetDataPath(data.path());
        // The lambda holds this and appends to events, so TearDown has to restore the host before
        // the fixture is destroyed.
        JavaHost::Replace("addEvent", "(Ljava/lang/String;)V", [this](const JavaArgs& args) {
            events.push_back(std::get<std::string>(args.at(0)));
            return JavaValue();
        });
    }

    void TearDown() override
    {
        JavaHost::RestoreAll();
        FileUtils::SetDataPath("");
        SamplePackTest::TearDown();
    }

    TempDir data;
    std::vector<std::string> events;
};

TEST_F(LevelManagerTest, TheTableHoldsTheLevelsInPlayOrder)
{
    LevelManager levels("/levels.xml");
    EXPECT_EQ(LevelManager::Instance(), &levels);
    ASSERT_EQ(levels.GetLevels().size(), 43u);
    // Play order is not file-name order: forest10 sits at index 5, ahead of forest07 at index 6.
    const struct {
        int index;
        const char* file;
        int theme;
        float gamma;
    } rows[] = {
        {0, "forest01.bin", 1, 0.8f}, {5, "forest10.bin", 1, 0.8f}, {6, "forest07.bin", 1, 0.8f},
        {7, "pesch05.bin", 4, 1.0f},  {12, "pesch03.bin", 1, 1.1f}, {42, "hell09.bin", 14, 1.0f},
    };
    for (const auto& r : rows) {
        const LevelManager::LevelEntry& entry = levels.GetLevels()[r.index];
        EXPECT_EQ(entry.file_name, r.file);
        EXPECT_EQ(entry.theme, r.theme);
        EXPECT_EQ(entry.index, r.index);
        EXPECT_FLOAT_EQ(entry.gamma, r.gamma);
        EXPECT_EQ(LevelManager::FindLevel(r.file), r.index);
    }
    EXPECT_EQ(LevelManager::FindLevel("nothing.bin"), -1);
    // The current entry reports the new file although no level has been loaded yet.
    levels.ChangeFirstLevel("test.bin");
    EXPECT_EQ(levels.GetCurLevelData().file_name, "test.bin");
}

TEST_F(LevelManagerTest, EveryLevelOfTheTableLoads)
{
    LevelManager levels("");
    for (int i = 0; i < LevelManager::kLevelCount; ++i) {
        levels.LoadLevel(i);
        ASSERT_NE(levels.GetCurlevel(), nullptr) << i;
        EXPECT_EQ(levels.GetCurlevel()->GetLevelFileName(), levels.GetLevels()[i].file_name);
        EXPECT_FALSE(levels.GetCurlevel()->GetAllObjects().empty()) << i;
        // Loading a level leaves its gamma in the renderer's static FF.
        EXPECT_FLOAT_EQ(DXRenderSystem::FF, levels.GetLevels()[i].gamma) << i;
    }
    // Valid indices end at 42, so these are one past the end and one before the start. A failed
    // load drops the world but keeps the last good index.
    for (int outside : {43, -1}) {
        levels.LoadLevel(outside);
        EXPECT_EQ(levels.GetCurlevel(), nullptr) << outside;
        EXPECT_EQ(levels.GetCurLevelIndex(), 42) << outside;
    }
}

TEST_F(LevelManagerTest, AnAdBetweenLevelsIsOfferedOnlyAfterTheFirst)
{
    LevelManager levels("");
    // A load uses up the flag even when no ad event is sent: level 0 clears it and reports just
    // load_level, while level 1 reports load_level_show_ad as well.
    levels.show_ad = true;
    levels.LoadLevel(0);
    EXPECT_FALSE(levels.show_ad);
    EXPECT_EQ(events, (std::vector<std::string>{"load_level"}));
    levels.show_ad = true;
    levels.LoadLevel(1);
    EXPECT_EQ(events, (std::vector<std::string>{"load_level", "load_level", "load_level_show_ad"}));
}

TEST_F(LevelManagerTest, CommandsRunWhenCalledAndAreForgotten)
{
    Menu menu;
    LevelManager levels("");
    // Index 41 is the last but one, so the first kNextLevel reaches 42 and the second runs off the
    // end of the table.
    levels.LoadLevel(41);
    levels.SetCommad(LevelManager::kNextLevel);
    EXPECT_EQ(levels.GetCurLevelIndex(), 41);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCurLevelIndex(), 42);
    EXPECT_NE(levels.GetCurlevel(), nullptr);
    events.clear();
    levels.SetCommad(LevelManager::kNextLevel);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCurlevel(), nullptr);
    EXPECT_TRUE(levels.IsTheEnd());
    // The step past the last level still reports one load_level event, although no world results.
    EXPECT_EQ(events, (std::vector<std::string>{"load_level"}));

    levels.LoadLevel(0);
    // The value 9 leaves the world loaded, yet the pending command is still cleared.
    levels.SetCommad(9);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCommand(), LevelManager::kNone);
    EXPECT_NE(levels.GetCurlevel(), nullptr);
    for (int command : {LevelManager::kDeleteWorld, LevelManager::kQuitToTitle}) {
        levels.LoadLevel(0);
        // Both commands delete the world, but just kQuitToTitle shows the menu, so the flag is
        // reset before each run.
        menu.active = false;
        levels.SetCommad(command);
        levels.CallCommand();
        EXPECT_EQ(levels.GetCurlevel(), nullptr) << command;
        EXPECT_EQ(menu.active, command == LevelManager::kQuitToTitle) << command;
    }
}

TEST_F(LevelManagerTest, RestartsKeepOrResetThePlayersProgress)
{
    PlayersManager players;
    LevelManager levels("");
    // LoadState takes the level from the players manager, so the 2 set here becomes the current
    // index.
    players.SetCurLevelNum(2);
    levels.LoadState(false);
    ASSERT_NE(levels.GetCurlevel(), nullptr);
    EXPECT_EQ(levels.GetCurLevelIndex(), 2);
    // Compared after each restart: both must leave the same Game object in place.
    Game* world = levels.GetCurlevel();

    // The live values sit in the interface and the score system. A checkpoint restart carries them
    // into the players manager, so 3 lives and 700 points survive.
    GameInterface::Instance()->lives = 3;
    ScoreSystem::Instance()->Set(700);
    levels.SetCommad(LevelManager::kRestartCheckpoint);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCurlevel(), world);
    EXPECT_EQ(players.lives, 3);
    EXPECT_EQ(players.score, 700);
    EXPECT_EQ(ScoreSystem::Instance()->GetAbsolute(), 700u);

    // Each value differs from what a level restart writes: checkpoint 0, 5 lives and 5 energy.
    players.lives = 1;
    players.energy = 2;
    players.check_point = 4;
    levels.SetCommad(LevelManager::kRestartLevel);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCurlevel(), world);
    EXPECT_EQ(players.check_point, 0);
    EXPECT_EQ(players.lives, 5);
    EXPECT_EQ(players.energy, 5);
    EXPECT_EQ(events.back(), "restart_level");
    // The record on disk holds the reset values.
    PlayerRecord saved;
    // The file begins with the raw bytes of the record, so it can be read straight into the
    // struct.
    std::ifstream in(data / PlayersManager::kSaveFile, std::ios::binary);
    in.read(reinterpret_cast<char*>(&saved), sizeof saved);
    EXPECT_EQ(saved.lives, 5);
    EXPECT_EQ(saved.energy, 5);

    // Continuing has to undo both the pause and the stopped clock.
    world->pause = true;
    world->time_scale = 0.0f;
    levels.SetCommad(LevelManager::kContinueSaveMe);
    levels.CallCommand();
    EXPECT_FALSE(world->pause);
    EXPECT_EQ(world->time_scale, 1.0f);
}

// The level's music, with the sound kit on its own mixer.
class LevelMusicTest : public SoundKit {
protected:
    void SetUp() override
    {
        SoundKit::SetUp();
        pack.Enter();
        FileUtils::SetDataPath(folder.path());
        // Created once the mixer, the pack and the data folder are ready; TearDown undoes the
        // steps in reverse.
        sounds = std::make_unique<SoundManager>("");
    }

    void TearDown() override
    {
        sounds.reset();
        FileUtils::SetDataPath("");
        pack.Leave();
        SoundKit::TearDown();
    }

    SamplePack pack;
    std::unique_ptr<SoundManager> sounds;
};

TEST_F(LevelMusicTest, TheMusicFollowsTheLevelIndex)
{
    LevelManager levels("");
    // The names are not simply the index modulo 3: index 6 repeats Forest3 and index 11 repeats
    // Forest, and each repeat shifts what follows.
    const char* const expected[] = {"Forest",  "Forest2", "Forest3", "Forest", "Forest2", "Forest3", "Forest3",
                                    "Forest",  "Forest2", "Forest3", "Forest", "Forest",  "Forest2"};
    for (int c = 0; c < 13; ++c) {
        levels.LoadLevel(c);
        EXPECT_EQ(sounds->GetRequestedMusic(), expected[c]) << c;
    }
}

}  // namespace
