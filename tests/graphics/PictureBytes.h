#pragma once

#include <cstdint>
#include <vector>

// Picture files built byte by byte, so that tests can also build broken ones.

// The TGA header fields the game's reader looks at.
struct TgaFields {
    uint8_t idLength = 0;
    uint8_t type = 2;
    uint16_t paletteLength = 0;
    uint8_t paletteEntryBits = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t depth = 24;
};

std::vector<unsigned char> TgaFile(const TgaFields& header, const std::vector<unsigned char>& body);
// An uncompressed 24- or 32-bit TGA of RGB or RGBA pixels given bottom row first.
std::vector<unsigned char> TrueColourTga(int width, int height, int bpp,
                                         const std::vector<unsigned char>& pixels);
// An 8-bit colour-mapped TGA: palette of RGB entries, one index a pixel.
std::vector<unsigned char> ColourMappedTga(int width, int height,
                                           const std::vector<unsigned char>& paletteRgb,
                                           const std::vector<unsigned char>& indices);
std::vector<unsigned char> GreyTga(int width, int height, const std::vector<unsigned char>& grey);
// Rows from the top; channels 3 or 4.
std::vector<unsigned char> PngFile(int width, int height, int channels,
                                   const std::vector<unsigned char>& pixels);
// RGB rows from the top, at the best quality.
std::vector<unsigned char> JpegFile(int width, int height, const std::vector<unsigned char>& rgb);
// width x height pixels of one colour, channels bytes each.
std::vector<unsigned char> Uniform(int width, int height, std::vector<unsigned char> colour);
// A side x side picture (side even) of four one-coloured quarters, given
// bottom-left, bottom-right, top-left, top-right; rows from the bottom.
std::vector<unsigned char> Quadrants(int side, const std::vector<std::vector<unsigned char>>& colours);
