// Level files loaded into a world over the sample pack: every record built
// by its class, the static colliders joined, then a few frames run and drawn.
#include <memory>

#include "FuzzInput.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "audio/SoundManager.h"
#include "game/LevelHooks.h"
#include "game/ServiceHooks.h"
#include "graphics/AnimatedSprite.h"
#include "platform/OffscreenGL.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkConfig.h"
#include "ui/Menu.h"
#include "world/Game.h"

namespace {

constexpr int kFrames = 3;
constexpr float kDt = 1.0f / 60.0f;

}  // namespace

// Pictures load through the renderer; the world's windows, sounds and
// animations are those of the game.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(1280, 720);
    FuzzInput::LinkAssets(TOBB_FUZZ_ASSETS);
    CkConfig config(nullptr);
    config.noDevice = true;
    config.clock = [] { return static_cast<double>(GameEngine::GetGameTime()); };
    CkInit(&config);
    static SoundManager sounds("");
    static Menu menu;
    AnimatedSprite::LoadAniList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset("level.bin", data, size);
    FuzzInput::Run([] {
        Game game;
        game.Load("level.bin");
        for (int i = 0; i < kFrames; ++i) {
            GameEngine::SetDeltaTime(kDt);
            game.Update();
            game.Draw();
        }
    });
    return 0;
}
