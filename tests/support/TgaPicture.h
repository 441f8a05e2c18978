#pragma once

#include <string>

#include "tools/RgbaPicture.h"

// Mid grey at half alpha, so that a stand-in picture also shows blending.
constexpr Rgba kStandInGrey{0x7f, 0x7f, 0x7f, 0x7f};

// The bytes of an uncompressed 32-bit TGA picture of the size, every pixel
// the colour: a stand-in for a game picture in a test's asset folder.
std::string TgaPicture(int width, int height, const Rgba& colour = kStandInGrey);
