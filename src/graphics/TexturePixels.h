#pragma once

#include <string>
#include <vector>

// Pixels converted for upload, with the GL format and type that describe them.
struct ConvertedPicture {
    std::vector<unsigned char> pixels;
    unsigned format = 0;
    unsigned type = 0;
};

// 1, or 2 for ".hblur" and 4 for ".hblur2" names: the texture's side is
// divided by it.
int ReductionFactor(const std::string& name);
// Whether the name's suffix asks for a full-colour texture.
bool AsksFor32Bit(const std::string& name);

// Full colour: 3 bytes a texel from 24-bit sources, else 4. With d above 1
// the source is block-averaged in place first and every d-th pixel taken.
ConvertedPicture GeneratePicture32(unsigned char* pixels, unsigned width, unsigned height,
                                   unsigned bpp, int d);
// 16 bits a texel: 5-6-5 from 24-bit sources, else 4-4-4-4.
ConvertedPicture GeneratePicture(unsigned char* pixels, unsigned width, unsigned height,
                                 unsigned bpp, int d);

// A new[] zero-filled canvas of power-of-two sides, no side more than the
// largest allowed aspect ratio times the other, with the picture in its
// bottom-left corner.
unsigned char* PadToPowerOfTwo(const char* pixels, unsigned bpp, unsigned width, unsigned height,
                               unsigned* newWidth, unsigned* newHeight);
bool isPow2(int x);
// The smallest power of two not below x (1 for 0).
unsigned NextPow2(unsigned x);
