/*
 * Drives the intro path of a level through its states and checks the camera, the clouds and what
 * is handed back to play. A page turn, made by raising the dialogs' story page, runs from the
 * shown page through closing, moving and opening to the next shown page; a skip closes, moves to
 * the hero, opens there and ends the path. The fixture writes a small level, loads it into a game,
 * and then steps the intro by itself at a fixed frame time. The menu, input, dialogs and level
 * manager are created before the game and outlive it.
 */
#include "world/StorePoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "RoomsWorld.h"
#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"
#include "ui/Menu.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/Messager.h"

namespace {

// The step counts expected below depend on this frame time.
constexpr float kFrame = 1.0f / 60.0f;
const std::vector<Vector2> kStops = {{1000, 500}, {2000, 600}, {3000, 700}};
const Vector2 kHeroCorner(2500, 400);

class StorePointTest : public RoomsWorld {
protected:
    void SetUp() override
    {
        RoomsWorld::SetUp();
        menu = std::make_unique<Menu>();
        input = std::make_unique<MyInput>();
        dialogs = std::make_unique<DialogManager>();
        levels = std::make_unique<LevelManager>("");
    }

    // Takes everything down in the reverse order of its creation, the game first.
    void TearDown() override
    {
        game.reset();
        levels.reset();
        dialogs.reset();
        input.reset();
        menu.reset();
        RoomsWorld::TearDown();
    }

    // The intro story is used only on this level.
    StorePoint* Load(const std::string& level = "forest01.bin", bool hero = false)
    {
        std::vector<LevelWriter::Object> objects = {IntroPath(kStops)};
        if (hero)
            objects.push_back(HeroAt(kHeroCorner));
        // The bounds of 4000 by 2000 also give the camera box checked below, which reaches 4000
        // further on each side.
        WriteLevel(level, Box2(Vector2(4000, 2000), Vector2(0, 0)), objects);
        // The dialogs know the level by the level table's entry.
        levels->ChangeFirstLevel(level);
        game = std::make_unique<Game>();
        game->Load(level);
        return StorePoint::Instance();
    }

    // Only the intro advances here, not the game, so an intro that has ended stays in memory until
    // a test calls the game's Update.
    void Step(StorePoint& intro)
    {
        GameEngine::SetDeltaTime(kFrame);
        intro.Update();
        intro.PostPostDraw();
    }

    // Updates until the state leaves `state`, at most `limit` of them.
    int StepsIn(StorePoint& intro, int state, int limit = 100)
    {
        // The limit ends the loop when a state is never left; the checks on the state or the count
        // then fail instead of the test hanging.
        int steps = 0;
        while (intro.state == state && steps < limit) {
            Step(intro);
            ++steps;
        }
        return steps;
    }

    static Vector2 GetStopOf(const StorePoint& intro) { return intro.GetStop(); }
    static Vector2 ViewCentre() { return Camera::Instance()->GetBox().GetCentre(); }

    std::unique_ptr<Menu> menu;
    std::unique_ptr<MyInput> input;
    std::unique_ptr<DialogManager> dialogs;
    std::unique_ptr<LevelManager> levels;
    std::unique_ptr<Game> game;
};

TEST_F(StorePointTest, WithoutTheIntroStoryThePathLeavesAtLevelLoad)
{
    const struct {
        const char* name;
        const char* level;
        bool skipped;
    } cases[] = {
        {"another level", "forest02.bin", false},
        {"story skipped", "forest01.bin", true},
    };
    for (const auto& c : cases) {
        // Set before loading, because the path decides during the load whether it stays.
        dialogs->intro_done = c.skipped;
        StorePoint* intro = Load(c.level);
        ASSERT_NE(intro, nullptr) << c.name;
        // The path is already marked as dead after the load, but the object is removed only by the
        // game's next update.
        EXPECT_FALSE(intro->alive) << c.name;
        game->Update();
        EXPECT_EQ(StorePoint::Instance(), nullptr) << c.name;
        // Load assigns a new game, which is built before the old one is destroyed. Resetting here
        // keeps the two from existing at once.
        game.reset();
    }
}

TEST_F(StorePointTest, TheStoryStartsOnTheFirstStopWhichAddsOneBelowTheLastPoint)
{
    StorePoint* intro = Load();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->alive);
    EXPECT_EQ(intro->state, StorePoint::kPageShown);
    // Three stops were written and the path adds a fourth, 64 below the last: 700 - 64 = 636.
    ASSERT_EQ(intro->points.size(), 4u);
    EXPECT_EQ(intro->points.back(), Vector2(3000, 636));
    EXPECT_EQ(intro->closed.size(), 54u);
    EXPECT_EQ(intro->GetCameraBox().min, Vector2(-4000, -4000));
    EXPECT_EQ(intro->GetCameraBox().max, Vector2(8000, 6000));
    // The first stop at the view's lower-left corner.
    const Vector2 half = DXRenderSystem::screen_size * 0.5f;
    EXPECT_NEAR(ViewCentre().x, kStops[0].x + half.x, 1e-2f);
    EXPECT_NEAR(ViewCentre().y, kStops[0].y + half.y, 1e-2f);
}

TEST_F(StorePointTest, TheCameraDriftsOverTheStopAndBreathesByStop)
{
    StorePoint* intro = Load();
    ASSERT_NE(intro, nullptr);
    // The zooms repeat every four stops: 4 matches 0, while 5 and 9 match 1.
    const struct {
        int stop;
        float zoom;  // base plus amplitude
    } cases[] = {{0, 0.53f}, {1, 1.05f}, {2, 0.8f}, {3, 0.75f}, {4, 0.53f}, {5, 1.05f}, {9, 1.05f}};
    for (const auto& c : cases) {
        // Stop and story page are set to the same number, since a difference would start a page
        // turn and leave the shown page.
        intro->stop_index = c.stop;
        dialogs->intro_story = c.stop;
        // sin(sway / 2) is 1 once the step has added its 0.3 dt.
        intro->sway_time = 3.14159265f - 0.3f * kFrame;
        Step(*intro);
        EXPECT_EQ(intro->state, StorePoint::kPageShown) << c.stop;
        EXPECT_NEAR(Camera::Instance()->zoom, c.zoom, 1e-4f) << c.stop;
        const Vector2 stop = intro->GetStop();
        // The step brings sway_time to about pi, so the sideways drift of 20 * sin is close to 0
        // here.
        EXPECT_NEAR(Camera::Instance()->zoom_centre.x, stop.x + 20.0f * std::sin(intro->sway_time), 1e-2f) << c.stop;
        EXPECT_NEAR(Camera::Instance()->zoom_centre.y, stop.y, 1e-2f) << c.stop;
    }
    // A page beyond the stops shows the last one.
    EXPECT_EQ(intro->GetStop(), Vector2(3000, 636));
}

TEST_F(StorePointTest, APageTurnClosesTheCloudsMovesToTheNewestPageAndOpensThem)
{
    StorePoint* intro = Load();
    ASSERT_NE(intro, nullptr);
    Step(*intro);
    // The page number alone starts the turn: the next step finds it ahead of the stop and begins
    // to close the clouds.
    dialogs->intro_story = 1;
    Step(*intro);
    EXPECT_EQ(intro->state, StorePoint::kClosingPage);
    EXPECT_TRUE(game->rerun);
    EXPECT_EQ(menu->inputDelay, 2);
    EXPECT_TRUE(intro->isClouds());
    for (int i = 0; i < 10; ++i)
        Step(*intro);
    EXPECT_NEAR(intro->cover, 1.0f - intro->timer, 1e-6f);
    // A second turn while closing is taken when the clouds have closed.
    dialogs->intro_story = 2;
    // Ten closing steps are already done, so 21 more make 31, as many as the opening takes below.
    EXPECT_EQ(StepsIn(*intro, StorePoint::kClosingPage), 21);
    EXPECT_EQ(intro->state, StorePoint::kMovingToStop);
    // The path goes straight from stop 0 to 2; page 1 is never shown, because the page is read
    // again only once the clouds have closed.
    EXPECT_EQ(intro->stop_index, 2);
    menu->active = false;
    Step(*intro);
    EXPECT_EQ(intro->state, StorePoint::kOpeningPage);
    EXPECT_TRUE(menu->active);
    EXPECT_FALSE(intro->isClouds());

    // Pause, time scale and a held key are put in the wrong state on purpose, so that the checks
    // show they are reset by the end of the opening.
    game->pause = true;
    game->time_scale = 0.0f;
    input->left = true;
    EXPECT_EQ(StepsIn(*intro, StorePoint::kOpeningPage), 31);
    EXPECT_EQ(intro->state, StorePoint::kPageShown);
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(game->time_scale, 1.0f);
    EXPECT_FALSE(input->left);
    EXPECT_EQ(intro->cover, 0.0f);
}

TEST_F(StorePointTest, ASkipDuringATurnEndsTheStoryOnTheHeroAndStartsPlay)
{
    StorePoint* intro = Load();
    ASSERT_NE(intro, nullptr);
    dialogs->intro_story = 1;
    Step(*intro);
    // This step has the page turn's closing already under way when the skip comes.
    Step(*intro);
    ASSERT_EQ(intro->state, StorePoint::kClosingPage);
    intro->OnSkipButton();
    EXPECT_EQ(intro->state, StorePoint::kClosingEnd);
    // The skip starts a full closing of its own and does not carry on the count of the page turn.
    EXPECT_EQ(intro->timer, 1.0f);
    EXPECT_TRUE(intro->isClouds());
    StepsIn(*intro, StorePoint::kClosingEnd);
    EXPECT_EQ(intro->state, StorePoint::kMovingToHero);
    Step(*intro);
    EXPECT_EQ(intro->state, StorePoint::kOpeningOnHero);
    EXPECT_EQ(Camera::Instance()->zoom, 1.0f) << "the level has no hero: only the zoom returns";

    // Interface, menu and pause are set to the opposite of what play needs, so the checks below
    // prove that the end of the story sets them.
    GameInterface::Instance()->Show(false);
    menu->active = false;
    game->pause = true;
    StepsIn(*intro, StorePoint::kOpeningOnHero);
    EXPECT_EQ(intro->state, StorePoint::kInactive);
    EXPECT_FALSE(intro->alive);
    const auto& queue = Messager::Instance()->GetQueue();
    // Other messages may be queued as well, so any place in the queue will do.
    EXPECT_TRUE(std::any_of(queue.begin(), queue.end(), [](const Messager::CurCommand& m) { return m.text == "LG"; }));
    EXPECT_TRUE(menu->GetStack().empty());
    EXPECT_TRUE(menu->active);
    EXPECT_TRUE(GameInterface::Instance()->IsShown());
    EXPECT_FALSE(game->pause);
    // This update frees the path, so intro must not be used after it.
    game->Update();
    EXPECT_EQ(StorePoint::Instance(), nullptr);
}

TEST_F(StorePointTest, TheHeroWaitsThroughTheStoryAndTheCameraReturnsToItAtZoom1)
{
    StorePoint* intro = Load("forest01.bin", true);
    ASSERT_NE(intro, nullptr);
    Hero* hero = Hero::Instance();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->paused);
    // The skip comes from a shown page this time, with no page turn under way.
    intro->OnSkipButton();
    StepsIn(*intro, StorePoint::kClosingEnd);
    Step(*intro);
    ASSERT_EQ(intro->state, StorePoint::kOpeningOnHero);
    EXPECT_EQ(Camera::Instance()->zoom, 1.0f);
    const Box2 view = Camera::Instance()->GetBox();
    // The hero's corner is at x 2500, 1500 to the right of the first stop, so a view that holds
    // him and not the stop has really moved.
    EXPECT_TRUE(view.TestIntersection(hero->GetAABB().GetCentre()));
    EXPECT_FALSE(view.TestIntersection(GetStopOf(*intro)));
    StepsIn(*intro, StorePoint::kOpeningOnHero);
    // The hero is held from the load until the clouds have opened over him, not just until the
    // camera arrives.
    EXPECT_FALSE(hero->paused);
}

}  // namespace
