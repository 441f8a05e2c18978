/*
 * Turns UTF-8 text into a bitmap in stages that BreakLines and Render share. Prepare checks the
 * font and sets the size, then Layout decodes the text, splits it at line feeds, has Shape pair
 * each character with its glyph, and has Wrap cut the lines, which Measure places. Render goes on
 * to size the bitmap and blit the glyphs. The faces live as long as the object and hold the size
 * set last, so Prepare must come before any glyph is loaded. Glyphs live in a cache made for one
 * call, and items point into it.
 */
#include "platform/TextRasterizer.h"

#include <algorithm>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/AssetManager.h"

namespace {

// Asked in order for glyphs the main font lacks: the first covers Han,
// kana, Hangul and full-width forms (its face 0, the Japanese one, is
// opened); the smaller ones only some of them.
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
};

// Far past any text on screen; keeps a runaway text from allocating wildly.
constexpr int kMaxSide = 16384;
constexpr char32_t kReplacement = 0xFFFD;

// Malformed sequences become U+FFFD, one per offending byte run.
std::u32string DecodeUtf8(const std::string& text)
{
    // The smallest code that needs 0, 1, 2 or 3 extra bytes. A lower result is an overlong form
    // and is refused: C0 80 decodes to 0, which is below 0x80.
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead, which costs one byte.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. E3
        // 81 82 starts as 3, becomes 0xC1 and ends as 0x3042.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        size_t k = 1;
        for (; k <= static_cast<size_t>(extra) && i + k < text.size(); ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                break;
            code = (code << 6) | (next & 0x3F);
        }
        const bool complete = k == static_cast<size_t>(extra) + 1;
        const bool valid = complete && code >= kSmallest[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        out += valid ? code : kReplacement;
        // Only the bytes taken are skipped, so the byte that broke a sequence off is read again as
        // a possible lead.
        i += k;
    }
    return out;
}

// The reverse of DecodeUtf8, with no check of its own: it relies on codes being at most 0x10FFFF
// and no surrogates, as the decoder ensures. 0x3042 gives E3 81 82.
void AppendUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int extra = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static const unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[extra] | (code >> (6 * extra)));
    for (int k = extra - 1; k >= 0; --k)
        out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

bool IsControl(char32_t c)
{
    // Tab and line feed count too, so callers that give them a meaning must handle them before
    // this test.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool IsSpace(char32_t c)
{
    // The no-break space 0xA0 is left out, so lines neither break at it nor lose it at their ends.
    return c == U' ' || c == 0x3000;
}

// Scripts written without spaces between words (Han, kana, their marks and
// full-width forms): a line may break between any two of their characters.
// Korean spaces its words, so Hangul, like Latin, breaks at spaces.
bool BreaksAnywhere(char32_t c)
{
    // The gap from 0x3130 to 0x318F and the stop at 0xFF9F keep the Hangul letters there out.
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsOneOf(char32_t c, const char32_t* list)
{
    // The length excludes the terminating zero, so code 0 matches no list.
    return std::char_traits<char32_t>::find(list, std::char_traits<char32_t>::length(list), c) != nullptr;
}

// Closing marks, the long-vowel mark and small kana stay with the text
// before them, opening marks with the text after.
bool MayNotStartLine(char32_t c)
{
    return IsOneOf(c, U".,!?:;)]}%\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
                      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
                      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FC"
                      U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D");
}

bool MayNotEndLine(char32_t c)
{
    return IsOneOf(c, U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B");
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // One such character on either side is enough, so a line may break between a Latin letter and
    // a kanji. Wrap overrides these rules only when a line offers no other break.
    return (BreaksAnywhere(before) || BreaksAnywhere(after)) && !MayNotStartLine(after) && !MayNotEndLine(before);
}

int Round26Dot6(long value)
{
    // Adding 32, half a pixel, before dropping the six fraction bits rounds to the nearest pixel:
    // 96, or 1.5 pixels, gives 2.
    return static_cast<int>((value + 32) >> 6);
}

} // namespace

// A copy of a rendered glyph, needed because a face has a single glyph slot that the next load
// overwrites. left runs from the pen to the first column, top from the baseline up to the first
// row. coverage has one byte a pixel, rows from the top with no padding.
struct TextRasterizer::Glyph {
    long advance = 0; // 26.6 fixed point
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> coverage;
};

// A map, because its elements stay in place as others are added and items keep pointers to them.
// The key is the character alone, so one cache must not serve two pixel sizes.
struct TextRasterizer::GlyphCache {
    std::map<char32_t, Glyph> glyphs;
};

// One character to draw. x is its pen position in pixels from the line's start, and stays 0 until
// Measure sets it.
struct TextRasterizer::Item {
    char32_t code = 0;
    const Glyph* glyph = nullptr;
    int x = 0;
};

// left and right bound the line in pixels around the pen's start at 0, so left is never above 0
// and right never below it.
struct TextRasterizer::Line {
    std::vector<Item> items;
    int left = 0;
    int right = 0;
};

TextRasterizer::TextRasterizer() : TextRasterizer(AssetManager::GetRoot()) {}

TextRasterizer::TextRasterizer(const std::string& assetsRoot)
{
    LoadFonts(assetsRoot);
}

// Faces go before the library, since FT_Done_FreeType also destroys the faces still open and their
// pointers would then dangle.
TextRasterizer::~TextRasterizer()
{
    for (FT_Face face : fallbacks_)
        FT_Done_Face(face);
    if (face_)
        FT_Done_Face(face_);
    if (library_)
        FT_Done_FreeType(library_);
}

// The first candidate that opens becomes the main font, while every fallback that opens is kept. A
// missing font is no error here: face_ stays null and Prepare reports it.
void TextRasterizer::LoadFonts(const std::string& assetsRoot)
{
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    std::vector<std::string> candidates;
    if (!assetsRoot.empty())
        candidates.push_back(assetsRoot + "/" + kFontName);
    candidates.push_back(kSystemFontPath);
    for (const std::string& path : candidates) {
        face_ = OpenFace(path);
        if (face_) {
            fontPath_ = path;
            break;
        }
    }
    for (const char* path : kFallbackFonts) {
        if (FT_Face face = OpenFace(path)) {
            fallbacks_.push_back(face);
            fallbackPaths_.push_back(path);
        }
    }
}

// Opens the file's face 0, which the caller then owns. Fonts with bitmaps only are turned down,
// because they cannot be set to any pixel size asked for.
FT_FaceRec_* TextRasterizer::OpenFace(const std::string& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

bool TextRasterizer::Prepare(int pixelSize)
{
    // Cleared on each call, so GetError tells of the latest one only.
    error_.clear();
    if (!face_)
        return Fail(std::string("no font ") + kFontName + " in the assets folder or the system's fonts");
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize)
        return Fail("pixel size out of range: " + std::to_string(pixelSize));
    if (!SetPixelSize(pixelSize))
        return Fail("the font cannot be set to " + std::to_string(pixelSize) + " pixels");
    return true;
}

bool TextRasterizer::BreakLines(const std::string& text, int pixelSize, int widthLimit, std::vector<std::string>& lines)
{
    lines.clear();
    if (!Prepare(pixelSize))
        return false;
    GlyphCache cache;
    // The text is rebuilt from the shaped items, so tabs come back as spaces and other control
    // characters are gone.
    for (const Line& line : Layout(text, widthLimit, cache)) {
        std::string utf8;
        for (const Item& item : line.items)
            AppendUtf8(item.code, utf8);
        lines.push_back(std::move(utf8));
    }
    return true;
}

bool TextRasterizer::Render(const std::string& text, int pixelSize, int widthLimit, Bitmap& out, Colour colour)
{
    // Emptied first, so a failed call leaves no earlier picture behind.
    out = Bitmap();
    if (!Prepare(pixelSize))
        return false;

    // Must outlive the lines, whose items point into it.
    GlyphCache cache;
    const std::vector<Line> lines = Layout(text, widthLimit, cache);
    const FT_Size_Metrics& metrics = face_->size->metrics;
    const int ascender = Round26Dot6(metrics.ascender);
    // The descender is negative, so subtracting it adds the depth below the baseline. With an
    // ascender of 18, a descender of -6 and a height of 25 the pitch is max(24, 25) = 25, and the
    // second baseline lies at 25 + 18 = 43.
    const int pitch = std::max(ascender - Round26Dot6(metrics.descender), Round26Dot6(metrics.height));
    // A wrapped text fills its box, like a text field of that width.
    int width = std::max(1, widthLimit);
    for (const Line& line : lines)
        width = std::max(width, line.right - line.left);
    // Tested in long before the height is narrowed to int and memory is taken.
    if (width > kMaxSide || static_cast<long>(pitch) * static_cast<long>(lines.size()) > kMaxSide)
        return Fail("text too large to rasterise");

    out.width = width;
    out.height = pitch * static_cast<int>(lines.size());
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // Colour even where transparent, so filtering at glyph edges does not
    // pull in black.
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = colour.r;
        out.rgba[i + 1] = colour.g;
        out.rgba[i + 2] = colour.b;
        out.rgba[i + 3] = 0;
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        // Centres the line's extent, and taking left away keeps a glyph that reaches left of the
        // pen's start inside. For a width of 100, left -2 and right 61 the offset is 18 + 2 = 20,
        // so the extent begins at 18.
        const int offset = (width - (line.right - line.left)) / 2 - line.left;
        const int baseline = static_cast<int>(k) * pitch + ascender;
        for (const Item& item : line.items)
            Blit(*item.glyph, offset + item.x, baseline, out);
    }
    return true;
}

// Each stretch between line feeds is wrapped on its own and gives at least one line. An empty text
// is thus one empty line, and "a" followed by a line feed is two.
std::vector<TextRasterizer::Line> TextRasterizer::Layout(const std::string& text, int widthLimit, GlyphCache& cache)
{
    const std::u32string chars = DecodeUtf8(text);
    std::vector<Line> lines;
    size_t start = 0;
    for (;;) {
        // Without a further line feed find answers npos, which min turns into the end of the text.
        const size_t end = std::min(chars.find(U'\n', start), chars.size());
        for (Line& line : Wrap(Shape(chars.substr(start, end - start), cache), widthLimit))
            lines.push_back(std::move(line));
        if (end == chars.size())
            return lines;
        start = end + 1;
    }
}

bool TextRasterizer::SetPixelSize(int pixelSize)
{
    const FT_UInt size = static_cast<FT_UInt>(pixelSize);
    if (FT_Set_Pixel_Sizes(face_, 0, size) != 0)
        return false;
    // Only the main face decides success; the fallbacks' answers are not looked at.
    for (FT_Face face : fallbacks_)
        FT_Set_Pixel_Sizes(face, 0, size);
    return true;
}

std::vector<TextRasterizer::Item> TextRasterizer::Shape(const std::u32string& text, GlyphCache& cache)
{
    std::vector<Item> items;
    items.reserve(text.size());
    for (char32_t code : text) {
        // Must come before the control test, which would drop the tab. A carriage return is
        // dropped, so CR LF endings work as plain line feeds.
        if (code == U'\t')
            code = U' ';
        if (IsControl(code))
            continue;
        Item item;
        item.code = code;
        item.glyph = &GlyphFor(code, cache);
        items.push_back(item);
    }
    return items;
}

const TextRasterizer::Glyph& TextRasterizer::GlyphFor(char32_t code, GlyphCache& cache)
{
    auto found = cache.glyphs.find(code);
    if (found != cache.glyphs.end())
        return found->second;
    // Entered before loading, so a glyph that fails to load is remembered as blank with no advance
    // and is not tried again.
    Glyph& glyph = cache.glyphs[code];
    unsigned index = 0;
    FT_Face face = FaceFor(code, index);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0)
        return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Taken before the pixel format is tested, so a glyph in another format draws nothing but
    // keeps its room in the line.
    glyph.advance = slot->advance.x;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
    const int stride = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int y = 0; y < glyph.rows; ++y) {
        // A negative pitch stores the bottom row first.
        const unsigned char* row = bitmap.buffer + static_cast<size_t>(bitmap.pitch < 0 ? glyph.rows - 1 - y : y) * stride;
        for (int x = 0; x < glyph.width; ++x) {
            const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // Mono rows pack eight pixels a byte, the leftmost in the high bit: column 10 is bit
            // 0x20 of byte 1.
            const unsigned char value = mono ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : row[x];
            glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = value;
        }
    }
    return glyph;
}

// Glyph index 0 means the face lacks the character. When no face has it, index stays 0 with the
// main face, which Covers takes as missing and GlyphFor draws. face_ must not be null.
FT_FaceRec_* TextRasterizer::FaceFor(char32_t code, unsigned& index) const
{
    index = FT_Get_Char_Index(face_, code);
    if (index != 0)
        return face_;
    for (FT_Face face : fallbacks_) {
        index = FT_Get_Char_Index(face, code);
        if (index != 0)
            return face;
    }
    return face_;
}

bool TextRasterizer::HasGlyphs(const std::string& text) const
{
    return Covers(text, true);
}

bool TextRasterizer::MainFontHasGlyphs(const std::string& text) const
{
    return Covers(text, false);
}

// Looks only at the character maps, so no size need be set. Empty text is covered once a main font
// is open; a malformed sequence needs a glyph for U+FFFD.
bool TextRasterizer::Covers(const std::string& text, bool withFallbacks) const
{
    if (!face_)
        return false;
    for (char32_t code : DecodeUtf8(text)) {
        if (IsControl(code) || IsSpace(code))
            continue;
        unsigned index = 0;
        if (withFallbacks)
            FaceFor(code, index);
        else
            index = FT_Get_Char_Index(face_, code);
        if (index == 0)
            return false;
    }
    return true;
}

// Fills each line greedily, remembering the last allowed break and going back to it on overflow.
// The loop runs once even without items, which keeps blank lines.
std::vector<TextRasterizer::Line> TextRasterizer::Wrap(const std::vector<Item>& items, int widthLimit) const
{
    std::vector<Line> lines;
    // In 26.6 units like the advances. A limit of 0 or less turns wrapping off.
    const long limit = static_cast<long>(std::max(widthLimit, 0)) * 64;
    size_t begin = 0;
    do {
        long pen = 0;
        size_t breakAt = begin;
        size_t i = begin;
        for (; i < items.size(); ++i) {
            const Item& item = items[i];
            // Spaces widen the line but cannot overflow it, since Measure trims those at its end.
            if (IsSpace(item.code)) {
                breakAt = i;
                pen += item.glyph->advance;
                continue;
            }
            // With a limit of 100 pixels and kana 30 wide, a fourth one would reach 120, so three
            // stay. If the fourth is a full stop, no break is allowed before it, and the third
            // kana moves down with it.
            if (i > begin && MayBreakBetween(items[i - 1].code, item.code))
                breakAt = i;
            // A line always keeps its first glyph, so a word wider than the
            // limit is cut rather than looping forever.
            if (limit > 0 && i > begin && pen + item.glyph->advance > limit)
                break;
            pen += item.glyph->advance;
        }
        // Without an earlier break the line is cut at i, which is past begin, so each round makes
        // progress.
        if (i < items.size() && breakAt > begin)
            i = breakAt;
        lines.push_back(Measure(items, begin, i));
        begin = i;
        while (begin < items.size() && IsSpace(items[begin].code))
            ++begin;
    } while (begin < items.size());
    return lines;
}

// Trims trailing spaces, then places the rest and finds the line's extent.
TextRasterizer::Line TextRasterizer::Measure(const std::vector<Item>& items, size_t begin, size_t end) const
{
    while (end > begin && IsSpace(items[end - 1].code))
        --end;
    Line line;
    long pen = 0;
    for (size_t i = begin; i < end; ++i) {
        Item item = items[i];
        // The pen is summed unrounded, so rounding errors do not add up: advances of 666 units put
        // glyphs at 0, 10 and 21, where rounded advances would give 20.
        item.x = Round26Dot6(pen);
        const Glyph& glyph = *item.glyph;
        if (glyph.width > 0) {
            line.left = std::min(line.left, item.x + glyph.left);
            line.right = std::max(line.right, item.x + glyph.left + glyph.width);
        }
        pen += glyph.advance;
        line.items.push_back(item);
    }
    // The last advance counts even if its ink ends sooner.
    line.right = std::max(line.right, Round26Dot6(pen));
    return line;
}

// Writes alpha only, as Render has already filled in the colour. Pixels outside the bitmap are
// skipped.
void TextRasterizer::Blit(const Glyph& glyph, int x, int baseline, Bitmap& out) const
{
    // top counts upward while rows count downward: a baseline of 43 and a top of 14 start at row
    // 29.
    const int top = baseline - glyph.top;
    const int left = x + glyph.left;
    for (int row = 0; row < glyph.rows; ++row) {
        const int y = top + row;
        if (y < 0 || y >= out.height)
            continue;
        for (int column = 0; column < glyph.width; ++column) {
            const int px = left + column;
            if (px < 0 || px >= out.width)
                continue;
            unsigned char* pixel = &out.rgba[(static_cast<size_t>(y) * out.width + px) * 4];
            const unsigned char value = glyph.coverage[static_cast<size_t>(row) * glyph.width + column];
            // Overlapping glyphs keep the stronger coverage.
            pixel[3] = std::max(pixel[3], value);
        }
    }
}

bool TextRasterizer::Fail(const std::string& reason)
{
    error_ = reason;
    return false;
}
