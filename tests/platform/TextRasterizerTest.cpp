/*
 * Renders short texts with TextRasterizer and checks the pixels, line breaks, font choice and
 * error reports. Render fills a Bitmap of four bytes a pixel, and the helpers look at its alpha
 * bytes to find where ink lies. The height of a one-line text at the same size serves as the unit
 * in which wrapped texts are counted. Tests that need a fallback font skip themselves when none is
 * installed, while the main font is required by the fixture.
 */
#include "platform/TextRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

using Bitmap = TextRasterizer::Bitmap;

// Rows follow each other from the top without padding, and alpha is the fourth byte of a pixel. In
// a bitmap 10 wide, x 2 and y 1 lead to (10 + 2) * 4 + 3 = 51.
int AlphaAt(const Bitmap& bitmap, int x, int y)
{
    return bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3];
}

// Ink means alpha above 0. The colour bytes say nothing, since blank pixels carry the text colour
// too.
bool RowHasInk(const Bitmap& bitmap, int y)
{
    for (int x = 0; x < bitmap.width; ++x)
        if (AlphaAt(bitmap, x, y) > 0)
            return true;
    return false;
}

bool ColumnHasInk(const Bitmap& bitmap, int x)
{
    for (int y = 0; y < bitmap.height; ++y)
        if (AlphaAt(bitmap, x, y) > 0)
            return true;
    return false;
}

// The first and last inked columns, or -1 for a blank bitmap.
std::pair<int, int> InkColumns(const Bitmap& bitmap)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < bitmap.width; ++x) {
        if (ColumnHasInk(bitmap, x)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

class TextRasterizerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing font gives this one
    // message.
    void SetUp() override { ASSERT_TRUE(text.IsReady()) << "install fonts-noto-core"; }

    // A limit of 0 means no width limit. The size check here guards the indexing in AlphaAt, which
    // has no bounds check of its own.
    Bitmap Render(const std::string& words, int size, int limit)
    {
        Bitmap bitmap;
        EXPECT_TRUE(text.Render(words, size, limit, bitmap)) << text.GetError();
        EXPECT_EQ(bitmap.rgba.size(), static_cast<size_t>(bitmap.width) * bitmap.height * 4);
        return bitmap;
    }

    // One line's height at a size: the pitch every line takes.
    int LineHeight(int size) { return Render("x", size, 0).height; }

    TextRasterizer text{std::string{}};
};

} // namespace

TEST_F(TextRasterizerTest, CentresAWordWithInkInTheMiddleOnly)
{
    const Bitmap word = Render("Tobb", 48, 0);
    ASSERT_GT(word.width, 48);
    EXPECT_EQ(word.height, LineHeight(48));
    EXPECT_TRUE(RowHasInk(word, word.height / 2));
    // The line box runs from the ascender to the descender: room above the
    // capital and below letters without descenders.
    EXPECT_FALSE(RowHasInk(word, 0));
    EXPECT_FALSE(RowHasInk(word, word.height - 1));

    const Bitmap boxed = Render("Tobb", 48, 300);
    ASSERT_EQ(boxed.width, 300);
    const auto [first, last] = InkColumns(boxed);
    EXPECT_GT(first, 50);
    EXPECT_LT(last, 250);
    // Compares twice the centre of the ink with the width, which avoids halves. Ink from 100 to
    // 199 adds up to 299, 1 off; a difference of 4 lets the centre lie 2 pixels aside.
    EXPECT_LE(std::abs((first + last) - 300), 4) << "ink " << first << ".." << last;
}

TEST_F(TextRasterizerTest, WrapsWithinTheWidthLimit)
{
    struct Case {
        const char* text;
        int size;
        int limit;
        int minLines;
    };
    const Case cases[] = {
        {"one two three four five six seven", 24, 120, 3},
        {"Supercalifragilisticexpialidocious", 32, 80, 3}, // no space: cut inside the word
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88", 32, 70,
         2}, // Japanese without blanks
        {"short", 24, 400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Bitmap wrapped = Render(c.text, c.size, c.limit);
        const int pitch = LineHeight(c.size);
        // The height has to be a whole number of lines, or the divisions below would round a wrong
        // height into a plausible count.
        ASSERT_EQ(wrapped.height % pitch, 0);
        EXPECT_GE(wrapped.height / pitch, c.minLines);
        // With a limit the bitmap takes the full width, even for a text as short as the last case.
        EXPECT_EQ(wrapped.width, c.limit);
        const Bitmap single = Render(c.text, c.size, 0);
        EXPECT_EQ(single.height, pitch);
        // Makes sure that a case expected to wrap really is too wide for one line.
        if (c.minLines > 1) {
            EXPECT_GT(single.width, c.limit);
        }
        // Samples the middle row of each line, so a line that was counted but left blank is
        // noticed.
        for (int line = 0; line < wrapped.height / pitch; ++line)
            EXPECT_TRUE(RowHasInk(wrapped, line * pitch + pitch / 2)) << "line " << line;
    }
}

TEST_F(TextRasterizerTest, KeepsAClosingMarkWithTheCharacterBeforeIt)
{
    const std::string han = "\xE6\x97\xA5";
    const std::string stop = "\xE3\x80\x82"; // ideographic full stop
    // The limit is seven halves of this. An advance of 32 would give 112, which holds three
    // characters (96) but not four (128).
    const int advance = Render(han, 32, 0).width;
    const int pitch = LineHeight(32);
    // Three characters fit, the full stop does not: it takes the third along.
    const Bitmap bitmap = Render(han + han + han + stop, 32, advance * 7 / 2);
    ASSERT_EQ(bitmap.height, 2 * pitch);
    // Starts beyond the right edge, with last at -1, so the first inked pixel sets both. If the
    // second line is blank, the difference is negative and the check below fails.
    int first = bitmap.width;
    int last = -1;
    for (int y = pitch; y < 2 * pitch; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (AlphaAt(bitmap, x, y) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // A full stop alone would span less than one advance, so a wider span means that a character
    // came down with it.
    EXPECT_GT(last - first, advance) << "two characters on the second line";
}

TEST_F(TextRasterizerTest, BreaksEastAsianTextByItsOwnRules)
{
    if (!text.HasFallback())
        GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk)";
    // Full-width characters are one em wide; the limit holds a whole
    // number of them and half of one more.
    const int em = Render("日", 32, 0).width;
    struct Case {
        const char* text;
        int columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"日本語日本語", 4, {"日本語日", "本語"}},      // Han breaks between any two characters
        {"日本語。", 3, {"日本", "語。"}},              // a full stop stays with the character before it
        {"あいっう", 2, {"あ", "いっ", "う"}},          // so does a small kana
        {"「日本」です", 2, {"「日", "本」", "です"}},  // brackets cling to what they enclose
        {"가나다 라마바 사아", 5, {"가나다", "라마바 사아"}}, // Korean breaks at its spaces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        // With an em of 32 and 4 columns the limit is 144, so a fifth character at 160 cannot fit,
        // and small rounding differences do not matter.
        ASSERT_TRUE(text.BreakLines(c.text, 32, em * c.columns + em / 2, lines)) << text.GetError();
        EXPECT_EQ(lines, c.lines);
        // BreakLines and Render have to agree on the number of lines for the same text, size and
        // limit.
        EXPECT_EQ(Render(c.text, 32, em * c.columns + em / 2).height, LineHeight(32) * static_cast<int>(lines.size()));
    }
    std::vector<std::string> lines;
    EXPECT_FALSE(text.BreakLines("x", 0, 100, lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(TextRasterizerTest, AsksTheCjkFontFirst)
{
    const std::vector<std::string>& fallbacks = text.GetFallbackPaths();
    if (fallbacks.empty())
        GTEST_SKIP() << "no fallback font installed";
    EXPECT_EQ(fallbacks.front(), "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc") << "install fonts-noto-cjk";
    EXPECT_TRUE(text.HasGlyphs("\xE2\x96\xB6 \xED\x95\x9C \xE3\x81\x8B \xE6\x97\xA5 \xEF\xBC\x81")); // play mark, Hangul, kana, Han, full-width !
}

TEST_F(TextRasterizerTest, BreaksAtEveryLineFeed)
{
    const int pitch = LineHeight(30);
    struct Case {
        const char* text;
        int lines;
    };
    // A trailing line feed opens one more line, so "a\n" is two lines high. A carriage return with
    // its line feed is a single break, and an empty text still takes one line.
    const Case cases[] = {{"a\nb", 2}, {"a\n\nb", 3}, {"a\n", 2}, {"\n", 2}, {"a\r\nb", 2}, {"", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Render(c.text, 30, 0).height, c.lines * pitch);
    }
}

TEST_F(TextRasterizerTest, GivesABlankLineForAnEmptyText)
{
    const Bitmap blank = Render("", 24, 0);
    // The width is 1 and not 0, so even a blank text gives a bitmap with pixels in it.
    EXPECT_EQ(blank.width, 1);
    EXPECT_EQ(blank.height, LineHeight(24));
    EXPECT_EQ(InkColumns(blank).first, -1);
}

TEST_F(TextRasterizerTest, PaintsInTheGivenColourWithStraightAlpha)
{
    Bitmap bitmap;
    ASSERT_TRUE(text.Render("Hi", 32, 0, bitmap, TextRasterizer::Colour{255, 128, 0}));
    int opaque = 0;
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        // Straight alpha leaves the colour unscaled at any coverage. Premultiplied, a pixel with
        // alpha 64 would hold about 32 here instead of 128 for green.
        ASSERT_EQ(bitmap.rgba[i], 255);
        ASSERT_EQ(bitmap.rgba[i + 1], 128);
        ASSERT_EQ(bitmap.rgba[i + 2], 0);
        opaque += bitmap.rgba[i + 3] == 255;
    }
    // Asks for some fully covered pixels, since the loop above would also pass on a bitmap with no
    // ink.
    EXPECT_GT(opaque, 20);
}

TEST_F(TextRasterizerTest, DrawsAccentsAndSurvivesBrokenUtf8)
{
    // The first literal is split before the e because a hex escape takes in all hex digits that
    // follow it. The others are stray bytes, a sequence cut short and an encoded surrogate, none
    // of which is valid UTF-8.
    for (const char* words : {"Gr\xC3\xB6\xC3\x9F" "e \xE2\x80\x93 na\xC3\xAFve", "\xFF\xFE\xC3", "ok\xE6\x97", "\xED\xA0\x80"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(words)));
        const Bitmap bitmap = Render(words, 28, 0);
        // Broken input still has to leave ink, even the second text, which has no valid character
        // in it.
        EXPECT_NE(InkColumns(bitmap).first, -1);
    }
}

TEST_F(TextRasterizerTest, GivesTheSameBitmapEveryTime)
{
    // Both calls use one rasterizer, so whatever it keeps from the first must not change the
    // second.
    const Bitmap a = Render("Same again", 26, 90);
    const Bitmap b = Render("Same again", 26, 90);
    EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(TextRasterizerTest, RefusesSizesOutOfRange)
{
    for (int size : {0, -3, TextRasterizer::kMaxPixelSize + 1}) {
        Bitmap bitmap;
        EXPECT_FALSE(text.Render("x", size, 0, bitmap)) << size;
        EXPECT_FALSE(text.GetError().empty());
        // A refused call leaves no pixels behind, so a caller cannot mistake the bitmap for a
        // drawn one.
        EXPECT_TRUE(bitmap.rgba.empty());
    }
    Bitmap huge;
    // The size is fine here; it is the width limit that is refused.
    EXPECT_FALSE(text.Render("x", 20, 100000, huge));
    EXPECT_FALSE(text.GetError().empty());
    Bitmap fine;
    EXPECT_TRUE(text.Render("x", 20, 0, fine));
    // A successful call clears the error left by the failed one before it on the same rasterizer.
    EXPECT_TRUE(text.GetError().empty());
}

TEST(TextRasterizerFont, PrefersTheAssetsFolderOverTheSystemFont)
{
    TempDir assets;
    {
        TextRasterizer text(assets.path());
        EXPECT_EQ(text.GetFontPath(), TextRasterizer::kSystemFontPath) << "no font in the folder yet";
    }
    {
        // The block ends the stream, so its bytes are in the file before the next rasterizer looks
        // for a font.
        std::ofstream broken(assets / TextRasterizer::kFontName);
        broken << "not a font";
    }
    {
        TextRasterizer text(assets.path());
        EXPECT_EQ(text.GetFontPath(), TextRasterizer::kSystemFontPath) << "a broken font is passed over";
    }
    // The broken file still has this name, and copy_file reports an error for an existing target
    // unless told to overwrite it.
    std::filesystem::copy_file(TextRasterizer::kSystemFontPath, assets / TextRasterizer::kFontName,
                               std::filesystem::copy_options::overwrite_existing);
    TextRasterizer text(assets.path());
    EXPECT_EQ(text.GetFontPath(), assets / TextRasterizer::kFontName);
    TextRasterizer::Bitmap bitmap;
    EXPECT_TRUE(text.Render("from the pack", 20, 0, bitmap));
}

TEST_F(TextRasterizerTest, KnowsWhichCharactersItCanDraw)
{
    // The line feed at the end counts as drawable, although it has no glyph.
    EXPECT_TRUE(text.HasGlyphs("Plain text, \xC3\xA9t\xC3\xA9 \xE2\x80\x93 100%\n"));
    EXPECT_TRUE(text.HasGlyphs(""));
    // U+E000 belongs to the private use area, and one such character among plain letters is enough
    // for a no.
    EXPECT_FALSE(text.HasGlyphs("private \xEE\x80\x80 use"));
    EXPECT_TRUE(text.MainFontHasGlyphs("Plain text, \xC3\xA9t\xC3\xA9 \xE2\x80\x93 100%\n"));
    EXPECT_FALSE(text.MainFontHasGlyphs("private \xEE\x80\x80 use"));
}

TEST_F(TextRasterizerTest, MainFontAloneAnswersOnlyForItsOwnGlyphs)
{
    const std::string han = "\xE6\x97\xA5\xE6\x9C\xAC";
    // Asks the main font by itself, so this holds whether or not a fallback font could draw the
    // characters.
    EXPECT_FALSE(text.MainFontHasGlyphs(han));
    EXPECT_FALSE(text.MainFontHasGlyphs("Latin " + han));
    EXPECT_TRUE(text.MainFontHasGlyphs("\xC2\xAB\xC2\xA0Zo\xC3\xAB\xE2\x80\x99s\xC2\xA0\xC2\xBB"));
}

TEST_F(TextRasterizerTest, DrawsHanAndHangulFromTheFallbackFont)
{
    if (!text.HasFallback())
        GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk or fonts-droid-fallback)";
    // Missing glyphs all draw as the same box; real ones differ by order.
    struct Case {
        const char* text;
        const char* reversed;
    };
    const Case cases[] = {
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x9C\xAC\xE6\x97\xA5"}, // Han
        {"\xED\x95\x9C\xEA\xB5\xAD", "\xEA\xB5\xAD\xED\x95\x9C"}, // Hangul
        {"\xE3\x81\x8B\xE3\x81\xAA", "\xE3\x81\xAA\xE3\x81\x8B"}, // kana
    };
    // Counts the scripts that were compared, so that skipping them all in the loop fails the test
    // instead of passing it.
    int drawn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!text.HasGlyphs(c.text))
            continue; // a smaller fallback font that lacks this script
        const Bitmap forward = Render(c.text, 32, 0);
        const Bitmap backward = Render(c.reversed, 32, 0);
        // If both characters came out as the missing-glyph box, swapping them would change nothing
        // and the two bitmaps would be equal.
        EXPECT_NE(forward.rgba, backward.rgba);
        ++drawn;
    }
    EXPECT_GT(drawn, 0) << "each fallback font covers one of these scripts";
}
