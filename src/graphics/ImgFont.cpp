/*
 * Cuts a one-row font picture into glyphs at its empty columns and draws text as one textured quad
 * per character. init scans the picture's alpha and fills the two column maps, which measuring and
 * drawing then read through Columns. The sprite and the character list must be set before init;
 * until init has run, a listed character has zero width.
 */
#include "graphics/ImgFont.h"

#include <memory>

#include "graphics/FontText.h"
#include "graphics/GraphicFile.h"

void ImgFont::init()
{
    unsigned bpp = 0, width = 0, height = 0;
    std::unique_ptr<unsigned char[]> rgba(LoadGraphicFile(sprite.name, &bpp, &width, &height));
    if (bpp != 32)
        AppError("Font picture %s has %u bits per pixel, not 32", sprite.name.c_str(), bpp);
    // Any alpha above zero counts as ink, so a faint speck can join two glyphs or take a place in
    // the list.
    const auto inked = [&](unsigned x) {
        for (unsigned y = 0; y < height; ++y)
            if (rgba[(size_t{y} * width + x) * 4 + 3] != 0)
                return true;
        return false;
    };
    size_t index = 0;
    int start = -1;
    for (unsigned x = 0; x < width; ++x) {
        const bool ink = inked(x);
        if (ink && start < 0) {
            start = static_cast<int>(x);
        } else if (!ink && start >= 0) {
            if (index < chars.size()) {
                // Ink in columns 5 to 7 is stored as 4 and 8: one column left of the ink, and the
                // first empty column after it. A glyph is stored only once such an empty column
                // follows.
                starts[chars[index]] = start - 1;
                ends[chars[index]] = static_cast<int>(x);
                ++index;
            }
            start = -1;
        }
    }
}

// A listed character without a glyph has no columns.
bool ImgFont::Columns(char c, int& start, int& end) const
{
    if (chars.find(c) == std::string::npos)
        return false;
    const auto s = starts.find(c);
    const auto e = ends.find(c);
    // Both ends become 0, so the character draws a quad of no width and moves the pen by the
    // spacing alone.
    start = s == starts.end() ? 0 : s->second;
    end = e == ends.end() ? 0 : e->second;
    return true;
}

float ImgFont::GetMsgLen(const std::string& text) const
{
    float length = 0.0f;
    int start = 0, end = 0;
    for (const char c : text)
        if (Columns(c, start, end))
            length += static_cast<float>(end - start) + letter_spacing;
    return length;
}

void ImgFont::Literal(float r, float g, float b, float a, float scale, const Vector2& pos,
                      const std::string& text)
{
    const float W = sprite.width, H = sprite.height;
    const float half = H * scale / 2;
    float pen = 0.0f;
    int o = 0, e = 0;
    for (const char c : text) {
        if (!Columns(c, o, e))
            continue;
        const float x0 = pos.x + pen;
        const float x1 = x0 + static_cast<float>(e - o) * scale;
        const Vector2 points[4] = {{x0, pos.y - half},
                                   {x1, pos.y - half},
                                   {x1, pos.y + half},
                                   {x0, pos.y + half}};
        const float u0 = static_cast<float>(o) / W, u1 = static_cast<float>(e) / W;
        const Vector2 rel[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        sprite.DrawQuad(points, rel, r, g, b, a);
        // Columns 4 to 8 at scale 2 with a spacing of 1 give a quad 8 wide and move the pen by 10.
        pen += static_cast<float>(e - o) * scale + letter_spacing * scale;
    }
}

void ImgFont::PrintL(float r, float g, float b, float a, float scale, const Vector2& pos,
                     const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    Literal(r, g, b, a, scale, pos, text);
}

void ImgFont::PrintC(float r, float g, float b, float a, float scale, const Vector2& pos,
                     const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    // GetMsgLen is unscaled, so a length of 100 at scale 0.5 starts the text 25 left of pos.x.
    Literal(r, g, b, a, scale, Vector2(pos.x - GetMsgLen(text) * scale / 2, pos.y), text);
}
