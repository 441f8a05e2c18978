/*
 * Encodes a picture as uncompressed TGA in true colour, grey or palette form. Each encoder takes
 * the common fields from Header, patches in what its own layout needs, then appends the pixels
 * through EachPixel. The bottom-up visit has to agree with the origin bits, which stay zero in
 * byte 17.
 */
#include "TgaWriter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "RgbaPicture.h"

namespace {

// Stores the low byte first, in place, so out must already reach at + 1. A value of 300 becomes
// 2C, 01; bits above the sixteenth are lost.
void PutShort(std::vector<unsigned char>& out, size_t at, int value)
{
    out[at] = static_cast<unsigned char>(value & 0xFF);
    out[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// Type is 1 for palette, 2 for true colour and 3 for grey. Fields not set here stay zero, which
// means no image ID and no colour map.
std::vector<unsigned char> Header(const RgbaPicture& picture, int type, int depth)
{
    std::vector<unsigned char> out(TgaWriter::kHeaderSize, 0);
    out[2] = static_cast<unsigned char>(type);
    PutShort(out, 12, picture.GetWidth());
    PutShort(out, 14, picture.GetHeight());
    out[16] = static_cast<unsigned char>(depth);
    return out;
}

// Visits the pixels in file order: bottom row first.
void EachPixel(const RgbaPicture& picture, const std::function<void(const Rgba&)>& visit)
{
    for (int y = picture.GetHeight() - 1; y >= 0; --y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            visit(picture.Get(x, y));
}

// Clears the low dropBits bits of each channel, so near colours share a key: with 2 dropped, 203
// becomes 200. Alpha plays no part.
uint32_t Key(const Rgba& p, int dropBits)
{
    const uint32_t keep = 0xFFu << dropBits & 0xFFu;
    return (p.r & keep) << 16 | (p.g & keep) << 8 | (p.b & keep);
}

// Colours in order of first use, each with its palette index.
std::map<uint32_t, int> Palette(const RgbaPicture& picture, int dropBits, std::vector<uint32_t>& order)
{
    std::map<uint32_t, int> index;
    order.clear();
    EachPixel(picture, [&](const Rgba& p) {
        const uint32_t key = Key(p, dropBits);
        if (index.emplace(key, static_cast<int>(order.size())).second)
            order.push_back(key);
    });
    return index;
}

} // namespace

std::vector<unsigned char> TgaWriter::Encode(const RgbaPicture& picture, bool alpha)
{
    const int bytesPerPixel = alpha ? 4 : 3;
    std::vector<unsigned char> out = Header(picture, 2, bytesPerPixel * 8);
    out[17] = alpha ? 8 : 0; // alpha bits; origin bottom left
    out.reserve(out.size() + static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * bytesPerPixel);
    EachPixel(picture, [&](const Rgba& p) {
        out.push_back(p.b);
        out.push_back(p.g);
        out.push_back(p.r);
        if (alpha)
            out.push_back(p.a);
    });
    return out;
}

std::vector<unsigned char> TgaWriter::EncodeGrey(const RgbaPicture& picture)
{
    std::vector<unsigned char> out = Header(picture, 3, 8);
    out.reserve(out.size() + static_cast<size_t>(picture.GetWidth()) * picture.GetHeight());
    EachPixel(picture, [&](const Rgba& p) {
        // The weights add up to 1000 and the 500 rounds to nearest: pure red gives 76745 / 1000 =
        // 76, and white stays 255.
        out.push_back(static_cast<unsigned char>((299 * p.r + 587 * p.g + 114 * p.b + 500) / 1000));
    });
    return out;
}

std::vector<unsigned char> TgaWriter::EncodeIndexed(const RgbaPicture& picture)
{
    std::vector<uint32_t> order;
    int dropBits = 0;
    std::map<uint32_t, int> index = Palette(picture, dropBits, order);
    // Ends after six dropped bits at the latest, when each channel has 4 values left and 64
    // colours are possible. The final dropBits is used again for the pixels below; with another
    // value index.at could throw.
    while (order.size() > static_cast<size_t>(kMaxPalette))
        index = Palette(picture, ++dropBits, order);

    std::vector<unsigned char> out = Header(picture, 1, 8);
    out[1] = 1; // a colour map follows the header
    PutShort(out, 5, static_cast<int>(order.size()));
    out[7] = 24;
    for (uint32_t colour : order) {
        // Key keeps blue in its low byte, so this writes the BGR order TGA expects.
        out.push_back(static_cast<unsigned char>(colour & 0xFF));
        out.push_back(static_cast<unsigned char>(colour >> 8 & 0xFF));
        out.push_back(static_cast<unsigned char>(colour >> 16 & 0xFF));
    }
    EachPixel(picture, [&](const Rgba& p) {
        out.push_back(static_cast<unsigned char>(index.at(Key(p, dropBits))));
    });
    return out;
}
