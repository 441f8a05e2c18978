#pragma once

#include <map>
#include <string>

#include "app/log/Globals.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// A font cut out of a picture of one or more rows of glyphs. No file
// describes the glyphs: each separate patch of ink (alpha above a
// threshold) of a row band becomes a cell, and the cells are given in
// reading order to the characters of a list the code supplies.
class ImgFontMultiline {
public:
    // Offsets and texture coordinates from the top-left corner, clockwise;
    // the glyph hangs below the pen.
    struct Glyph {
        Vector2 corners[4];
        Vector2 uvs[4];
        float advance = 0.0f;
        float height = 0.0f;
    };

    // Loads the picture, keeps its texture through bulk releases and finds the glyphs.
    void Init(const std::string& picture, const std::string& chars, float spacing,
              float lineHeight);

    // Unscaled width: every known glyph's advance plus spacing, less one spacing.
    float GetMsgLen(const std::string& text) const;
    // The tallest known glyph of the text; 0 when none is known.
    float GetMsgYLen(const std::string& text) const;
    // Each prints from x, centred on y by the text's tallest glyph, and
    // answers the unscaled width.
    float PrintL(float r, float g, float b, float a, float scale, const Vector2& pos,
                 const char* format, ...) TOBB_PRINTF(8, 9);
    float PrintC(float r, float g, float b, float a, float scale, const Vector2& pos,
                 const char* format, ...) TOBB_PRINTF(8, 9);
    float PrintR(float r, float g, float b, float a, float scale, const Vector2& pos,
                 const char* format, ...) TOBB_PRINTF(8, 9);
    // Lines no wider than maxWidth, centred, as a block centred on pos.
    void PrintCPack(float r, float g, float b, float a, float scale, const Vector2& pos,
                    float maxWidth, const char* format, ...) TOBB_PRINTF(9, 10);
    // Every glyph in white, for checking a font picture by eye.
    void TestFont();

    float letter_spacing = 0.0f;
    float line_height = 32.0f;
    // Of the space and newline glyphs.
    float space_advance = 6.0f;
    std::map<char, Glyph> glyphs;
    unsigned char alpha_threshold = 16;
    Sprite sprite;

private:
    void FindGlyphs(const unsigned char* rgba, int width, int height, const std::string& chars);
    void SetGlyph(char c, int start, int end, int top, int below);
    void SetBlank(char c);
    float Literal(float r, float g, float b, float a, float scale, const Vector2& pos,
                  const std::string& text);
};
