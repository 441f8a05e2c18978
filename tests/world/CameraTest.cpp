/*
 * Checks the Camera's arithmetic on a screen of 1000 x 600: centring and clamping to the level,
 * zoom, the vertical follow line, shake and scripted moves. The fixture sets the static screen
 * size before a test builds its Camera and puts the old one back afterwards. Tests that depend on
 * time set the global delta time first, call Update by hand and return the delta to 0 at the end,
 * so that later tests do not inherit it. The last test checks the lifetime of Game.
 */
#include "world/Camera.h"

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "world/Game.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = DXRenderSystem::screen_size;
        DXRenderSystem::screen_size = Vector2(1000.0f, 600.0f);
    }
    void TearDown() override { DXRenderSystem::screen_size = previous; }

    Vector2 previous;
};

TEST_F(CameraTest, ThereIsOneCameraWhileALevelIsLoaded)
{
    EXPECT_EQ(Camera::Instance(), nullptr);
    {
        // The inner block ends the camera's life, so the null check after it tests what the
        // destructor leaves behind.
        Camera camera(Box2(Vector2(5000.0f, 3000.0f), Vector2(0.0f, 0.0f)));
        EXPECT_EQ(Camera::Instance(), &camera);
        EXPECT_EQ(camera.GetClassName(), "Camera");
        const Box2 box = camera.GetBox();
        EXPECT_EQ(box.min, Vector2(0.0f, 0.0f));
        EXPECT_EQ(box.max, Vector2(1000.0f, 600.0f));
    }
    EXPECT_EQ(Camera::Instance(), nullptr);
}

TEST_F(CameraTest, CentringKeepsTheViewInsideTheLevel)
{
    // The origin is the centre less half the screen, then clamped: (2000, 1000) gives (1500, 700);
    // (100, 100) would give (-400, -200) and is raised to (0, 0); (4900, 2900) would give (4400,
    // 2600) and is lowered to the level size less the screen, (4000, 2400). For the 800 x 400
    // level that upper limit is (-200, -200).
    const struct {
        Box2 level;
        Vector2 centre;
        Vector2 origin;
    } cases[] = {
        {Box2(Vector2(5000, 3000), Vector2(0, 0)), Vector2(2000, 1000), Vector2(1500, 700)},
        {Box2(Vector2(5000, 3000), Vector2(0, 0)), Vector2(100, 100), Vector2(0, 0)},
        {Box2(Vector2(5000, 3000), Vector2(0, 0)), Vector2(4900, 2900), Vector2(4000, 2400)},
        // A level smaller than the screen: the upper limit wins.
        {Box2(Vector2(800, 400), Vector2(0, 0)), Vector2(400, 200), Vector2(-200, -200)},
    };
    for (const auto& c : cases) {
        Camera camera(c.level);
        camera.SetCameraPos(c.centre);
        EXPECT_EQ(camera.view_origin, c.origin) << c.centre.x;
        EXPECT_EQ(camera.GetBox().GetCentre(), c.origin + Vector2(500.0f, 300.0f)) << c.centre.x;
        EXPECT_EQ(camera.GetBox().GetHalfSize(), Vector2(500.0f, 300.0f));
    }
}

TEST_F(CameraTest, ZoomingOutGrowsTheBoxAboutItsCentre)
{
    Camera camera(Box2(Vector2(5000.0f, 3000.0f), Vector2(-5000.0f, -3000.0f)));
    camera.SetCameraPos(Vector2(0.0f, 0.0f));
    // Half the scale shows twice the extent: the half size of 500 x 300 becomes 1000 x 600 about
    // the same centre.
    camera.Scale(0.5f, Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.GetBox().GetCentre(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.GetBox().GetHalfSize(), Vector2(1000.0f, 600.0f));
    camera.Scale(2.0f, Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.GetBox().GetHalfSize(), Vector2(500.0f, 300.0f));
}

TEST_F(CameraTest, TheShownBoxIsWhatTheZoomedDrawingPutsOnTheScreen)
{
    Camera camera(Box2(Vector2(5000.0f, 3000.0f), Vector2(-5000.0f, -3000.0f)));
    camera.SetCameraPos(Vector2(100.0f, 50.0f));
    EXPECT_EQ(camera.GetShownBox().min, camera.GetBox().min) << "unzoomed, the view itself";
    EXPECT_EQ(camera.GetShownBox().max, camera.GetBox().max);
    // Zoomed in about the view's centre: the middle of the view fills the screen.
    camera.Scale(2.0f, Vector2(100.0f, 50.0f));
    EXPECT_EQ(camera.GetShownBox().GetCentre(), Vector2(100.0f, 50.0f));
    EXPECT_EQ(camera.GetShownBox().GetHalfSize(), Vector2(250.0f, 150.0f));
    // Zoomed out, as far as the grown view box reaches.
    camera.Scale(0.5f, Vector2(100.0f, 50.0f));
    EXPECT_EQ(camera.GetShownBox().GetCentre(), Vector2(100.0f, 50.0f));
    EXPECT_EQ(camera.GetShownBox().GetHalfSize(), camera.GetBox().GetHalfSize());
}

TEST_F(CameraTest, TheFollowLineRisesOnlyWhenTheHeroIsHighAboveTheCentre)
{
    Camera camera(Box2(Vector2(100000.0f, 100000.0f), Vector2(-100000.0f, 0.0f)));
    EXPECT_EQ(camera.y_offset, 120.0f);
    camera.SetHeroPos(Vector2(2000.0f, 120.0f));
    EXPECT_EQ(camera.view_origin, Vector2(1500.0f, 0.0f));
    camera.SetHeroPos(Vector2(2000.0f, 400.0f));
    EXPECT_EQ(camera.follow_line, 0.0f);
    // The hero can stand up to 450 above the line before it moves: 400 leaves it at 0, and 500
    // lifts it to 500 - 450 = 50.
    camera.SetHeroPos(Vector2(2000.0f, 500.0f));
    EXPECT_EQ(camera.follow_line, 50.0f);
    EXPECT_EQ(camera.view_origin.y, 50.0f);
    // Dropping below the rest height pulls the view down at once.
    camera.SetHeroPos(Vector2(2000.0f, 100.0f));
    EXPECT_EQ(camera.view_origin.y, 0.0f);  // kept at the level minimum
    // Below the rest height the line is the hero's height less y_offset, 100 - 120 = -20. The line
    // itself is not clamped, just the view origin.
    EXPECT_EQ(camera.follow_line, -20.0f);
}

TEST_F(CameraTest, TheFollowLineEasesToTheGround)
{
    GameEngine::SetDeltaTime(0.1f);
    Camera camera(Box2(Vector2(100000.0f, 100000.0f), Vector2(-100000.0f, -100000.0f)));
    camera.SetDownCDPos(Vector2(0.0f, 1120.0f));
    // The target is the ground height less y_offset: 1120 - 120 = 1000. A step of 0.1 s then moves
    // the line by 25, and fast_follow raises this to 37.5.
    EXPECT_EQ(camera.follow_target, 1000.0f);
    camera.Update();
    EXPECT_FLOAT_EQ(camera.follow_line, 25.0f);
    camera.fast_follow = 2;
    camera.Update();
    EXPECT_FLOAT_EQ(camera.follow_line, 25.0f + 37.5f);
    // Within 100 units the step shrinks with the distance.
    for (int i = 0; i < 200; ++i)
        camera.Update();
    EXPECT_NEAR(camera.follow_line, 1000.0f, 0.01f);
    // A held height keeps a higher landing from moving the target.
    camera.SetDownCDPosTimed(500.0f);
    camera.SetDownCDPos(Vector2(0.0f, 900.0f));
    EXPECT_EQ(camera.follow_target, 500.0f - 120.0f);
    GameEngine::SetDeltaTime(0.0f);
}

TEST_F(CameraTest, ShakeAndZoomRunOutOverTime)
{
    GameEngine::SetDeltaTime(0.25f);
    Camera camera(Box2(Vector2(100000.0f, 100000.0f), Vector2(-100000.0f, -100000.0f)));
    camera.EnableJolting(3.0f, 1.0f);
    camera.Update();
    // Each update of 0.25 s takes 0.5 off the shake time. When it would reach 0 it is first held
    // at 1e-8, which keeps it non-zero for one more update, and then it becomes 0.
    EXPECT_FLOAT_EQ(camera.shake_time, 0.5f);
    camera.Update();
    EXPECT_EQ(camera.shake_time, 1e-8f);
    camera.Update();
    EXPECT_EQ(camera.shake_time, 0.0f);
    camera.EnableCameraMinus();
    for (int i = 0; i < 20; ++i)
        camera.Update();
    EXPECT_FLOAT_EQ(camera.zoom, 0.7f);
    EXPECT_GT(camera.GetBox().GetWidth(), 1000.0f);
    camera.EnableCameraPlus();
    for (int i = 0; i < 20; ++i)
        camera.Update();
    EXPECT_EQ(camera.zoom, 1.0f);
    camera.Scale(0.5f, Vector2(0.0f, 0.0f));
    camera.Update();
    EXPECT_EQ(camera.zoom, 0.5f);
    GameEngine::SetDeltaTime(0.0f);
}

TEST_F(CameraTest, AScriptedMoveFliesBackAndEnds)
{
    GameEngine::SetDeltaTime(1.0f / 60.0f);
    Camera camera(Box2(Vector2(100000.0f, 100000.0f), Vector2(-100000.0f, -100000.0f)));
    camera.SetHeroPos(Vector2(500.0f, 120.0f));
    ASSERT_TRUE(camera.MoveCameraBegin());
    EXPECT_FALSE(camera.MoveCameraBegin());
    EXPECT_TRUE(camera.isMove());
    // 1300 units a second while more than 400 units away, then slowing
    // linearly: each frame's step against the distance left before it.
    const float fullStep = 1300.0f / 60.0f;
    int far = 0, near = 0;
    camera.MoveCameraLoop(Vector2(3000.0f, 0.0f));
    camera.Update();
    for (int i = 0; i < 600; ++i) {
        const float left = 3000.0f - camera.view_origin.x;
        camera.MoveCameraLoop(Vector2(3000.0f, 0.0f));
        camera.Update();
        const float step = 3000.0f - camera.view_origin.x - left;
        // Speed is checked in two bands. A step that starts between 400 and 400 plus one full step
        // can end in the slow zone, so those frames are left out. Below 400 the step shrinks in
        // proportion: with 200 left it is 21.67 * 200 / 400 = 10.83.
        if (left > 400.0f + fullStep) {
            EXPECT_NEAR(-step, fullStep, 0.01f) << left;
            ++far;
        } else if (left > 100.0f && left < 400.0f) {
            EXPECT_NEAR(-step, fullStep * left / 400.0f, 0.01f) << left;
            ++near;
        }
    }
    // Without these counts the loop could pass with neither band ever entered.
    EXPECT_GT(far, 0);
    EXPECT_GT(near, 0);
    EXPECT_NEAR(camera.view_origin.x, 3000.0f, 1.0f);
    camera.MoveCameraEnd();
    int frames = 0;
    while (camera.isMove() && frames < 1000) {
        camera.Update();
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    // The hero at (500, 120) fixes the view to return to: 500 less half the screen width and 120
    // less y_offset give (0, 0).
    EXPECT_EQ(camera.view_origin, Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.mode, Camera::kFollow);
    GameEngine::SetDeltaTime(0.0f);
}

TEST(GameTest, TheWorldExistsBetweenItsConstructionAndDestruction)
{
    EXPECT_FALSE(Game::IsSet());
    {
        Game world;
        EXPECT_TRUE(Game::IsSet());
        EXPECT_EQ(Game::Instance(), &world);
    }
    EXPECT_FALSE(Game::IsSet());
    EXPECT_EQ(Game::Instance(), nullptr);
}

} // namespace
