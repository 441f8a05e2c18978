/*
 * Turns a sound file held in memory into one CkPcm. CkDecodeSound picks the decoder by the leading
 * bytes, and DecodeVorbis pulls chunks until the decoder gives no more. On failure pcm may hold
 * part of the sound, so only the returned bool tells whether to use it.
 */
#include "platform/ck/CkPcm.h"

#include <cstring>

#include "platform/ck/CkVorbisDecoder.h"
#include "platform/ck/CkWav.h"

namespace {

bool DecodeVorbis(const unsigned char* data, size_t size, CkPcm& pcm, std::string& error)
{
    CkVorbisDecoder decoder;
    if (!decoder.Open(data, size, error))
        return false;
    pcm.channels = decoder.GetChannels();
    pcm.rate = decoder.GetRate();
    pcm.samples.clear();
    const size_t chunk = 4096;
    // A chunk is counted in frames, so stereo needs 8192 values.
    std::vector<int16_t> buffer(chunk * static_cast<size_t>(pcm.channels));
    for (;;) {
        const size_t frames = decoder.Read(buffer.data(), chunk);
        if (frames == 0)
            break;
        const size_t count = frames * static_cast<size_t>(pcm.channels);
        // Checked before the insert, so the samples never grow past the limit.
        if (pcm.samples.size() + count > kCkMaxSamples) {
            error = "the sound is too long";
            return false;
        }
        pcm.samples.insert(pcm.samples.end(), buffer.begin(), buffer.begin() + static_cast<long>(count));
    }
    // The loop ends on zero frames whatever the cause; this check keeps a sound cut short by
    // damage from passing as whole.
    if (decoder.HasFailed()) {
        error = "the Ogg Vorbis data is damaged";
        return false;
    }
    return true;
}

} // namespace

bool CkIsOgg(const unsigned char* data, size_t size)
{
    return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

bool CkDecodeSound(const unsigned char* data, size_t size, CkPcm& pcm, std::string& error)
{
    bool decoded = false;
    if (CkIsOgg(data, size))
        decoded = DecodeVorbis(data, size, pcm, error);
    else if (CkIsWav(data, size))
        decoded = CkReadWav(data, size, pcm, error);
    else
        error = "neither a WAVE nor an Ogg Vorbis file";
    if (decoded && pcm.samples.empty()) {
        error = "the sound holds no samples";
        decoded = false;
    }
    return decoded;
}
