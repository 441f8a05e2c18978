#pragma once

#include <vector>

struct Rgba {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 0;
};

// An 8-bit RGBA picture being painted, rows from the top, straight alpha.
// Starts fully transparent.
class RgbaPicture {
public:
    RgbaPicture(int width, int height);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::vector<unsigned char>& GetPixels() const { return pixels_; }
    std::vector<unsigned char>& MutablePixels() { return pixels_; }

    Rgba Get(int x, int y) const;
    void Fill(const Rgba& colour);
    // Paints colour over the pixel with its alpha scaled by coverage
    // (0..255); points outside the picture are ignored.
    void Blend(int x, int y, const Rgba& colour, int coverage);

private:
    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
};
