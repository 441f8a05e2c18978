// Frame animation files (".anm").
#include "FuzzInput.h"
#include "graphics/AniFiles.h"

// The parsed data lives inside the lambda, so nothing read from one input carries over to the
// next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset("fuzz.anm", data, size);
    FuzzInput::Run([] {
        AnimatedSprite::AniData animation;
        ReadAniFile("fuzz.anm", animation);
    });
    return 0;
}
