#pragma once

#include <vector>

class RgbaPicture;

// Uncompressed TGA, the layouts the game's reader takes: an 18-byte header
// without image ID, then the pixels with the bottom row first. Alpha is
// kept only in 32-bit true colour.
class TgaWriter {
public:
    static constexpr int kHeaderSize = 18;
    static constexpr int kMaxPalette = 256;

    // 32 bits a pixel with alpha, else 24 (the alpha is dropped).
    static std::vector<unsigned char> Encode(const RgbaPicture& picture, bool alpha);
    // One luminance byte a pixel.
    static std::vector<unsigned char> EncodeGrey(const RgbaPicture& picture);
    // One index byte a pixel into a BGR palette in order of first use. A
    // picture of more colours has them coarsened until they fit.
    static std::vector<unsigned char> EncodeIndexed(const RgbaPicture& picture);
};
