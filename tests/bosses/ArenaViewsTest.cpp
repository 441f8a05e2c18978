// The boss arenas fit every screen: on a 16:9 and on a 4:3 window the
// camera's view holds the whole width of the arena and its lowest screenful
// (all of it where the arena is no taller), and the floor stands above the
// touch pads at the bottom of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BossWorld.h"
#include "app/engine/GameSystem.h"
#include "graphics/DXRenderSystem.h"
#include "world/Camera.h"

namespace {

// The arenas' floor, and the height of the widest screen's view.
constexpr float kFloor = 160.0f;
constexpr float kScreenful = 600.0f;

struct Screen {
    int width;
    int height;
};

class ArenaViewsTest : public BossWorld, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        BossWorld::SetUp();
        game_system.render->Init(GetParam().width, GetParam().height);
    }

    void TearDown() override
    {
        BossWorld::TearDown();
        game_system.render->Init(1280, 720);
    }
};

TEST_P(ArenaViewsTest, TheViewHoldsTheWholeArenaAndTheFloorClearsThePads)
{
    // The pads' top: their centre's height plus half their picture.
    const float pads = DXRenderSystem::pl.y + PictureSize("button_right.png").y * 0.5f;
    for (const char* level : {"forest10.bin", "pesch10.bin", "egipth10.bin", "winter10.bin", "winter05.bin",
                              "water10.bin", "helowin10.bin", "hell10.bin"}) {
        LoadArena(level);
        // Past the boss's introduction, the camera settled.
        Steps(120);
        const Camera* camera = Camera::Instance();
        ASSERT_NE(camera, nullptr);
        const Box2 view = camera->GetBox();
        EXPECT_LE(view.min.x, camera->level_min.x) << level;
        EXPECT_GE(view.max.x, camera->level_max.x) << level;
        EXPECT_LE(view.min.y, camera->level_min.y) << level;
        EXPECT_GE(view.max.y, std::min(camera->level_max.y, camera->level_min.y + kScreenful)) << level;
        EXPECT_GT(kFloor - view.min.y, pads) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaViewsTest, ::testing::Values(Screen{1280, 720}, Screen{1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
