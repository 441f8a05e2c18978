#pragma once

#include <map>
#include <string>

#include "app/log/Globals.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// A font cut out of a picture holding one row of glyphs, each the full
// picture height: every run of columns with any ink is a glyph, given in
// order to the characters of the list. The owner loads the picture into
// the sprite and sets the list before init.
class ImgFont {
public:
    void init();
    // Each listed character's columns plus the spacing; others add nothing.
    float GetMsgLen(const std::string& text) const;
    // Glyphs from pos.x, centred on pos.y.
    void PrintL(float r, float g, float b, float a, float scale, const Vector2& pos,
                const char* format, ...) TOBB_PRINTF(8, 9);
    void PrintC(float r, float g, float b, float a, float scale, const Vector2& pos,
                const char* format, ...) TOBB_PRINTF(8, 9);

    Sprite sprite;
    std::string chars;
    float letter_spacing = 0.0f;
    // First and last column of each glyph.
    std::map<char, int> starts;
    std::map<char, int> ends;

private:
    bool Columns(char c, int& start, int& end) const;
    void Literal(float r, float g, float b, float a, float scale, const Vector2& pos,
                 const std::string& text);
};
