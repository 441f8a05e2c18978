#include "world/LevelManager.h"

#include <gtest/gtest.h>

#include "graphics/DXRenderSystem.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"
#include "ui/Menu.h"
#include "world/Game.h"

namespace {

// Loads send analytics events, which land in a fresh data folder.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::SetDataPath(data.path()); }
    void TearDown() override { FileUtils::SetDataPath(""); }

    TempDir data;
};

TEST_F(LevelManagerTest, TheTableHoldsTheLevelsInPlayOrder)
{
    LevelManager levels("/levels.xml");
    EXPECT_EQ(LevelManager::Instance(), &levels);
    ASSERT_EQ(levels.GetLevels().size(), 43u);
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
    }
    levels.ChangeFirstLevel("test.bin");
    EXPECT_EQ(levels.GetCurLevelData().file_name, "test.bin");
}

TEST_F(LevelManagerTest, LoadingMakesAWorldWithTheLevelsGamma)
{
    LevelManager levels("");
    levels.LoadLevel(7);
    ASSERT_NE(levels.GetCurlevel(), nullptr);
    EXPECT_EQ(Game::Instance(), levels.GetCurlevel());
    EXPECT_EQ(levels.GetCurLevelIndex(), 7);
    EXPECT_FLOAT_EQ(DXRenderSystem::FF, 1.0f);
    levels.LoadLevel(6);
    EXPECT_FLOAT_EQ(DXRenderSystem::FF, 0.8f);
    for (int outside : {43, -1}) {
        levels.LoadLevel(outside);
        EXPECT_EQ(levels.GetCurlevel(), nullptr) << outside;
        EXPECT_EQ(levels.GetCurLevelIndex(), 6) << outside;
    }
}

TEST_F(LevelManagerTest, CommandsRunWhenCalledAndAreForgotten)
{
    Menu menu;
    LevelManager levels("");
    levels.LoadLevel(41);
    levels.SetCommad(LevelManager::kNextLevel);
    EXPECT_EQ(levels.GetCurLevelIndex(), 41);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCurLevelIndex(), 42);
    EXPECT_NE(levels.GetCurlevel(), nullptr);
    levels.SetCommad(LevelManager::kNextLevel);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCurlevel(), nullptr);
    EXPECT_TRUE(levels.IsTheEnd());

    levels.LoadLevel(0);
    levels.SetCommad(9);
    levels.CallCommand();
    EXPECT_EQ(levels.GetCommand(), LevelManager::kNone);
    EXPECT_NE(levels.GetCurlevel(), nullptr);
    for (int command : {LevelManager::kDeleteWorld, LevelManager::kQuitToTitle}) {
        levels.LoadLevel(0);
        menu.active = false;
        levels.SetCommad(command);
        levels.CallCommand();
        EXPECT_EQ(levels.GetCurlevel(), nullptr) << command;
        EXPECT_EQ(menu.active, command == LevelManager::kQuitToTitle) << command;
    }
}

} // namespace
