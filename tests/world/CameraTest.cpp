#include "world/Camera.h"

#include <gtest/gtest.h>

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
    camera.Scale(0.5f, Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.GetBox().GetCentre(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.GetBox().GetHalfSize(), Vector2(1000.0f, 600.0f));
    camera.Scale(2.0f, Vector2(0.0f, 0.0f));
    EXPECT_EQ(camera.GetBox().GetHalfSize(), Vector2(500.0f, 300.0f));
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
