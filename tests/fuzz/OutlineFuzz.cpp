// Outline files (".ai"), cut into the strips of a picture and placed.
#include "FuzzInput.h"
#include "app/engine/GameSystem.h"
#include "effects/shattering/AILoader.h"
#include "game/ServiceHooks.h"
#include "platform/OffscreenGL.h"
#include "support/TgaPicture.h"

// The outline's picture loads through the renderer.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    game_system.Init(1280, 720);
    FuzzInput::AddFixedAsset("shape.tga", TgaPicture(32, 32));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset("shape.ai", data, size);
    AILoader::static_fd.clear();
    FuzzInput::Run([] {
        AILoader outline("shape.ai", "shape.tga", 1.5f);
        outline.MoveRotate(Vector2(100, 100), 30.0f);
    });
    return 0;
}
