#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "player/PlayerRecord.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "support/StartupFixture.h"
#include "ui/DialogManager.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// (state, frames that ended in it), in the order the states came.
using Runs = std::vector<std::pair<int, int>>;

// The real program's start-up and frame loop at 1280 x 720 and 60 frames a
// second, driven through its entry functions onto the idle world map.
class MapFlowTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        RunToMainPhase();
        // The stack takes input again two frames after the intro's fade.
        while (pmenu->inputDelay > 0)
            Frame();
    }

    // A press held for some frames, then let go at the same point.
    void Tap(const Vector2& p, int held = 3)
    {
        Touch(mMultiTouchBeg, p.x, p.y);
        for (int i = 0; i < held; ++i)
            Frame();
        Touch(mMultiTouchEnd, p.x, p.y);
    }

    // Frames until the state is `until` (or a limit), as runs of states.
    Runs RunUntil(int until, int limit = 400)
    {
        Runs runs;
        for (int i = 0; i < limit && pmap->state != until; ++i) {
            Frame();
            if (runs.empty() || runs.back().first != pmap->state)
                runs.emplace_back(pmap->state, 0);
            ++runs.back().second;
        }
        return runs;
    }

    // The title's Play button, then the curtain and the map coming in.
    Runs PlayToMap()
    {
        const Vector2 play = DXRenderSystem::screen_center + Vector2(0, -50);
        Tap(play);
        // Let go of the button: the click comes with the next updates.
        return RunUntil(Map::kIdle);
    }

    // A level button's centre on the current page.
    static Vector2 LevelButton(int index)
    {
        const float x = index < 6 ? 126.5f * (index - 3.1f) : 133.5f * (index - 3.1f);
        return DXRenderSystem::screen_center + Vector2(x, 41.25f);
    }

    PlayerRecord Saved() const
    {
        PlayerRecord record;
        std::ifstream in(data / PlayersManager::kSaveFile, std::ios::binary);
        in.read(reinterpret_cast<char*>(&record), sizeof record);
        return record;
    }
};

TEST_F(MapFlowTest, PlayClosesTheCurtainOverTheTitleAndOpensItOverTheMapOfTheCurrentLevel)
{
    ASSERT_NEAR(DXRenderSystem::screen_size.x, 1066.67f, 0.01f);
    ASSERT_EQ(DXRenderSystem::screen_size.y, 600.0f);
    ASSERT_NEAR(Map::PageWidth(), 1600.0f, 0.01f);
    player_manager->SetCurLevelNum(13);
    const Runs runs = PlayToMap();
    ASSERT_GE(runs.size(), 3u);
    // Clicked from the title (state 0) after the release has run down.
    EXPECT_EQ(runs[0].first, Map::kTitle);
    EXPECT_EQ(runs[1], std::make_pair(int(Map::kTitleToMap), 60));
    EXPECT_EQ(runs[2], std::make_pair(int(Map::kMapIn), 61));
    EXPECT_EQ(pmap->state, Map::kIdle);
    EXPECT_TRUE(pmenu->IsShow("MapWindow"));
    EXPECT_EQ(pmenu->GetStack().size(), 1u);
    EXPECT_TRUE(pmenu->active);
    EXPECT_NEAR(pmap->scroll, 3200.0f, 0.01f);
    EXPECT_NEAR(pmap->scrollTarget, 3200.0f, 0.01f);
    EXPECT_FALSE(pmap->IsLoop());
    // Play accepted the terms for good.
    EXPECT_EQ(Saved().terms_accepted, 1);
}

TEST_F(MapFlowTest, ATapOnALevelStoresItAndLoadsItBehindTheCurtain)
{
    player_manager->SetCurLevelNum(0);
    PlayToMap();
    player_manager->cur_level = 13;
    const Vector2 first = LevelButton(0);
    EXPECT_NEAR(first.x, 141.18f, 0.01f);
    EXPECT_NEAR(first.y, 341.25f, 0.01f);
    Touch(mMultiTouchBeg, first.x, first.y);
    Touch(mMultiTouchEnd, first.x, first.y);
    EXPECT_EQ(pmap->state, Map::kChosen);
    EXPECT_EQ(player_manager->GetCurLevelNum(), 0);
    EXPECT_EQ(Saved().cur_level, 0);
    EXPECT_TRUE(plm->show_ad);
    EXPECT_EQ(psm->GetRequestedMusic(), "");
    Runs runs = RunUntil(Map::kZoomIn);
    // Entered in the frame after the tap, then a second of countdown.
    EXPECT_EQ(runs, (Runs{{Map::kCurtainOverMap, 61}, {Map::kLoaded, 1}, {Map::kZoomIn, 1}}));
    // Ten world updates of 0.05 s, then the world waits, paused, for the zoom.
    Game* game = plm->GetCurlevel();
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(game->level_time, 0.5f, 1e-4);
    EXPECT_TRUE(game->pause);
    EXPECT_EQ(game->time_scale, 0.0f);
    runs = RunUntil(Map::kPlay);
    EXPECT_EQ(runs, (Runs{{Map::kZoomIn, 40}, {Map::kPlay, 1}}));
    EXPECT_TRUE(pmap->IsLoop());
    EXPECT_FALSE(game->pause);
    // The first level's intro story holds the camera at half zoom.
    EXPECT_EQ(Camera::Instance()->zoom, 0.5f);
}

TEST_F(MapFlowTest, TheZoomIntoAnOrdinaryLevelWidensToTheNormalViewAndSaysLetsGo)
{
    PlayToMap();
    const Vector2 second = LevelButton(1);
    Touch(mMultiTouchBeg, second.x, second.y);
    Touch(mMultiTouchEnd, second.x, second.y);
    RunUntil(Map::kZoomIn);
    ASSERT_EQ(plm->GetCurLevelIndex(), 1);
    std::vector<float> zooms;
    while (pmap->state == Map::kZoomIn) {
        EXPECT_FALSE(pmap->IsLoop());
        Frame();
        zooms.push_back(Camera::Instance()->zoom);
    }
    ASSERT_GE(zooms.size(), 3u);
    EXPECT_NEAR(zooms.front(), 0.75f + 0.25f * 0.025f, 1e-4);
    for (size_t i = 1; i < zooms.size(); ++i)
        EXPECT_GE(zooms[i], zooms[i - 1]);
    EXPECT_EQ(zooms.back(), 1.0f);
    EXPECT_TRUE(pmap->IsLoop());
    EXPECT_TRUE(pmenu->GetStack().empty());
}

TEST_F(MapFlowTest, ABossLevelWithItsDialogIsWarmedUpWithOneUpdate)
{
    PlayToMap();
    const Vector2 boss = LevelButton(5);
    Touch(mMultiTouchBeg, boss.x, boss.y);
    Touch(mMultiTouchEnd, boss.x, boss.y);
    RunUntil(Map::kLoaded);
    ASSERT_EQ(plm->GetCurLevelData().file_name, "forest10.bin");
    ASSERT_TRUE(dialog_manager->IsUsedBossDialog());
    EXPECT_NEAR(plm->GetCurlevel()->level_time, 0.05f, 1e-4);
}

TEST_F(MapFlowTest, EveryWayOutOfALevelRunsUnderTheCurtain)
{
    enum Way { kToMap, kToNext, kToTitle };
    const struct Case {
        const char* name;
        Way way;
        Runs runs;
        int end;
        const char* window;
        bool levelLeft;
    } cases[] = {
        {"back to the map", kToMap, {{Map::kLevelToMap, 40}, {Map::kMapFromLevel, 61}}, Map::kIdle, "MapWindow", true},
        {"on to the next level", kToNext,
         {{Map::kLevelToNext, 60}, {Map::kCurtainOverMap, 1}, {Map::kLoaded, 1}, {Map::kZoomIn, 41}}, Map::kPlay,
         nullptr, false},
        {"to the title", kToTitle, {{Map::kLevelToTitle, 60}, {Map::kTitleFromLevel, 61}}, Map::kTitle, "MainWindow",
         true},
    };
    PlayToMap();
    const Vector2 second = LevelButton(1);
    Touch(mMultiTouchBeg, second.x, second.y);
    Touch(mMultiTouchEnd, second.x, second.y);
    RunUntil(Map::kPlay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(pmap->state, Map::kPlay);
        const Vector2 centre = Camera::Instance()->GetBox().GetCentre();
        if (c.way == kToTitle)
            pmap->SetReturnToMenuGame();
        else
            pmap->SetZoomOut(centre, centre, c.way == kToNext);
        EXPECT_TRUE(plm->GetCurlevel()->pause);
        Runs runs = RunUntil(c.end);
        runs.pop_back();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(plm->GetCurlevel() == nullptr, c.levelLeft);
        if (c.window) {
            EXPECT_TRUE(pmenu->IsShow(c.window));
        }
        EXPECT_TRUE(pmenu->active);
        if (c.way == kToMap) {
            EXPECT_EQ(psm->GetRequestedMusic(), "Menu");
            // Into the next round: the second level again.
            Touch(mMultiTouchBeg, second.x, second.y);
            Touch(mMultiTouchEnd, second.x, second.y);
            RunUntil(Map::kPlay);
        }
    }
}

TEST_F(MapFlowTest, DragsAndFlicksTurnPagesAndOnlyATapStartsALevel)
{
    PlayToMap();
    const float P = Map::PageWidth();
    // A finger that jumps moves nothing.
    Touch(mMultiTouchBeg, 500, 200);
    Touch(mMultiTouchMov, 700, 200);
    EXPECT_EQ(pmap->scroll, 0.0f);
    Touch(mMultiTouchEnd, 700, 200);
    Frame();
    EXPECT_EQ(pmap->scrollTarget, 0.0f);
    // 60 units to the left within 0.2 s flick to the next page.
    Touch(mMultiTouchBeg, 600, 200);
    for (int i = 1; i <= 12; ++i) {
        Frame();
        Touch(mMultiTouchMov, 600.0f - 5.0f * i, 200);
    }
    Touch(mMultiTouchEnd, 540, 200);
    EXPECT_NEAR(pmap->scrollTarget, P, 0.01f);
    RunUntil(-1, 120);
    EXPECT_NEAR(pmap->scroll, P, 0.01f);
    // A touch that drags 20 units starts nothing, even ending on its button.
    const Vector2 button = LevelButton(1);
    Touch(mMultiTouchBeg, button.x, button.y);
    Frame();
    Touch(mMultiTouchMov, button.x + 20, button.y);
    Touch(mMultiTouchEnd, button.x + 20, button.y);
    Frame();
    EXPECT_EQ(pmap->state, Map::kIdle);
    // A page past the last stops a tenth of a page beyond it.
    pmap->scroll = pmap->scrollTarget = 6 * P;
    Touch(mMultiTouchBeg, 900, 200);
    for (float x = 880; x >= 300; x -= 20)
        Touch(mMultiTouchMov, x, 200);
    EXPECT_NEAR(pmap->scroll, 6.1f * P, 0.01f);
    EXPECT_NEAR(pmap->scrollTarget, 6 * P, 0.01f);
    Touch(mMultiTouchEnd, 300, 200);
}

TEST_F(MapFlowTest, TheMenuButtonBringsTheTitleBackAndActsOnlyOnTheIdleMap)
{
    PlayToMap();
    const Vector2 menuButton(63, 60);
    Tap(menuButton);
    Runs runs = RunUntil(Map::kTitle);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, Map::kIdle);
    EXPECT_EQ(runs[1], std::make_pair(int(Map::kMapToTitle), 60));
    EXPECT_EQ(runs[2], std::make_pair(int(Map::kTitleFromMap), 61));
    EXPECT_TRUE(pmenu->IsShow("MainWindow"));
    EXPECT_EQ(pmenu->GetStack().size(), 1u);
    EXPECT_TRUE(pmenu->active);

    // Under the closing curtain of a level tap, Menu and Buy do nothing.
    PlayToMap();
    const Vector2 first = LevelButton(0);
    Touch(mMultiTouchBeg, first.x, first.y);
    Touch(mMultiTouchEnd, first.x, first.y);
    Tap(menuButton);
    Tap(Vector2(DXRenderSystem::screen_size.x - 70, 70));
    Frame();
    EXPECT_EQ(pmap->state, Map::kCurtainOverMap);
    EXPECT_FALSE(pmenu->IsVisible("ShopWindow"));
}

TEST_F(MapFlowTest, TheMapWindowIsDrawnOnceAFrameOverTheMap)
{
    PlayToMap();
    Window* window = pmenu->GetWindow("MapWindow");
    window->alpha = 0.0f;
    Frame();
    EXPECT_NEAR(window->alpha, 3.0f * kStep, 1e-5);
}

TEST_F(MapFlowTest, ALoadThatLeavesNoLevelReturnsToTheIdleMap)
{
    PlayToMap();
    pmap->SetLoadLevel(LevelManager::kLevelCount);
    const Runs runs = RunUntil(Map::kIdle);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[runs.size() - 2].first, Map::kMapFromLevel);
    EXPECT_EQ(plm->GetCurlevel(), nullptr);
    EXPECT_TRUE(pmenu->IsShow("MapWindow"));
    EXPECT_TRUE(pmenu->active);
}

} // namespace
