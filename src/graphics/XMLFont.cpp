/*
 * Loads a bitmap font from XML and draws text as one turned quad per known letter. The constructor
 * loads the sprite and fills letters and letter_map, which the other methods rely on. The aligned
 * print methods format their text and call PrintLines, which splits it with ParseString, measures
 * each line with GetPixelLength2 and hands it to PrintfL_Simple. Spacing and letter offsets are
 * members, so a change to them affects later calls.
 */
#include "graphics/XMLFont.h"

#include <tinyxml.h>

#include <cmath>

#include "app/files/File.h"
#include "app/files/XmlText.h"
#include "graphics/FontText.h"
#include "graphics/SimpleSprite.h"

namespace {

int IntAttribute(const TiXmlElement& element, const char* name)
{
    // A missing or non-numeric attribute leaves this 0 in place.
    int value = 0;
    element.QueryIntAttribute(name, &value);
    return value;
}

// The constructor carries on without a return after its checks, so this must not come back.
[[noreturn]] void LoadError(const std::string& path, const char* why)
{
    AppError("Could not load font file '%s'. Error='%s'. Exiting.\n", path.c_str(), why);
}

constexpr float kLeft = 0.0f, kCentre = 0.5f, kRight = 1.0f;

} // namespace

XMLFont::XMLFont(const std::string& path)
{
    File file;
    file.Open(path);
    if (!file)
        LoadError(path, File::WhyNotRead(path).c_str());
    TiXmlDocument document;
    const std::string text(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
    if (!ParseXmlText(document, text))
        LoadError(path, document.ErrorDesc());
    const TiXmlElement* root = document.FirstChildElement("Font");
    if (!root)
        LoadError(path, "no Font element");
    const char* picture = root->Attribute("Texture");
    sprite.Load(picture ? picture : "");
    // The letters' texture coordinates divide by the picture's size.
    if (!sprite.texture)
        LoadError(path, "no Texture picture");
    sprite.texture->keep = true;
    letter_spacing = IntAttribute(*root, "LetterLen");
    ofs_x = IntAttribute(*root, "OfsX");
    ofs_y = IntAttribute(*root, "OfsY");
    const float W = sprite.width, H = sprite.height;
    for (const TiXmlElement* e = root->FirstChildElement("Letter"); e;
         e = e->NextSiblingElement("Letter")) {
        Letter letter;
        letter.code = IntAttribute(*e, "Ch");
        letter.width = IntAttribute(*e, "Width");
        letter.xsize = IntAttribute(*e, "XSize");
        const float x0 = static_cast<float>(IntAttribute(*e, "XMin"));
        const float y0 = static_cast<float>(IntAttribute(*e, "YMin"));
        const float w = static_cast<float>(letter.xsize);
        const float h = static_cast<float>(IntAttribute(*e, "YSize"));
        // Turns the pixel rectangle into texture coordinates: XMin 32 in a picture 256 wide gives
        // u = 0.125. The order must match the corners array below.
        const Vector2 uvs[4] = {{x0 / W, y0 / H},
                                {x0 / W, (y0 + h) / H},
                                {(x0 + w) / W, (y0 + h) / H},
                                {(x0 + w) / W, y0 / H}};
        const Vector2 corners[4] = {{0.5f, 0.5f},
                                    {0.5f, h + 0.5f},
                                    {w + 0.5f, h + 0.5f},
                                    {w + 0.5f, 0.5f}};
        for (int k = 0; k < 4; ++k) {
            letter.uvs[k] = uvs[k];
            letter.corners[k] = corners[k];
        }
        letters.push_back(letter);
        // The key is a char, to match the bytes of the text, so codes 65 and 321 share one entry
        // here while letters keeps both.
        letter_map[static_cast<char>(letter.code)] = letter;
    }
    line_pitch = H;
}

float XMLFont::GetPixelLength2(const std::string& text) const
{
    float length = 0.0f;
    for (const char c : text) {
        const auto found = letter_map.find(c);
        // Spacing counts after the last letter too: spacing 2 with letters 10 and 8 wide gives 22.
        // Line breaks are not handled here, so split the text first.
        if (found != letter_map.end())
            length += static_cast<float>(letter_spacing + found->second.xsize);
    }
    return length;
}

float XMLFont::GetPixelLength(const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    return GetPixelLength2(text);
}

std::deque<std::string> XMLFont::ParseString(const std::string& text) const
{
    std::deque<std::string> lines;
    size_t from = 0;
    // Looks for a backslash followed by n, not a newline character. Empty pieces are kept, so two
    // breaks in a row leave a blank line, and the result has at least one line.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

void XMLFont::PrintfL_Simple(const Vector2& pivot, float r, float g, float b, float a, float scale,
                             float angle, unsigned blend, Vector2 start, const std::string& text)
{
    sprite.blend = blend;
    start.AttachToCell();
    const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    // Added after the turn, so it neither rotates nor scales with the text.
    const Vector2 shift(static_cast<float>(ofs_x), static_cast<float>(ofs_y));
    Vector2 pen = start;
    for (size_t i = 0; i < text.size(); ++i) {
        // i also counts characters without a glyph. With three offsets, the character at index 4
        // takes offset 1; the empty test avoids a modulo by zero.
        const Vector2 offset =
            letter_offsets.empty() ? Vector2() : letter_offsets[i % letter_offsets.size()];
        const auto found = letter_map.find(text[i]);
        // Unknown characters neither draw nor move the pen, in step with GetPixelLength2.
        if (found == letter_map.end())
            continue;
        const Letter& letter = found->second;
        Vector2 points[4];
        for (int k = 0; k < 4; ++k) {
            // The line is laid out flat and each corner is then turned about the pivot: at 90
            // degrees, (10, 0) from the pivot becomes (0, 10). The letter's offset is not scaled
            // but does turn.
            const Vector2 p = offset + letter.corners[k] * scale + pen - pivot;
            points[k] = pivot + Vector2(p.x * c - p.y * s, p.x * s + p.y * c) + shift;
        }
        sprite.DrawQuad(points, letter.uvs, r, g, b, a);
        // Must stay the same sum as in GetPixelLength2, or centred and right-aligned lines would
        // be misplaced.
        pen.x += static_cast<float>(letter_spacing + letter.xsize) * scale;
    }
}

void XMLFont::PrintLines(float r, float g, float b, float a, float scale, float angle,
                         unsigned blend, const Vector2& position, const char* text, float align)
{
    const std::deque<std::string> lines = ParseString(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Vector2 start(position.x - GetPixelLength2(lines[i]) * scale * align,
                            position.y - line_pitch * static_cast<float>(i));
        // Passing position as the pivot for all the lines makes a block of text turn as one.
        PrintfL_Simple(position, r, g, b, a, scale, angle, blend, start, lines[i]);
    }
}

void XMLFont::PrintfL_RGBASizeBf(float r, float g, float b, float a, float scale, float angle,
                                 unsigned blend, const Vector2& position, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    PrintLines(r, g, b, a, scale, angle, blend, position, text, kLeft);
}

void XMLFont::PrintfC_RGBASizeBf(float r, float g, float b, float a, float scale, float angle,
                                 unsigned blend, const Vector2& position, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    PrintLines(r, g, b, a, scale, angle, blend, position, text, kCentre);
}

void XMLFont::PrintfR_RGBASizeBf(float r, float g, float b, float a, float scale, float angle,
                                 unsigned blend, const Vector2& position, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    PrintLines(r, g, b, a, scale, angle, blend, position, text, kRight);
}

// Gives the same result as PrintfL_RGBASizeBf: both pass kLeft to PrintLines.
void XMLFont::PrintfL_RGBASizeBfBL(float r, float g, float b, float a, float scale, float angle,
                                   unsigned blend, const Vector2& position, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    PrintLines(r, g, b, a, scale, angle, blend, position, text, kLeft);
}

void XMLFont::PrintfC_RGBASizeBfBL(float r, float g, float b, float a, float scale, float angle,
                                   unsigned blend, const Vector2& position, const char* format, ...)
{
    TOBB_FONT_FORMAT(text, format);
    PrintLines(r, g, b, a, scale, angle, blend, position, text, kCentre);
}

void XMLFont::SetLettersOfs(const std::deque<Vector2>& offsets)
{
    // Replaces the earlier offsets; an empty deque switches them off. They move letters but do not
    // change measured lengths.
    letter_offsets = offsets;
}

bool XMLFont::ExistChar(int code) const
{
    // Compares the full code, unlike letter_map, whose keys are cut to a char.
    for (const Letter& letter : letters)
        if (letter.code == code)
            return true;
    return false;
}
