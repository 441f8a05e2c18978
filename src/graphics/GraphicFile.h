#pragma once

#include <string>

// The picture loaders. Each returns a new[] buffer the caller releases
// with delete[]: width x height pixels of 3 (R, G, B) or 4 (R, G, B, A)
// bytes, bottom row first, and reports bits per pixel (24 or 32) and the
// size. A picture that cannot be loaded ends the program with AppError.

// Any picture name: suffixes such as ".32" or ".hblur2" are removed and
// ".tgi" stands for ".tga".
unsigned char* LoadGraphicFile(std::string name, unsigned* bpp, unsigned* width, unsigned* height);
// A ".tga" name, or the colour and alpha files that stand in for it.
unsigned char* LoadTGA(std::string name, unsigned* bpp, unsigned* width, unsigned* height);
// One TGA file: uncompressed 24 or 32 bits, or 8-bit colour-mapped or grey.
unsigned char* LoadTGA2(std::string name, unsigned* bpp, unsigned* width, unsigned* height);
// A JPEG or PNG file.
unsigned char* LoadJPG(std::string name, unsigned* bpp, unsigned* width, unsigned* height);
unsigned char* LoadBMP(std::string name, unsigned* bpp, unsigned* width, unsigned* height);
