/*
 * Writes an 18-byte header and then the pixels, three bytes each with no padding between rows.
 */
#include "app/files/SaveTga.h"

#include <cstdio>
#include <utility>

int save_tga(const char* path, int16_t width, int16_t height, unsigned char* pixels)
{
    // Negative sizes would describe no picture, only a wild buffer length.
    if (width < 0 || height < 0)
        return -1;
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return -1;
    // Sizes are stored low byte first: a width of 640 is 0x0280 and becomes 0x80, 0x02.
    const unsigned char header[18] = {
        0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        static_cast<unsigned char>(width & 0xFF), static_cast<unsigned char>(width >> 8),
        static_cast<unsigned char>(height & 0xFF), static_cast<unsigned char>(height >> 8),
        24, 0,
    };
    std::fwrite(header, 1, sizeof header, file);
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    // Exchanges the first and third byte of each pixel; the middle one, green, stays.
    for (size_t i = 0; i < bytes; i += 3)
        std::swap(pixels[i], pixels[i + 2]);
    if (bytes > 0)
        std::fwrite(pixels, 1, bytes, file);
    return std::fclose(file);
}
