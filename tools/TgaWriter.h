#pragma once

#include <vector>

class Picture;

// Uncompressed true-colour TGA, the layout the game's reader takes: an
// 18-byte header without image ID or colour map, then BGR or BGRA pixels
// with the bottom row first.
class TgaWriter {
public:
    static constexpr int kHeaderSize = 18;

    // 32 bits a pixel with alpha, else 24 (the alpha is dropped).
    static std::vector<unsigned char> Encode(const Picture& picture, bool alpha);
};
