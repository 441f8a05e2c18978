#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontProvider.h"
#include "support/HeroSoundWorld.h"
#include "ui/GameInterface.h"
#include "world/ScoreSystem.h"

// The first level running with its hero, its head-up display and score,
// over the window stack, the player data in a fresh folder, the picture
// fonts and the sound manager.
class LevelUiTest : public HeroSoundWorld {
protected:
    static constexpr float kStep = 0.05f;

    void SetUp() override
    {
        HeroSoundWorld::SetUp();
        players = std::make_unique<PlayersManager>();
        fonts = std::make_unique<FontProvider>("");
        LoadLevel(0);
        hud = GameInterface::Instance();
        ASSERT_NE(hud, nullptr);
        score = ScoreSystem::Instance();
        ASSERT_NE(score, nullptr);
        GameEngine::SetDeltaTime(kStep);
    }

    void TearDown() override
    {
        HeroSoundWorld::TearDown();
        fonts.reset();
        players.reset();
    }

    // The display's own frame, without the world's.
    void HudUpdates(int n, float dt = kStep)
    {
        for (int i = 0; i < n; ++i) {
            GameEngine::SetDeltaTime(dt);
            hud->Update();
        }
    }

    float W() const { return DXRenderSystem::screen_size.x; }
    float H() const { return DXRenderSystem::screen_size.y; }

    std::unique_ptr<PlayersManager> players;
    std::unique_ptr<FontProvider> fonts;
    GameInterface* hud = nullptr;
    ScoreSystem* score = nullptr;
};
