#pragma once

#include <deque>
#include <string>
#include <vector>

// One converted picture kept on the CPU, so that its texture can be made
// again without reading its file.
struct CacheData {
    std::string name;
    // The power-of-two size before any reduction.
    unsigned width = 0;
    unsigned height = 0;
    unsigned bpp = 0;
    unsigned format = 0;
    unsigned type = 0;
    int d = 1;
    // (width / d) x (height / d) texels, rows from the bottom.
    std::vector<unsigned char> pixels;
};

// In creation order.
extern std::deque<CacheData> datas_;
