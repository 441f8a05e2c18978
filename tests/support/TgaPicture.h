#pragma once

#include <string>

// The bytes of an uncompressed 32-bit TGA picture of the size, bottom row
// first, each of every pixel's blue, green, red and alpha the fill: a
// stand-in for a game picture in a test's asset folder.
std::string TgaPicture(int width, int height, unsigned char fill = 0x7f);
