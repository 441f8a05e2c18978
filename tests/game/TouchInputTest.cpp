/*
 * Checks the path from a finger on the window to the hero's controls. Touch events become virtual
 * units, ChangeTouch keeps the fingers that are down in the global list touchs, and UpdateMyInput
 * turns that list into the left, right and up flags and the steering factor. ControlTest calls
 * these steps directly on a fixed screen layout, without a running game. RunningLevelTest sends
 * events through the game's own entry points with a level loaded, where a touch can also pause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/StartupFixture.h"
#include "app/files/File.h"
#include "app/engine/MyInput.h"
#include "hero/Hero.h"
#include "ui/DialogManager.h"
#include "ui/GameMenuWindow.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// The virtual screen of a 1280 x 720 window, its pads where the renderer
// puts them, and the window size saved around each test.
class ControlTest : public ::testing::Test {
protected:
    // The expected numbers below rest on this layout: the left pad at x 80, the right pad at 293,
    // 213 units apart, and the jump pad at 956.67. Screen size, window size and touch list are
    // globals, so the sizes are saved and the list is emptied.
    void SetUp() override
    {
        saved_size = DXRenderSystem::screen_size;
        saved_width = s_width;
        saved_height = s_height;
        DXRenderSystem::screen_size = Vector2(1066.67f, 600.0f);
        DXRenderSystem::pl = DXRenderSystem::psl = Vector2(80.0f, 60.0f);
        DXRenderSystem::pr = DXRenderSystem::psr = Vector2(293.0f, 60.0f);
        DXRenderSystem::pu = Vector2(956.67f, 60.0f);
        DXRenderSystem::pp = Vector2(1046.67f, 570.0f);
        s_width = 1280;
        s_height = 720;
        touchs.clear();
        ServiceHooks::Install();
        LevelHooks::Install();
    }

    void TearDown() override
    {
        touchs.clear();
        DXRenderSystem::screen_size = saved_size;
        s_width = saved_width;
        s_height = saved_height;
    }

    // Puts down exactly these fingers, in order, and works out the controls for one frame.
    void Hold(const std::vector<Vector2>& points)
    {
        touchs.clear();
        for (const Vector2& p : points)
            ChangeTouch(p.x, p.y, 0);
        // Clears the flags of the previous case, which would otherwise mix with those set next.
        input.Reset();
        UpdateMyInput();
    }

    // UpdateMyInput and updateSF take no input object, yet their results are read here:
    // constructing this member makes it the one they write to.
    MyInput input;
    Vector2 saved_size;
    int saved_width = 0;
    int saved_height = 0;
};

// The factor is the place between the pads, (x - 80) / 213: x 150 gives 70/213, x 250 gives
// 170/213. Without a finger on a steering pad it is 0.5, the middle. With both pads held, right
// wins alone and the factor is 1.
TEST_F(ControlTest, TouchesThatAreDownMakeTheControlState)
{
    const struct {
        std::vector<Vector2> points;
        bool left, right, up;
        float factor;
    } cases[] = {
        {{}, false, false, false, 0.5f},
        {{{80, 60}}, true, false, false, 0.0f},
        {{{293, 60}}, false, true, false, 1.0f},
        {{{80, 60}, {293, 60}}, false, true, false, 1.0f},
        {{{150, 60}}, true, false, false, 70.0f / 213.0f},
        // Exactly between the pads: the left one, the lower index, wins.
        {{{186.5f, 60}}, true, false, false, 0.5f},
        {{{956.67f, 60}, {250, 90}}, false, true, true, 170.0f / 213.0f},
        {{{956.67f, 60}}, false, false, true, 0.5f},
        // Near the top-left point, and off the screen: nothing.
        {{{10, 590}}, false, false, false, 0.5f},
        {{{80, -5}}, false, false, false, 0.5f},
    };
    for (const auto& c : cases) {
        Hold(c.points);
        const std::string what = "touches: " + std::to_string(c.points.size()) + " first x " +
                                 (c.points.empty() ? "-" : std::to_string(c.points[0].x));
        EXPECT_EQ(input.left, c.left) << what;
        EXPECT_EQ(input.right, c.right) << what;
        EXPECT_EQ(input.up, c.up) << what;
        EXPECT_NEAR(input.factor, c.factor, 1e-5) << what;
    }
    // An off-screen touch stays in the list although it steers nothing.
    EXPECT_EQ(touchs.size(), 1u);
}

// The nearest point wins however far it is: x 900 is 56.67 from the jump pad at 956.67. Points off
// the screen have no nearest one, be it by a fraction of a unit, as 1067 against a width of
// 1066.67.
TEST_F(ControlTest, TheNearestControlPointDecides)
{
    const struct {
        Vector2 p;
        int point;
        float distance;
    } cases[] = {
        {{80, 60}, kLeftPad, 0.0f},
        {{100, 60}, kLeftPad, 20.0f},
        {{293, 100}, kRightPad, 40.0f},
        {{900, 60}, kJumpPad, 56.67f},
        {{0, 600}, kTopLeftPoint, 84.0f},
        {{-1000, -1000}, kNoPoint, -1.0f},
        {{-1, 60}, kNoPoint, -1.0f},
        {{1067, 60}, kNoPoint, -1.0f},
        {{80, 601}, kNoPoint, -1.0f},
    };
    for (const auto& c : cases) {
        // Starts at the value that the off-screen cases expect to read afterwards.
        float distance = -1.0f;
        EXPECT_EQ(mGetPointNum(c.p, &distance), c.point) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(distance, c.distance, 0.01f) << c.p.x << "," << c.p.y;
    }
    EXPECT_TRUE(isLeft(90, 60));
    EXPECT_TRUE(isRight(280, 70));
    EXPECT_TRUE(isUp(950, 40));
    EXPECT_TRUE(isUp222(5, 595));
    EXPECT_FALSE(isUp(80, 60));
    updateSF(186.5f, 60);
    EXPECT_FLOAT_EQ(input.factor, 0.5f);
    // This point belongs to the jump pad, so the factor must still read 0.5 and not 870/213.
    updateSF(950, 60);
    EXPECT_FLOAT_EQ(input.factor, 0.5f);
}

// A touch is stored by position, without a finger's number. Both touches here are nearest to the
// left pad, so the second takes the place of the first and the list keeps one entry.
TEST_F(ControlTest, ASecondFingerOnAPadReplacesTheFirst)
{
    ChangeTouch(80, 60, 0);
    ChangeTouch(100, 70, 0);
    ASSERT_EQ(touchs.size(), 1u);
    EXPECT_FLOAT_EQ(touchs[0].x, 100.0f);
    // Lifting the first finger ends the nearest stored touch: the hero stops.
    ChangeTouch(80, 60, 2);
    EXPECT_TRUE(touchs.empty());
    input.Reset();
    UpdateMyInput();
    EXPECT_FALSE(input.left);

    // Touches near the top-left point replace nothing.
    ChangeTouch(10, 590, 0);
    ChangeTouch(12, 592, 0);
    EXPECT_EQ(touchs.size(), 2u);
}

// The third argument is the event: 0 begins, 1 moves, 2 ends. The move to (900, 80) is about 60
// units from the jump touch and far from the other, so only the jump touch changes. The end at
// (120, 200) is about 146 from (80, 60) and some 789 from (900, 80), so it removes the first.
TEST_F(ControlTest, MovesAndEndsGoToTheNearestTouch)
{
    ChangeTouch(80, 60, 0);
    ChangeTouch(956.67f, 60, 0);
    ChangeTouch(900, 80, 1);
    ASSERT_EQ(touchs.size(), 2u);
    EXPECT_EQ(touchs[0].state, 0);
    EXPECT_FLOAT_EQ(touchs[1].x, 900.0f);
    EXPECT_EQ(touchs[1].state, 1);
    ChangeTouch(500, 300, 7);  // no such event
    EXPECT_EQ(touchs.size(), 2u);
    ChangeTouch(120, 200, 2);
    ASSERT_EQ(touchs.size(), 1u);
    EXPECT_FLOAT_EQ(touchs[0].x, 900.0f);
    // Distance does not limit the match: an end at the corner still removes the last touch. The
    // end and the move after it meet an empty list and must do nothing.
    ChangeTouch(0, 0, 2);
    ChangeTouch(0, 0, 2);
    ChangeTouch(0, 0, 1);
    EXPECT_TRUE(touchs.empty());
}

// Window y runs down and virtual y runs up. At 2400 x 1080 the screen covers the pixels from 240
// to 2160, so x 1200 becomes 960 / 1920 of 1066.67, or 533.33. At 1024 x 768 it is 576 pixels high
// between bands of 96, so y 100 lies 4 pixels below its top: 600 - 4.17 = 595.83.
TEST_F(ControlTest, WindowPointsBecomeVirtualUnits)
{
    const struct {
        int width, height;
        float x, y;
        float X, Y;
    } cases[] = {
        {1280, 720, 0, 0, 0, 600},
        {1280, 720, 1280, 720, 1066.67f, 0},
        {1280, 720, 640, 360, 533.33f, 300},
        // A wide window: its side strips count at the screen's edges.
        {2400, 1080, 240, 540, 0, 300},
        {2400, 1080, 100, 540, 0, 300},
        {2400, 1080, 1200, 1080, 533.33f, 0},
        {2400, 1080, 2300, 0, 1066.67f, 600},
        // A window made narrower than the screen: its bands above and
        // below count at the screen's edges.
        {1024, 768, 512, 384, 533.33f, 300},
        {1024, 768, 0, 100, 0, 595.83f},
        {1024, 768, 512, 800, 533.33f, 0},
        {1024, 768, 10, 50, 10.42f, 600},
    };
    for (const auto& c : cases) {
        s_width = c.width;
        s_height = c.height;
        // ToCoord overwrites its arguments, so it gets copies and the case keeps its input for the
        // messages.
        float x = c.x;
        float y = c.y;
        ToCoord(x, y);
        EXPECT_NEAR(x, c.X, 0.05f) << c.width << " " << c.x;
        EXPECT_NEAR(y, c.Y, 0.05f) << c.width << " " << c.y;
    }
}

// Left and right add up to the horizontal direction, so both together cancel to 0 while up stays
// 1. The two factors have opposite signs: LeftFactor is 1 for left, RightFactor is -1 for right.
TEST_F(ControlTest, FlyDirectionAndFactorsFollowTheFlags)
{
    input.Reset();
    EXPECT_EQ(input.GetFlyDir(), Vector2(0, 0));
    input.left = true;
    input.up = true;
    EXPECT_EQ(input.GetFlyDir(), Vector2(-1, 1));
    EXPECT_FLOAT_EQ(input.LeftFactor(), 1.0f);
    EXPECT_FLOAT_EQ(input.RightFactor(), 0.0f);
    input.right = true;
    EXPECT_EQ(input.GetFlyDir(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(input.RightFactor(), -1.0f);
    EXPECT_TRUE(input.UpControl());
}

TEST_F(ControlTest, TouchesBeforeStartUpAreDropped)
{
    // In a 1280 x 720 window this pixel is (80, 60) in virtual units, the middle of the left pad.
    // The touch is dropped because the game is not started, not because it misses.
    const float point[2] = {96, 648};
    mMultiTouchBeg(point, 1);
    EXPECT_TRUE(touchs.empty());
    // ChangeTouch has no such condition and stores the touch, which gives mClearTouch something to
    // leave alone.
    ChangeTouch(80, 60, 0);
    mClearTouch();  // start-up has not finished
    EXPECT_EQ(touchs.size(), 1u);
}

// A level of the running game with a hero standing on the ground.
class RunningLevelTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        RunToMainPhase();
        // The first level's intro story would take the touches: it has ended.
        dialog_manager->intro_done = true;
        plm->LoadLevel(0);
        // Played, as the world map leaves it once the level has come in.
        pmap->state = Map::kPlay;
        game = plm->GetCurlevel();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use both
        // pointers unchecked.
        ASSERT_NE(game, nullptr);
        hero = Hero::Instance();
        ASSERT_NE(hero, nullptr);
        hero->can_jump = 9;
    }

    // Both are borrowed from the running game and not deleted here; they hold only as long as the
    // level does.
    Hero* hero = nullptr;
    Game* game = nullptr;
};

// Distance to the corner (W, H) decides. (980, 520) is about 118 units away and pauses; 140 units
// is too far to pause but does not jump either, although the jump pad is the nearest control point
// there. That touch is still stored.
TEST_F(RunningLevelTest, TheTopRightCornerPausesInsteadOfJumping)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const struct {
        Vector2 p;
        bool jumps;
        bool pauses;
    } cases[] = {
        {DXRenderSystem::pu, true, false},
        {{W - 99, H - 99}, false, false},  // 140 units from the corner
        {{980, 520}, false, true},
    };
    for (const auto& c : cases) {
        // A pause leaves the flag set, the time scale at 0 and a window open, so each case starts
        // by undoing what the one before may have done.
        hero->jump = false;
        hero->can_jump = 9;
        game->pause = false;
        game->time_scale = 1.0f;
        pmenu->HideAll();
        touchs.clear();
        Touch(mMultiTouchBeg, c.p.x, c.p.y);
        EXPECT_EQ(hero->jump, c.jumps) << c.p.x << "," << c.p.y;
        EXPECT_EQ(game->pause, c.pauses) << c.p.x << "," << c.p.y;
        if (c.pauses) {
            EXPECT_EQ(game->time_scale, 0.0f);
            EXPECT_TRUE(touchs.empty());
            EXPECT_TRUE(pmenu->IsShow("GameMenuWindow"));
            EXPECT_EQ(GameMenuWindow::Instance()->flyProgress, 1.0f);
            EXPECT_EQ(GameMenuWindow::Instance()->dimTo, 1.0f);
        } else {
            EXPECT_EQ(touchs.size(), 1u);
        }
    }
}

TEST_F(RunningLevelTest, NoPauseWhileTheHeroIsDeadOrADialogWindowIsUp)
{
    hero->state = Hero::kDying;
    Touch(mMultiTouchBeg, 980, 520);
    EXPECT_FALSE(game->pause);
    // The hero is brought back first, so that in the second half the freeze alone can hold off the
    // pause.
    hero->state = Hero::kGo;
    game->freeze = true;
    Touch(mMultiTouchBeg, 980, 520);
    EXPECT_FALSE(game->pause);
}

// The flags last one frame and are worked out again from the stored touches by each mUpdate, while
// the touches stay until they are ended.
TEST_F(RunningLevelTest, HeldPadsSteerTheHeroEveryFrame)
{
    Touch(mMultiTouchBeg, 80, 60);
    Touch(mMultiTouchBeg, 293, 60);
    mUpdate(kStep);
    EXPECT_TRUE(pinput->right);
    EXPECT_FALSE(pinput->left);
    EXPECT_FLOAT_EQ(pinput->factor, 1.0f);
    // The display's drawing ends the frame's pads; the factor stays.
    mRender();
    EXPECT_FALSE(pinput->right);
    EXPECT_FLOAT_EQ(pinput->factor, 1.0f);
    // Ends the right pad's touch. The one left at (80, 60) is then the only candidate for the move
    // to x 150.
    Touch(mMultiTouchEnd, 293, 60);
    Touch(mMultiTouchMov, 150, 60);
    mUpdate(kStep);
    EXPECT_TRUE(pinput->left);
    EXPECT_FALSE(pinput->right);
    EXPECT_NEAR(pinput->factor, 70.0f / 213.0f, 1e-3);
    mRender();
    // The cancel arrives at (0, 0), away from the held touch at (150, 60), and must release it all
    // the same.
    const float none[2] = {0, 0};
    mMultiTouchCancel(none, 1);
    mUpdate(kStep);
    EXPECT_FALSE(pinput->left);
    EXPECT_FLOAT_EQ(pinput->factor, 0.5f);
    mRender();
}

TEST_F(RunningLevelTest, TheBackKeyPausesARunningLevel)
{
    // A held touch tells the two outcomes apart: a key press that is ignored keeps it, one that
    // pauses clears the list.
    Touch(mMultiTouchBeg, 80, 60);
    // While skip_c is not 0 the back key is ignored.
    skip_c = 3;
    onBackButton();
    EXPECT_EQ(touchs.size(), 1u);
    EXPECT_FALSE(game->pause);
    skip_c = 0;
    onBackButton();
    EXPECT_TRUE(touchs.empty());
    EXPECT_TRUE(game->pause);
    EXPECT_TRUE(pmenu->IsShow("GameMenuWindow"));
}

TEST_F(RunningLevelTest, GoingToTheBackgroundPausesAtOnce)
{
    mOnBackground();
    EXPECT_TRUE(game->pause);
    // The corner touch leaves flyProgress at 1. Here it is 0 at once, and the dimming goes from 1
    // to 1, so the menu stands complete without any frame being run.
    EXPECT_EQ(GameMenuWindow::Instance()->flyProgress, 0.0f);
    EXPECT_EQ(GameMenuWindow::Instance()->dimFrom, 1.0f);
    EXPECT_EQ(GameMenuWindow::Instance()->dimTo, 1.0f);
}

TEST_F(StartupTest, TouchesDuringTheIntroAreDropped)
{
    // Loading ends while the logo still shows, so being loaded is not enough for touches to count;
    // they do from the main phase on.
    while (!isLoaded())
        Frame();
    Touch(mMultiTouchBeg, 80, 60);
    EXPECT_TRUE(touchs.empty());
    RunToMainPhase();
    Touch(mMultiTouchBeg, 80, 60);
    EXPECT_EQ(touchs.size(), 1u);
    // One call empties both the touches and the draw list.
    clearDrawStack();
    EXPECT_TRUE(touchs.empty());
    EXPECT_TRUE(render_ids.empty());
}

} // namespace
