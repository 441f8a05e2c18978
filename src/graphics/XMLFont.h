#pragma once

#include <deque>
#include <map>
#include <string>

#include "app/log/Globals.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// A font whose glyph rectangles are listed in an XML file beside its
// picture: per-letter offsets, rotation about a pivot, several lines.
class XMLFont {
public:
    struct Letter {
        int code = 0;
        int width = 0;
        int xsize = 0;
        Vector2 uvs[4];
        Vector2 corners[4];
    };

    // Ends the program when the file cannot be read.
    explicit XMLFont(const std::string& path);

    // The advance of every known letter; others add nothing.
    float GetPixelLength2(const std::string& text) const;
    float GetPixelLength(const char* format, ...) TOBB_PRINTF(2, 3);
    // The lines between backslash-n sequences.
    std::deque<std::string> ParseString(const std::string& text) const;
    // One line from start, turned about pivot by angle degrees.
    void PrintfL_Simple(const Vector2& pivot, float r, float g, float b, float a, float scale,
                        float angle, unsigned blend, Vector2 start, const std::string& text);
    // Line i at position.y - line pitch x i; L starts it at position.x,
    // C centres it there, R ends it there.
    void PrintfL_RGBASizeBf(float r, float g, float b, float a, float scale, float angle,
                            unsigned blend, const Vector2& position, const char* format, ...)
        TOBB_PRINTF(10, 11);
    void PrintfC_RGBASizeBf(float r, float g, float b, float a, float scale, float angle,
                            unsigned blend, const Vector2& position, const char* format, ...)
        TOBB_PRINTF(10, 11);
    void PrintfR_RGBASizeBf(float r, float g, float b, float a, float scale, float angle,
                            unsigned blend, const Vector2& position, const char* format, ...)
        TOBB_PRINTF(10, 11);
    void PrintfL_RGBASizeBfBL(float r, float g, float b, float a, float scale, float angle,
                              unsigned blend, const Vector2& position, const char* format, ...)
        TOBB_PRINTF(10, 11);
    void PrintfC_RGBASizeBfBL(float r, float g, float b, float a, float scale, float angle,
                              unsigned blend, const Vector2& position, const char* format, ...)
        TOBB_PRINTF(10, 11);
    void SetLettersOfs(const std::deque<Vector2>& offsets);
    bool ExistChar(int code) const;

    Sprite sprite;
    int letter_spacing = 0;
    // The picture height.
    float line_pitch = 0.0f;
    // In file order.
    std::deque<Letter> letters;
    std::deque<Vector2> letter_offsets;
    // The last letter of each code.
    std::map<char, Letter> letter_map;
    int ofs_x = 0;
    int ofs_y = 0;

private:
    // align: the part of each line's length that lies left of position.x.
    void PrintLines(float r, float g, float b, float a, float scale, float angle, unsigned blend,
                    const Vector2& position, const char* text, float align);
};
