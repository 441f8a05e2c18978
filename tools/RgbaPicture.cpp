/*
 * Keeps pixels as four bytes each, row after row, and lays colours over them with integer
 * arithmetic.
 */
#include "RgbaPicture.h"

#include <cstddef>

RgbaPicture::RgbaPicture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0)
{
}

Rgba RgbaPicture::Get(int x, int y) const
{
    // The caller must keep x and y inside the picture; only Blend tests them.
    const unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

void RgbaPicture::Fill(const Rgba& colour)
{
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = colour.r;
        pixels_[i + 1] = colour.g;
        pixels_[i + 2] = colour.b;
        pixels_[i + 3] = colour.a;
    }
}

void RgbaPicture::Blend(int x, int y, const Rgba& colour, int coverage)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0)
        return;
    unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Integer source-over, so every run gives the same bytes.
    const int sa = colour.a * (coverage > 255 ? 255 : coverage) / 255;
    const int da = p[3] * (255 - sa) / 255;
    const int outA = sa + da;
    // Nothing is visible here, and outA is the divisor below.
    if (outA == 0)
        return;
    const unsigned char source[3] = {colour.r, colour.g, colour.b};
    // Colours are weighted by their alpha, and outA / 2 rounds to nearest. White at sa 127 over
    // opaque black has da 128 and gives 127.
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<unsigned char>((source[c] * sa + p[c] * da + outA / 2) / outA);
    p[3] = static_cast<unsigned char>(outA);
}
