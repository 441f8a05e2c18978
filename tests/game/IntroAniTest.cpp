#include "game/IntroAni.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <GLES/gl.h>

#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "game/ServiceHooks.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "support/GLContext.h"
#include "ui/Menu.h"

namespace {

// The renderer of a 1280 x 720 window on the sample pack, the animation
// table loaded, and a frame that shows the whole virtual screen.
class IntroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = &GLContext::Instance();
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        if (!game_system.render) {
            ServiceHooks::Install();
            game_system.Init(1280, 720);
        } else {
            game_system.render->Init(1280, 720);
        }
        AnimatedSprite::LoadAniList();
    }

    void TearDown() override
    {
        AnimatedSprite::ClearAniList();
        SimpleSpriteManager::Instance()->Clear();
    }

    // Steps of 1/60 s until the state changes; answers how many it took.
    static int StepsInState(IntroAni& intro, float dt)
    {
        const int state = intro.state;
        int steps = 0;
        while (intro.state == state && steps < 1000) {
            GameEngine::SetDeltaTime(dt);
            intro.Update();
            ++steps;
        }
        return steps;
    }

    void DrawOverBlack(IntroAni& intro)
    {
        const Vector2& size = DXRenderSystem::screen_size;
        gl->BeginFrame(size.x, size.y);
        intro.Draw();
        game_system.render->RenderCommands();
    }

    // The window pixel at a fraction of its width and height.
    std::array<int, 4> At(float fx, float fy) const
    {
        return gl->ReadPixel(static_cast<int>(fx * (GLContext::kWidth - 1)),
                             static_cast<int>(fy * (GLContext::kHeight - 1)));
    }

    GLContext* gl = nullptr;
};

TEST_F(IntroTest, StatesFollowTheirRates)
{
    IntroAni intro;
    EXPECT_EQ(intro.state, IntroAni::kWaiting);
    EXPECT_EQ(StepsInState(intro, 1.0f / 60.0f), 1000);  // waits for Start
    intro.Start();
    EXPECT_EQ(intro.state, IntroAni::kStarted);
    EXPECT_EQ(intro.timer, 1.0f);
    // About 30 steps to reach 0, one at the tiny timer, then the change.
    EXPECT_NEAR(StepsInState(intro, 1.0f / 60.0f), 31, 1);
    EXPECT_EQ(intro.state, IntroAni::kLogo);
    // A long frame is clamped to 0.05 s: the logo still lasts two steps.
    EXPECT_EQ(StepsInState(intro, 0.05f), 3);
    EXPECT_EQ(intro.state, IntroAni::kFade);
    EXPECT_NEAR(StepsInState(intro, 1.0f / 60.0f), 21, 1);
    EXPECT_EQ(intro.state, IntroAni::kDone);
    EXPECT_EQ(StepsInState(intro, 1.0f / 60.0f), 1000);
}

TEST_F(IntroTest, TheFadeHoldsTheWindowsOff)
{
    Menu menu;
    IntroAni intro;
    intro.Start();
    StepsInState(intro, 1.0f / 60.0f);
    StepsInState(intro, 1.0f / 60.0f);
    ASSERT_EQ(intro.state, IntroAni::kFade);
    for (int i = 0; intro.state == IntroAni::kFade; ++i) {
        menu.inputDelay = 0;
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        intro.Update();
        EXPECT_EQ(menu.inputDelay, 2) << i;
    }
    // The fade reaches the tiny timer once before it ends.
    EXPECT_EQ(intro.state, IntroAni::kDone);
    menu.inputDelay = 0;
    intro.Update();
    EXPECT_EQ(menu.inputDelay, 0);
}

TEST_F(IntroTest, StartKeepsTheHeroFramesThroughTheBulkRelease)
{
    IntroAni intro;
    intro.Start();
    ASSERT_FALSE(intro.hero.frames.empty());
    for (const Sprite* frame : intro.hero.frames) {
        ASSERT_NE(frame->texture, nullptr);
        EXPECT_TRUE(frame->texture->keep);
    }
    EXPECT_FALSE(intro.white.texture->keep);
}

TEST_F(IntroTest, TheLogoShowsOnWhiteAndFadesOut)
{
    IntroAni intro;
    DrawOverBlack(intro);
    const std::array<int, 4> corner = At(0.02f, 0.02f);
    // Below the lettering of the logo's name.
    const std::array<int, 4> centre = At(0.5f, 0.36f);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[1], 255);
    EXPECT_EQ(corner[2], 255);
    EXPECT_LT(centre[0], 200);  // the logo's colour, not white

    intro.Start();
    StepsInState(intro, 1.0f / 60.0f);
    StepsInState(intro, 1.0f / 60.0f);
    ASSERT_EQ(intro.state, IntroAni::kFade);
    intro.timer = 0.5f;
    DrawOverBlack(intro);
    EXPECT_NEAR(At(0.02f, 0.02f)[0], 128, 3);
    intro.state = IntroAni::kDone;
    DrawOverBlack(intro);
    EXPECT_EQ(At(0.02f, 0.02f)[0], 0);
    EXPECT_EQ(At(0.5f, 0.5f)[0], 0);
}

TEST_F(IntroTest, TheLoadingCircleFillsClockwiseFromTheTop)
{
    IntroAni intro;
    intro.Start();
    const Vector2& size = DXRenderSystem::screen_size;
    const Vector2& c = DXRenderSystem::screen_center;
    // A 64-unit window around the circle's centre.
    const float s = 32.0f;
    const struct {
        int percent;
        bool topRight, bottomRight, bottomLeft, topLeft;
    } cases[] = {
        {0, false, false, false, false},
        {25, true, false, false, false},
        {60, true, true, false, false},
        {100, true, true, true, true},
    };
    for (const auto& k : cases) {
        gl->BeginFrame(size.x, size.y);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(c.x - s, c.x + s, c.y - s, c.y + s, -20.0f, 20.0f);
        glMatrixMode(GL_MODELVIEW);
        intro.DrawLoading(k.percent, 1.0f);
        game_system.render->RenderCommands();
        // The fill is the sample pack's interface green; the background is white.
        const auto filled = [&](float fx, float fy) { return At(fx, fy)[0] < 150; };
        EXPECT_EQ(filled(0.8f, 0.9f), k.topRight) << k.percent;
        EXPECT_EQ(filled(0.8f, 0.1f), k.bottomRight) << k.percent;
        EXPECT_EQ(filled(0.2f, 0.1f), k.bottomLeft) << k.percent;
        EXPECT_EQ(filled(0.2f, 0.9f), k.topLeft) << k.percent;
    }
}

} // namespace
