#pragma once

#include <cstdint>

// Writes an uncompressed 24-bit TGA picture, bottom row first. The pixels
// (red, green, blue each) are turned to blue, green, red in place. Answers
// the result of closing the file, or -1 when nothing could be written.
int save_tga(const char* path, int16_t width, int16_t height, unsigned char* pixels);
