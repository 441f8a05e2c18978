#pragma once

#include <vector>

class RgbaPicture;

// Baseline JPEG of a picture's colour (alpha is dropped) at quality 90. The
// encoder holds no clock or random state, so the same pixels give the same
// bytes.
class JpegWriter {
public:
    static constexpr int kQuality = 90;

    // False when the encoder fails; out then holds nothing.
    static bool Encode(const RgbaPicture& picture, std::vector<unsigned char>& out);
};
