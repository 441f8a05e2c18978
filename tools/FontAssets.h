#pragma once

#include <functional>
#include <string>
#include <vector>

#include "RgbaPicture.h"

class TextRasterizer;

// The sample pack's picture fonts, drawn from Noto Sans Bold in the cell
// layout the game's font loaders read: each glyph a run of inked columns
// with clear columns between glyphs, rows of glyphs (bands) with clear rows
// between them and more than three clear rows below the last; cells are
// given to the characters in reading order, so a picture holds exactly the
// glyphs of its character list, in list order.
class FontAssets {
public:
    using Writer = std::function<bool(const std::string& name, const std::vector<unsigned char>& bytes)>;

    struct Row {
        std::string picture;
        std::string chars;
        int pixel_size;
        // One row of glyphs as tall as the picture, cut at every column with
        // any alpha (the world map's font), instead of bands cut at an alpha threshold.
        bool single_row;
    };

    // An alpha above this is ink to the band font loader.
    static constexpr int kInkThreshold = 16;

    static std::vector<Row> Rows();
    // White glyphs on a clear picture.
    static bool Paint(const Row& row, TextRasterizer& text, RgbaPicture& out, std::string& error);
    static bool Write(const Writer& write, std::string& error);
};
