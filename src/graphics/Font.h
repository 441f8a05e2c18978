#pragma once

#include <string>

#include "app/log/Globals.h"
#include "graphics/Sprite.h"

// A font whose picture is a square grid of 16 x 16 cells, one a character
// code, with each glyph's ink extent measured from the alpha channel.
// A text may begin with "<!~WIDTH~!>" to be justified to WIDTH by
// widening its spaces.
class Font {
public:
    struct Glyph {
        float left_u = 0.0f;
        float bottom_v = 0.0f;
        float right_u = 0.0f;
        float top_v = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    // Alignment modes of the aligned prints.
    enum Align { kLeft = 0, kRight = 1, kCentre = 2 };

    // Ends the program for a picture that is not 32 bits a pixel or not a
    // square grid of cells.
    void Load(const std::string& picture);
    void SetParams(float spacing, float space, float lineStep);
    void SetColor(float r, float g, float b, float a);

    void DrawChar(float x, float y, char c);
    int GetStrLen(const std::string& text) const;
    void SimplePrintf(float x, float y, const std::string& text);
    void Printf(float x, float y, const char* format, ...) TOBB_PRINTF(4, 5);
    void PrintfShadowed(float x, float y, const char* format, ...) TOBB_PRINTF(4, 5);
    void PrintfAligned(float x, float y, const char* format, ...) TOBB_PRINTF(4, 5);
    void PrintfShadowedAligned(float x, float y, const char* format, ...) TOBB_PRINTF(4, 5);
    // Underlines where the aligned text would stand; draws no text.
    void DrawDownLineShadowedAligned(float x, float y, const char* format, ...) TOBB_PRINTF(4, 5);

    Sprite sprite;
    // By character code taken as an unsigned byte.
    Glyph glyphs[256];
    float space_advance = 15.0f;
    float letter_spacing = 1.0f;
    float line_step = 25.0f;
    int cell = 0;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    int align = kLeft;

private:
    const Glyph& GlyphOf(char c) const { return glyphs[static_cast<unsigned char>(c)]; }
    void MeasureCells(const unsigned char* rgba, int side);
    // Strips a justification prefix into body and the space advance it asks
    // for; false when the prefix is not closed.
    bool Justify(const std::string& text, std::string& body, float& space) const;
    // Where the aligned text starts.
    float AlignedX(float x, const std::string& text) const;
    void DrawGlyph(float x, float y, const Glyph& glyph);
};
