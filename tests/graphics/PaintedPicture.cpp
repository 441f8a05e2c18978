/*
 * Calls the function for each pixel, x running fastest from y = 0, and appends its four values as
 * single bytes.
 */
#include "PaintedPicture.h"

std::vector<unsigned char> Painted(int width, int height, const std::function<std::array<int, 4>(int x, int y)>& at)
{
    std::vector<unsigned char> out;
    out.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c : at(x, y))
                out.push_back(static_cast<unsigned char>(c));
    return out;
}
