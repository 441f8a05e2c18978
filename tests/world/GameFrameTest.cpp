#include "world/Game.h"

#include <gtest/gtest.h>

#include "app/GameEngine.h"

namespace {

TEST(GameFrameTest, ThePauseFlagEasesTheTimeScaleAndAFreezeLastsOneFrame)
{
    Game game;
    // Paused at scale 1 with frames of 1/60 s: the world runs for 9 frames.
    game.pause = true;
    int frames = 0;
    while (game.time_scale > 0.0f && frames < 100) {
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        game.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(game.level_time, 0.0f);
    game.pause = false;
    game.freeze = true;
    GameEngine::SetDeltaTime(0.1f);
    game.Update();
    EXPECT_NEAR(game.time_scale, 0.6f, 1e-6);
    EXPECT_NEAR(game.level_time, 0.1f, 1e-6);
    EXPECT_FALSE(game.freeze);
    game.Update();
    game.Update();
    EXPECT_EQ(game.time_scale, 1.0f);
}

} // namespace
