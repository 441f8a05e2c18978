#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "graphics/DXRenderSystem.h"
#include "game/ServiceHooks.h"

namespace {

TEST(GameEngineTest, EachStepSetsTheDeltaAndAddsToTheGameTime)
{
    const float start = GameEngine::GetGameTime();
    for (int i = 0; i < 3; ++i)
        GameEngine::SetDeltaTime(0.02f);
    EXPECT_FLOAT_EQ(GameEngine::GetDeltaTime(), 0.02f);
    EXPECT_NEAR(GameEngine::GetGameTime() - start, 0.06f, 1e-6f);

    // A different step replaces the delta and still adds to the game time.
    GameEngine::SetDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(GameEngine::GetDeltaTime(), 0.05f);
    EXPECT_NEAR(GameEngine::GetGameTime() - start, 0.11f, 1e-6f);
}

TEST(GameEngineTest, AGameSystemStartsWithoutRendererAndWithAnEmptyEnabledEvent)
{
    GameSystem system;
    EXPECT_EQ(system.render, nullptr);
    EXPECT_EQ(system.sprite_manager, nullptr);
    EXPECT_TRUE(system.update_event.enabled);
    EXPECT_EQ(system.update_event.Count(), 0u);
}

TEST(GameEngineTest, DestroyReleasesWhatInitMadeAndIsSafeBeforeInit)
{
    GameSystem system;
    system.Destroy();
    EXPECT_EQ(system.render, nullptr);
    EXPECT_EQ(system.sprite_manager, nullptr);

    ServiceHooks::Install();
    system.Init(1280, 720);
    EXPECT_NE(system.render, nullptr);
    EXPECT_NE(system.sprite_manager, nullptr);
    system.Destroy();
    EXPECT_EQ(system.render, nullptr);
    EXPECT_EQ(system.sprite_manager, nullptr);
    system.Destroy();  // a second destroy finds nothing left
}

// The leak checker fails this test if the first renderer or registry is lost.
TEST(GameEngineTest, ASecondInitReplacesWhatTheFirstMade)
{
    GameSystem system;
    ServiceHooks::Install();
    system.Init(320, 240);
    const DXRenderSystem* firstRender = system.render;
    system.Init(1280, 720);
    ASSERT_NE(system.render, nullptr);
    EXPECT_NE(system.sprite_manager, nullptr);
    // The second start made a renderer of its own, for the new window size.
    EXPECT_NE(system.render, firstRender);
    EXPECT_EQ(DXRenderSystem::real_size.x, 1280.0f);
    EXPECT_EQ(DXRenderSystem::real_size.y, 720.0f);
    system.Destroy();
}

TEST(GameEngineTest, MouseAndFrameRateAnswersAreFixed)
{
    EXPECT_EQ(GameEngine::GetMousePos(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(GameEngine::GetFPS(), 10);
}

}  // namespace
