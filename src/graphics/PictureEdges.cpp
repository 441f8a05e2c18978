/*
 * Edits decoded pictures in place, in tightly packed rows without padding: one function overwrites
 * the outer frame, another darkens the rim around opaque areas.
 */
#include "graphics/PictureEdges.h"

#include <cstring>
#include <vector>

void buildCountur(unsigned char* pixels, int width, int height, int bpp)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t n = static_cast<size_t>(bpp / 8);
    const size_t row = static_cast<size_t>(width) * n;
    std::memset(pixels, 254, row);
    std::memset(pixels + (static_cast<size_t>(height) - 1) * row, 254, row);
    for (int y = 0; y < height; ++y) {
        std::memset(pixels + y * row, 254, n);
        std::memset(pixels + y * row + row - n, 254, n);
    }
}

void buildBorder(unsigned char* rgba, unsigned width, unsigned height)
{
    // Sums are taken from this copy, or pixels already darkened would feed their neighbours and
    // the outline would spread.
    const std::vector<unsigned char> copy(rgba, rgba + size_t{width} * height * 4);
    const auto alpha = [&](unsigned x, unsigned y) { return copy[(size_t{y} * width + x) * 4 + 3]; };
    // Writing y + 1 < height instead of y < height - 1 keeps a height of 0 from wrapping round.
    for (unsigned y = 1; y + 1 < height; ++y) {
        for (unsigned x = 1; x + 1 < width; ++x) {
            unsigned s = 0;
            for (unsigned dy = 0; dy < 3; ++dy)
                for (unsigned dx = 0; dx < 3; ++dx)
                    s += alpha(x + dx - 1, y + dy - 1);
            unsigned char* p = rgba + (size_t{y} * width + x) * 4;
            // The mean must be at least twice the pixel's own alpha. A clear pixel with three
            // opaque neighbours has s = 765; 765 / 18 = 42 passes, and its alpha becomes 85.
            if (s > 8 && s / 18 >= p[3]) {
                p[0] = p[1] = p[2] = 0;
                p[3] = static_cast<unsigned char>(s / 9);
            }
        }
    }
}

bool isExistsAlpha(const unsigned char*, unsigned, unsigned)
{
    return true;
}
