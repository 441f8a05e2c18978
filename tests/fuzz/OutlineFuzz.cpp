// Outline files (".ai"), cut into the strips of a picture and placed.
#include "FuzzInput.h"
#include "app/engine/GameSystem.h"
#include "effects/shattering/AILoader.h"
#include "game/ServiceHooks.h"
#include "platform/OffscreenGL.h"

namespace {

// An uncompressed 32-bit TGA of 32 x 32 pixels.
std::string Picture()
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 32;
    tga[14] = 32;
    tga[16] = 32;
    tga[17] = 8;
    return tga + std::string(32 * 32 * 4, '\x7f');
}

}  // namespace

// The outline's picture loads through the renderer.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    game_system.Init(1280, 720);
    FuzzInput::AddFixedAsset("shape.tga", Picture());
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
