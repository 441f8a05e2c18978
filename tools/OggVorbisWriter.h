#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Encodes 16-bit samples as an Ogg Vorbis file with libvorbisenc. The
// stream serial is fixed, so the same samples give the same bytes.
class OggVorbisWriter {
public:
    // quality runs from -0.1 (smallest) to 1.0 (best).
    static bool Encode(const std::vector<int16_t>& samples, int channels, int rate, float quality,
                       std::vector<unsigned char>& out, std::string& error);
};
