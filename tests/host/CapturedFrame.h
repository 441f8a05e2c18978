#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ImageDecoder.h"
#include "support/TempDir.h"

// A frame the program captured, decoded, with rows from the top.
struct Frame {
    unsigned width = 0;
    unsigned height = 0;
    unsigned bpp = 0;
    std::vector<unsigned char> pixels;

    std::array<int, 3> At(unsigned x, unsigned y) const
    {
        const size_t i = (static_cast<size_t>(y) * width + x) * bpp;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

inline Frame ReadFrame(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageDecoder decoder;
    Frame frame;
    EXPECT_TRUE(decoder.Decode(bytes.data(), bytes.size())) << path << ": " << decoder.GetError();
    frame.width = decoder.GetWidth();
    frame.height = decoder.GetHeight();
    frame.bpp = decoder.GetBytesPerPixel();
    frame.pixels = decoder.GetPixels();
    return frame;
}

// Frame n of the captures in the folder "frames" of dir.
inline std::string FramePath(const TempDir& dir, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", n);
    return dir / ("frames/" + std::string(name));
}

// The mean difference of the colour channels of two frames of one size,
// over every eighth pixel in each direction (0 to 255).
inline double MeanDifference(const Frame& a, const Frame& b)
{
    double sum = 0.0;
    size_t count = 0;
    for (unsigned y = 0; y < a.height; y += 8) {
        for (unsigned x = 0; x < a.width; x += 8) {
            for (int c = 0; c < 3; ++c)
                sum += std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
            count += 3;
        }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
}
