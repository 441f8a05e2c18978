// An Ogg Vorbis music stream, decoded to its end.
#include <string>

#include "FuzzInput.h"
#include "platform/ck/CkVorbisDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CkVorbisDecoder decoder;
    std::string error;
    if (!decoder.Open(data, size, error))
        return 0;
    int16_t samples[4096];
    while (decoder.Read(samples, 2048) > 0) {
    }
    return 0;
}
