// Particle effect files (".psx").
#include "FuzzInput.h"
#include "effects/particles/ParticleSystemInfo.h"

// Stores the input as an asset, then reads it into a fresh info object that Run's lambda discards.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset("fuzz.psx", data, size);
    FuzzInput::Run([] {
        ParticleSystemInfo info;
        ParticleSystemInfo::Read("fuzz.psx", info);
    });
    return 0;
}
