/*
 * Finds the glyphs of a font picture with several rows by scanning its alpha, then measures and
 * draws text with them. Init loads the sprite and the pixels, FindGlyphs splits the picture into
 * bands and cells, and SetGlyph turns each cell into corners and texture coordinates in the glyph
 * map. The print methods format their text, shift the start by the measured length and leave the
 * drawing to Literal. The alpha threshold and the space advance are read during Init, so changing
 * them later does not alter glyphs already made.
 */
#include "graphics/ImgFontMultiline.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/DXRenderSystem.h"
#include "graphics/DrawLog.h"
#include "graphics/FontText.h"
#include "graphics/GraphicFile.h"
#include "graphics/SimpleSprite.h"

namespace {

// A picture's alpha above a threshold, rows from the bottom.
class InkMap {
public:
    InkMap(const unsigned char* rgba, int width, unsigned char threshold)
        : rgba_(rgba), width_(width), threshold_(threshold)
    {
    }
    bool At(int x, int y) const
    {
        // The comparison is strict: with a threshold of 16, an alpha of 17 is the first to count
        // as ink. Coordinates are not checked, so callers keep them inside the picture.
        return rgba_[(static_cast<size_t>(y) * width_ + x) * 4 + 3] > threshold_;
    }
    bool Row(int y) const
    {
        for (int x = 0; x < width_; ++x)
            if (At(x, y))
                return true;
        return false;
    }
    // Whether the column has ink in rows from..to.
    bool Column(int x, int from, int to) const
    {
        for (int y = from; y <= to; ++y)
            if (At(x, y))
                return true;
        return false;
    }

private:
    // Borrowed from the caller, who must keep the pixels alive as long as the map is used.
    const unsigned char* rgba_;
    int width_;
    unsigned char threshold_;
};

// The three lowest rows of a picture hold no usable band.
constexpr int kLowestBandBottom = 3;
constexpr float kFrameLeft = 0.1f, kFrameTop = 0.9f, kFrameRight = 0.85f, kTestLineStep = 50.0f;

} // namespace

void ImgFontMultiline::Init(const std::string& picture, const std::string& chars, float spacing,
                            float lineHeight)
{
    // The sprite is loaded before the glyphs are sought because SetGlyph and SetBlank divide by
    // its size. Columns and rows are counted in the separately loaded pixels, so both sizes must
    // agree for the texture coordinates to fit.
    sprite.Load(picture);
    if (sprite.texture)
        sprite.texture->keep = true;
    letter_spacing = spacing;
    line_height = lineHeight;
    unsigned bpp = 0, width = 0, height = 0;
    std::unique_ptr<unsigned char[]> rgba(LoadGraphicFile(picture, &bpp, &width, &height));
    if (bpp != 32)
        AppError("Font picture %s has %u bits per pixel, not 32", picture.c_str(), bpp);
    FindGlyphs(rgba.get(), static_cast<int>(width), static_cast<int>(height), chars);
}

// Band by band from the top, cell by cell from the left.
void ImgFontMultiline::FindGlyphs(const unsigned char* rgba, int width, int height,
                                  const std::string& chars)
{
    const InkMap ink(rgba, width, alpha_threshold);
    // The index runs on from band to band, so the list is one sequence for the whole picture.
    size_t index = 0;
    int row = height - 1;
    for (;;) {
        while (row >= 0 && !ink.Row(row))
            --row;
        if (row < 0)
            return;
        const int top = row;
        int below = top;
        // Stops on the first empty row under the band, or at -1 when the ink reaches the bottom.
        // Ink in rows 20 to 29 gives top 29 and below 19.
        while (below >= 0 && ink.Row(below))
            --below;
        if (below < kLowestBandBottom)
            return;
        int start = -1;
        for (int x = 0; x < width; ++x) {
            // Testing the full height of the band keeps stacked parts, such as a dot above a stem,
            // in one cell. Parts side by side with an empty column between them become two cells
            // and use up two characters of the list.
            const bool inked = ink.Column(x, below + 1, top);
            if (inked && start < 0) {
                start = x;
            } else if (!inked && start >= 0) {
                // Patches beyond the end of the list are ignored.
                if (index < chars.size())
                    SetGlyph(chars[index++], start, x, top, below);
                start = -1;
            }
        }
        // The next search starts on the empty row, which lies lower than this band's top, so the
        // loop always moves down and ends.
        row = below;
    }
}

// The cell takes in one column left of the ink and the empty row below it.
void ImgFontMultiline::SetGlyph(char c, int start, int end, int top, int below)
{
    const bool first = glyphs.empty();
    const float W = sprite.width, H = sprite.height;
    // Ink in columns 5 to 7 arrives as start 5 and end 8, giving a width of 4 and texture columns
    // 4 to 8. With top 29 and below 19 the height is 11, from row 19 up to the edge at 30.
    const float w = static_cast<float>(end - start + 1);
    const float h = static_cast<float>(top + 1 - below);
    const float uL = static_cast<float>(start - 1) / W, uR = static_cast<float>(end) / W;
    const float vB = static_cast<float>(below) / H, vT = static_cast<float>(top + 1) / H;
    glyphs[c] =
        Glyph{{{0, 0}, {w, 0}, {w, -h}, {0, -h}}, {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}}, w, h};
    // The blanks are added right after the first glyph, so they replace it if it was itself a
    // space or newline, while a later listed one replaces the blank.
    if (first) {
        SetBlank(' ');
        SetBlank('\n');
    }
}

// A one-pixel quad that samples a speck at the picture's corner.
void ImgFontMultiline::SetBlank(char c)
{
    const float u = 0.01f / sprite.width, v = 0.01f / sprite.height;
    glyphs[c] = Glyph{{{0, 0}, {1, 0}, {1, -1}, {0, -1}},
                      {{0, v}, {u, v}, {u, 0}, {0, 0}},
                      space_advance,
                      1.0f};
}

float ImgFontMultiline::GetMsgLen(const std::string& text) const
{
    float length = 0.0f;
    for (const char c : text) {
        const auto found = glyphs.find(c);
        if (found != glyphs.end())
            length += found->second.advance + letter_spacing;
    }
    // Three glyphs of advance 10 with a spacing of 2 give 34, as no gap follows the last one.
    // Without any known character the result is minus one spacing.
    return length - letter_spacing;
}

float ImgFontMultiline::GetMsgYLen(const std::string& text) const
{
    float tallest = 0.0f;
    for (const char c : text) {
        const auto found = glyphs.find(c);
        if (found != glyphs.end())
            tallest = std::max(tallest, found->second.height);
    }
    return tallest;
}

float ImgFontMultiline::Literal(float r, float g, float b, float a, float scale, const Vector2& pos,
                                const std::string& text)
{
    // Glyphs hang from a common top line, so raising it by half the tallest height centres that
    // glyph on pos.y. A height of 40 at scale 0.5 spans from 10 above to 10 below, and shorter
    // glyphs keep their tops level with it.
    const float lift = GetMsgYLen(text) * scale / 2;
    float pen = 0.0f;
    // The box grows from pos itself, so it contains that point even when no character is known.
    Box2 inked(pos, pos);
    const DrawLog::Quiet letters;
    for (const char c : text) {
        const auto found = glyphs.find(c);
        if (found == glyphs.end())
            continue;
        const Glyph& glyph = found->second;
        Vector2 points[4];
        for (int k = 0; k < 4; ++k) {
            points[k] = Vector2(pos.x + pen + glyph.corners[k].x * scale,
                                pos.y + glyph.corners[k].y * scale + lift);
            inked.max = Vector2(std::max(inked.max.x, points[k].x), std::max(inked.max.y, points[k].y));
            inked.min = Vector2(std::min(inked.min.x, points[k].x), std::min(inked.min.y, points[k].y));
        }
        sprite.DrawQuad(points, glyph.uvs, r, g, b, a);
        pen += (glyph.advance + letter_spacing) * scale;
    }
    if (DrawLog::IsOpen())
        DrawLog::NoteText(text, pos, inked, r, g, b, a);
    return GetMsgLen(text);
}

float ImgFontMultiline::PrintL(float r, float g, float b, float a, float scale, const Vector2& pos,
                               const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    return Literal(r, g, b, a, scale, pos, text);
}

float ImgFontMultiline::PrintC(float r, float g, float b, float a, float scale, const Vector2& pos,
                               const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    const Vector2 start(pos.x - GetMsgLen(text) * scale / 2, pos.y);
    return Literal(r, g, b, a, scale, start, text);
}

float ImgFontMultiline::PrintR(float r, float g, float b, float a, float scale, const Vector2& pos,
                               const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    // The whole scaled length is taken off, so the last glyph ends at pos.x: a length of 80 at
    // scale 0.5 starts 40 to the left.
    const Vector2 start(pos.x - GetMsgLen(text) * scale, pos.y);
    return Literal(r, g, b, a, scale, start, text);
}

void ImgFontMultiline::PrintCPack(float r, float g, float b, float a, float scale,
                                  const Vector2& pos, float maxWidth, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : explode(text)) {
        if (word.empty())
            continue;
        // The test comes before the word is added, and words are never split, so a single word
        // wider than maxWidth still overruns it.
        if (GetMsgLen(line + word) * scale > maxWidth) {
            lines.push_back(line);
            line = word + " ";
        } else {
            line += word + "  ";
        }
    }
    // The last line is still pending here. Adding it unconditionally also keeps n at 1 or more, so
    // n - 1 cannot wrap round.
    lines.push_back(line);
    const size_t n = lines.size();
    const float t = line_height * static_cast<float>(n - 1) * scale;
    for (size_t i = 0; i < n; ++i) {
        // Three lines of height 32 at scale 0.5 make t 32 and land at 16 above, level with and 16
        // below pos.y. One line is handled apart because the division would be by zero.
        const float y =
            n == 1 ? pos.y : pos.y + t / 2 - t * static_cast<float>(i) / static_cast<float>(n - 1);
        // The text is already formatted, so it goes through "%s" to keep a percent sign in it from
        // being read as a format again.
        PrintC(r, g, b, a, scale, Vector2(pos.x, y), "%s", lines[i].c_str());
    }
}

void ImgFontMultiline::TestFont()
{
    const Vector2 screen = DXRenderSystem::screen_size;
    const float x = kFrameLeft * screen.x;
    float y = kFrameTop * screen.y;
    float sum = 0.0f;
    for (const auto& entry : glyphs) {
        const Glyph& glyph = entry.second;
        Vector2 points[4];
        for (int k = 0; k < 4; ++k)
            points[k] = Vector2(x + sum, y) + glyph.corners[k];
        sprite.DrawQuad(points, glyph.uvs, 1.0f, 1.0f, 1.0f, 1.0f);
        sum += glyph.advance + letter_spacing;
        // The sum leaves out the left margin and is tested after drawing: on a screen 1000 wide,
        // the row starts at 100 and breaks once the pen has passed 950.
        if (sum > kFrameRight * screen.x) {
            y -= kTestLineStep;
            sum = 0.0f;
        }
    }
}
