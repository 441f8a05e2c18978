#pragma once

#include <gtest/gtest.h>

#include "app/engine/GameSystem.h"
#include "player/JNIMetods.h"
#include "graphics/CacheData.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSpriteManager.h"
#include "support/GLContext.h"

// A current GL context and the game system's renderer and texture registry,
// with the registry and the pixel cache empty and memory not low. Each test
// starts a frame that shows GLContext::kWidth x kHeight units, one a pixel.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = &GLContext::WithRenderer();
        Reset();
        gl->BeginFrame(GLContext::kWidth, GLContext::kHeight);
    }

    void TearDown() override { Reset(); }

    static void Reset()
    {
        SimpleSpriteManager::Instance()->Clear();
        datas_.clear();
        JNIMetods::is_low_mem = -1;
    }

    DXRenderSystem& render() { return *game_system.render; }
    SimpleSpriteManager& registry() { return *SimpleSpriteManager::Instance(); }

    GLContext* gl = nullptr;
};
