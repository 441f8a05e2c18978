#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/EntryFunctions.h"
#include "game/FrameDrawing.h"
#include "app/engine/GameSystem.h"
#include "game/IntroAni.h"
#include "player/JNIMetods.h"
#include "game/MainLoop.h"
#include "game/LevelHooks.h"
#include "game/ServiceHooks.h"
#include "game/TouchInput.h"
#include "graphics/DXRenderSystem.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

// The game's entry functions driven frame by frame in this process, on the
// sample pack, in a 1280 x 720 window, with a fresh data folder; the
// progress the loading screen receives is recorded with its frame number.
// Everything the start-up made is destroyed afterwards.
class StartupTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override
    {
        GLContext::Instance();
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        FileUtils::SetDataPath(data.path());
        LevelHooks::Install();
        if (!game_system.render) {
            ServiceHooks::Install();
            game_system.Init(1280, 720);
        } else {
            game_system.render->Init(1280, 720);
        }
        s_width = 1280;
        s_height = 720;
        JavaHost::RestoreAll();
        JavaHost::Replace("updateIntroProgress", "(I)V", [this](const JavaArgs& args) {
            progress.emplace_back(std::get<int32_t>(args.at(0)), frame);
            return JavaValue{};
        });
        JNIMetods::is_skip_upd_counter = 0;
        draw_intro_c = 30;
        skip_c = 10;
    }

    void TearDown() override
    {
        mDestroy();
        touchs.clear();
        render_ids.clear();
        JavaHost::RestoreAll();
        FileUtils::SetDataPath("");
        draw_intro_c = 30;
        skip_c = 10;
    }

    // One shell frame: the update, then the drawing.
    void Frame(float dt = kStep)
    {
        ++frame;
        mUpdate(dt);
        mRender();
    }

    // Runs until the first frame of the main phase has been updated.
    void RunToMainPhase()
    {
        while (!(iani && iani->state == IntroAni::kDone) && frame < kFrameLimit)
            Frame();
        Frame();
        ASSERT_TRUE(isLoaded());
    }

    // The window pixel that converts to the virtual point.
    static std::pair<float, float> Pixel(float x, float y)
    {
        const Vector2& size = DXRenderSystem::screen_size;
        return {x / size.x * s_width, (1.0f - y / size.y) * s_height};
    }

    static void Touch(void (*entry)(const float*, int), float x, float y)
    {
        const auto [px, py] = Pixel(x, y);
        const float point[2] = {px, py};
        entry(point, 1);
    }

    static constexpr int kFrameLimit = 1000;

    TempDir data;
    int frame = 0;
    // (percent, frame)
    std::vector<std::pair<int, int>> progress;
};
