#include "TgaWriter.h"

#include <cstddef>

#include "Picture.h"

namespace {

void PutShort(std::vector<unsigned char>& out, size_t at, int value)
{
    out[at] = static_cast<unsigned char>(value & 0xFF);
    out[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

} // namespace

std::vector<unsigned char> TgaWriter::Encode(const Picture& picture, bool alpha)
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const int bytesPerPixel = alpha ? 4 : 3;
    std::vector<unsigned char> out(kHeaderSize, 0);
    out[2] = 2; // uncompressed true colour
    PutShort(out, 12, width);
    PutShort(out, 14, height);
    out[16] = static_cast<unsigned char>(bytesPerPixel * 8);
    out[17] = alpha ? 8 : 0; // alpha bits; origin bottom left
    out.reserve(kHeaderSize + static_cast<size_t>(width) * height * bytesPerPixel);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgba p = picture.Get(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
            if (alpha)
                out.push_back(p.a);
        }
    }
    return out;
}
