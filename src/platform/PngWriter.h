#pragma once

#include <string>
#include <vector>

// Encodes 8-bit RGB or RGBA rows as a PNG file, with no time stamp or other
// varying chunk, so the same pixels always give the same bytes.
class PngWriter {
public:
    // channels is 3 (RGB) or 4 (RGBA). Rows are taken from the top unless
    // flipRows is set, which writes the last row first (for read-backs from
    // GL, whose rows run bottom up). Answers false on bad arguments.
    static bool Encode(int width, int height, int channels, const unsigned char* pixels,
                       bool flipRows, std::vector<unsigned char>& out);

    // Writes RGBA rows to a file; false when it cannot be encoded or written.
    static bool Write(const std::string& path, int width, int height, const unsigned char* rgba,
                      bool flipRows);
};
