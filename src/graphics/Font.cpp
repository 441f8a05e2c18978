/*
 * Turns a grid picture into a glyph table and draws text from it, one textured quad for a
 * character with ink. Load measures the ink, so it has to come before measuring or printing. The
 * variadic prints format into a stack buffer and end in SimplePrintf, except the underline, which
 * draws its own quads. Length and drawing both pass through Justify to drop the width prefix and
 * get the space advance. Colour, spacing and alignment are state of the object, read while
 * drawing.
 */
#include "graphics/Font.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "graphics/FontText.h"
#include "graphics/GraphicFile.h"
#include "graphics/SimpleSprite.h"

namespace {

// Both markers are three characters long, and Justify steps over them with a literal 3.
const char* const kJustifyOpen = "<!~";
const char* const kJustifyClose = "~!>";
constexpr unsigned kFontBlend = 2;
constexpr int kCells = 16;

} // namespace

void Font::Load(const std::string& picture)
{
    sprite.Load(picture);
    sprite.blend = kFontBlend;
    sprite.filter = 1;
    if (sprite.texture)
        sprite.texture->keep = true;
    unsigned bpp = 0, width = 0, height = 0;
    std::unique_ptr<unsigned char[]> rgba(LoadGraphicFile(picture, &bpp, &width, &height));
    if (bpp != 32)
        AppError("Font BPP != 32.");
    // Each cell keeps a last column and row apart, so it needs two of each.
    if (width != height || width < 2 * kCells)
        AppError("Font picture %s is %ux%u, not a square of 16 x 16 cells", picture.c_str(), width,
                 height);
    MeasureCells(rgba.get(), static_cast<int>(width));
}

// The first k - 1 columns and rows of each cell hold its glyph.
void Font::MeasureCells(const unsigned char* rgba, int side)
{
    cell = side / kCells;
    const int k = cell;
    const float W = static_cast<float>(side);
    for (int Y = 0; Y < kCells * k; Y += k) {
        for (int X = 0; X < kCells * k; X += k) {
            // The bounds start crossed, so a cell without ink still has fx < gx after the scan.
            int gx = X + k, fx = X - 1;
            for (int y = Y; y < Y + k - 1; ++y) {
                for (int x = X; x < X + k - 1; ++x) {
                    if (rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] == 0)
                        continue;
                    gx = std::min(gx, x);
                    fx = std::max(fx, x);
                }
            }
            // Row 0 of the buffer holds the highest codes: 'A' is 65 = 4 * 16 + 1, so it is read
            // from row 15 - 4 = 11, column 1.
            Glyph& glyph = glyphs[(kCells - 1 - Y / k) * kCells + X / k];
            glyph = Glyph();
            glyph.height = static_cast<float>(k - 1);
            // A cell without ink keeps no width: it draws nothing.
            if (fx < gx)
                continue;
            // The quad takes along one column to the left of the ink: ink from column 18 to 25
            // gives width 9 and u from 17 / W to 26 / W, also 9 texels.
            glyph.width = static_cast<float>(fx - gx + 2);
            glyph.left_u = static_cast<float>(gx - 1) / W;
            glyph.right_u = static_cast<float>(fx + 1) / W;
            glyph.bottom_v = static_cast<float>(Y + 1) / W;
            glyph.top_v = static_cast<float>(Y + k) / W;
        }
    }
}

void Font::SetParams(float spacing, float space, float lineStep)
{
    letter_spacing = spacing;
    space_advance = space;
    line_step = lineStep;
}

void Font::SetColor(float r, float g, float b, float a)
{
    red = r;
    green = g;
    blue = b;
    alpha = a;
}

void Font::DrawGlyph(float x, float y, const Glyph& glyph)
{
    const Vector2 points[4] = {{x, y},
                               {x + glyph.width, y},
                               {x + glyph.width, y + glyph.height},
                               {x, y + glyph.height}};
    const Vector2 rel[4] = {{glyph.left_u, glyph.bottom_v},
                            {glyph.right_u, glyph.bottom_v},
                            {glyph.right_u, glyph.top_v},
                            {glyph.left_u, glyph.top_v}};
    sprite.blend = kFontBlend;
    sprite.DrawQuad(points, rel, red, green, blue, alpha);
}

void Font::DrawChar(float x, float y, char c)
{
    DrawGlyph(x, y, GlyphOf(c));
}

bool Font::Justify(const std::string& text, std::string& body, float& space) const
{
    space = space_advance;
    if (text.compare(0, 3, kJustifyOpen) != 0) {
        body = text;
        return true;
    }
    const size_t close = text.find(kJustifyClose, 3);
    if (close == std::string::npos)
        return false;
    int target = 0;
    // The scan stops at the closing marker; without digits the target stays 0.
    std::sscanf(text.c_str() + 3, "%d", &target);
    body = text.substr(close + 3);
    float ink = 0.0f;
    int spaces = 0;
    for (const char c : body) {
        if (c == ' ')
            ++spaces;
        else
            ink += GlyphOf(c).width + letter_spacing;
    }
    // With target 200, ten glyphs of width 9 and a letter spacing of 1, the ink takes 100, so four
    // spaces get 25 each. Without spaces the normal advance stays.
    if (spaces > 0)
        space = (static_cast<float>(target) - ink) / static_cast<float>(spaces);
    return true;
}

int Font::GetStrLen(const std::string& text) const
{
    std::string body;
    float space = 0.0f;
    if (!Justify(text, body, space))
        return 0;
    int length = 0;
    // The sum is cut to a whole number after each character, so fractions are lost one by one:
    // three glyphs of width 9 at spacing 0.5 give 9, 18, 27 and not 28.
    for (const char c : body)
        length = static_cast<int>(static_cast<float>(length) +
                                  (c == ' ' ? space : GlyphOf(c).width + letter_spacing));
    return length;
}

// Each line break starts the rest of the text one line step down, as a text of its own.
void Font::SimplePrintf(float x, float y, const std::string& text)
{
    std::string rest = text;
    for (;;) {
        std::string body;
        float space = 0.0f;
        // Runs again for the rest after a break, so a later line can carry a prefix of its own,
        // and one without it falls back to the normal space advance.
        if (!Justify(rest, body, space))
            return;
        float pen = 0.0f;
        size_t i = 0;
        for (; i < body.size() && body[i] != '\n'; ++i) {
            const char c = body[i];
            if (c == ' ') {
                pen += space;
                continue;
            }
            const Glyph& glyph = GlyphOf(c);
            if (glyph.width > 0.0f)
                DrawGlyph(x + pen, y + 2, glyph);
            // A glyph without width draws nothing but still moves the pen by the letter spacing.
            pen = static_cast<float>(static_cast<int>(pen + glyph.width + letter_spacing));
        }
        if (i == body.size())
            return;
        rest = body.substr(i + 1);
        y -= line_step;
    }
}

void Font::Printf(float x, float y, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    SimplePrintf(x, y, text);
}

void Font::PrintfShadowed(float x, float y, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    // Alpha is not swapped, so shadow and text fade together. The caller's colour has to be back
    // before the second print.
    const float r = red, g = green, b = blue;
    SetColor(0.0f, 0.0f, 0.0f, alpha);
    SimplePrintf(x + 1, y - 1, text);
    SetColor(r, g, b, alpha);
    SimplePrintf(x, y, text);
}

float Font::AlignedX(float x, const std::string& text) const
{
    if (align == kRight)
        return x - static_cast<float>(GetStrLen(text));
    // An odd length rounds up: 15 moves the start 8 to the left.
    if (align == kCentre)
        return x - static_cast<float>((GetStrLen(text) + 1) / 2);
    return x;
}

void Font::PrintfAligned(float x, float y, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    SimplePrintf(AlignedX(x, text), y, text);
}

void Font::PrintfShadowedAligned(float x, float y, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    const float r = red, g = green, b = blue;
    // The shadow falls one unit left of the text here, not right as in PrintfShadowed: start
    // belongs to x - 1, and the text is drawn at start + 1.
    const float start = AlignedX(x - 1, text);
    SetColor(0.0f, 0.0f, 0.0f, alpha);
    SimplePrintf(start, y - 1, text);
    SetColor(r, g, b, alpha);
    SimplePrintf(start + 1, y, text);
}

void Font::DrawDownLineShadowedAligned(float x, float y, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    const int length = GetStrLen(text);
    const float u = static_cast<float>(GetStrLen("_"));
    float left = x, right = x + static_cast<float>(length);
    if (align == kRight) {
        left = x - static_cast<float>(length);
        right = x;
    } else if (align == kCentre) {
        left = x - static_cast<float>((length + 1) / 2);
        right = x + static_cast<float>((length + 1) / 2);
    }
    const Glyph& line = GlyphOf('_');
    // Overlapping underscores at steps of 2 reach about 2 past both ends of the text: left 100,
    // right 150 and u 10 give starts from 98 to 142. A text shorter than u - 4 gets no line.
    for (float i = left - 2; i <= right - u + 2; i += 2)
        DrawGlyph(i, y + 1, line);
}
