#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PaintedPicture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "app/files/AssetIndex.h"
#include "graphics/FontProvider.h"
#include "graphics/FontText.h"
#include "graphics/ImgFont.h"
#include "graphics/ImgFontMultiline.h"
#include "platform/AssetManager.h"
#include "platform/ImageDecoder.h"
#include "support/AssetFolderTest.h"

namespace {

using Pixel = std::array<int, 4>;
const Pixel kInk{255, 255, 255, 255}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255};

struct Block {
    int x0, x1, y0, y1; // inclusive, rows from the bottom
    int alpha;
};

// A 40 x 24 picture of white blocks:
//  band from row 21 down to 16: cells at columns 2-4 and 8-11, a column of
//  alpha 16 (not ink) at 30 and one of alpha 17 (ink) at 34;
//  band from row 10 down to 6: a cell at 3-5 and one running off the right edge;
//  rows 0-1: ink too low to form a band.
std::vector<unsigned char> BandPicture()
{
    const Block blocks[] = {{2, 4, 16, 21, 255}, {8, 11, 16, 18, 255}, {30, 30, 16, 21, 16}, {34, 34, 17, 17, 17},
                            {3, 5, 6, 10, 255},  {37, 39, 6, 8, 255},  {20, 22, 0, 1, 255}};
    return Painted(40, 24, [&](int x, int y) {
        for (const Block& b : blocks)
            if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1)
                return Pixel{255, 255, 255, b.alpha};
        return kClear;
    });
}

void ExpectGlyph(const ImgFontMultiline& font, char c, float w, float h, float uL, float uR, float vB, float vT)
{
    SCOPED_TRACE(std::string("glyph ") + c);
    const auto found = font.glyphs.find(c);
    ASSERT_NE(found, font.glyphs.end());
    const ImgFontMultiline::Glyph& g = found->second;
    EXPECT_EQ(g.advance, w);
    EXPECT_EQ(g.height, h);
    const Vector2 corners[4] = {{0, 0}, {w, 0}, {w, -h}, {0, -h}};
    const Vector2 uvs[4] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g.corners[k], corners[k]) << k;
        EXPECT_FLOAT_EQ(g.uvs[k].x, uvs[k].x) << k;
        EXPECT_FLOAT_EQ(g.uvs[k].y, uvs[k].y) << k;
    }
}

class PictureFontTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        folder.Add("bands.tga", TrueColourTga(40, 24, 32, BandPicture()));
    }

    ImgFontMultiline Bands(const std::string& chars, float spacing = 0)
    {
        ImgFontMultiline font;
        font.Init("bands.tga", chars, spacing, 30);
        return font;
    }

    // How many pixels of the row are lit, and the first of them (-1 for none).
    std::pair<int, int> Lit(int y)
    {
        int count = 0, first = -1;
        for (int x = 0; x < 64; ++x) {
            if (gl->ReadPixel(x, y)[0] > 128) {
                first = first < 0 ? x : first;
                ++count;
            }
        }
        return {count, first};
    }

    PictureFolder folder;
};

TEST_F(PictureFontTest, CellsAreFoundBandByBandFromTheTopAndLeft)
{
    const ImgFontMultiline font = Bands("ABCDE");
    // A cell takes in one column left of its ink and the clear row below the band.
    ExpectGlyph(font, 'A', 4, 7, 1 / 40.0f, 5 / 40.0f, 15 / 24.0f, 22 / 24.0f);
    ExpectGlyph(font, 'B', 5, 7, 7 / 40.0f, 12 / 40.0f, 15 / 24.0f, 22 / 24.0f);
    ExpectGlyph(font, 'C', 2, 7, 33 / 40.0f, 35 / 40.0f, 15 / 24.0f, 22 / 24.0f);
    ExpectGlyph(font, 'D', 4, 6, 2 / 40.0f, 6 / 40.0f, 5 / 24.0f, 11 / 24.0f);
    // The cell at the right edge and the band too low give nothing.
    EXPECT_EQ(font.glyphs.count('E'), 0u);
    // The first cell also brings blank space and newline glyphs.
    ASSERT_EQ(font.glyphs.count(' '), 1u);
    EXPECT_EQ(font.glyphs.at(' ').advance, 6.0f);
    EXPECT_EQ(font.glyphs.at('\n').height, 1.0f);
    EXPECT_EQ(font.glyphs.size(), 6u);
    EXPECT_TRUE(font.sprite.texture->keep);
}

TEST_F(PictureFontTest, ALaterCellOfARepeatedCharacterWinsAndSurplusCellsAreIgnored)
{
    const ImgFontMultiline twice = Bands("AAx");
    ExpectGlyph(twice, 'A', 5, 7, 7 / 40.0f, 12 / 40.0f, 15 / 24.0f, 22 / 24.0f);
    ExpectGlyph(twice, 'x', 2, 7, 33 / 40.0f, 35 / 40.0f, 15 / 24.0f, 22 / 24.0f);
    EXPECT_EQ(Bands("Q").glyphs.size(), 3u);
    // A listed space takes a cell of its own when its cell comes later.
    EXPECT_EQ(Bands("A ").glyphs.at(' ').advance, 5.0f);
}

TEST_F(PictureFontTest, MeasuresAddAdvancesAndSpacing)
{
    const ImgFontMultiline font = Bands("ABCD", -1);
    EXPECT_EQ(font.GetMsgLen("AB"), 4 + 5 - 1);
    EXPECT_EQ(font.GetMsgLen("A?B"), 4 + 5 - 1);
    EXPECT_EQ(font.GetMsgLen(""), 1.0f);
    EXPECT_EQ(font.GetMsgLen("??"), 1.0f);
    EXPECT_EQ(font.GetMsgLen("A B"), 4 + 6 + 5 - 2);
    EXPECT_EQ(font.GetMsgYLen("AD"), 7.0f);
    EXPECT_EQ(font.GetMsgYLen("D"), 6.0f);
    EXPECT_EQ(font.GetMsgYLen("?"), 0.0f);
}

TEST_F(PictureFontTest, PrintLDrawsEachCellHangingFromThePen)
{
    ImgFontMultiline font = Bands("ABCD");
    // "A" is 7 high: centred on y 30.5 its cell spans rows 27 to 33.
    EXPECT_EQ(font.PrintL(1, 1, 1, 1, 1, {20, 30.5f}, "%s", "A"), 4.0f);
    EXPECT_EQ(gl->ReadPixel(20, 30), kBlack);
    EXPECT_EQ(gl->ReadPixel(21, 30), kInk);
    EXPECT_EQ(gl->ReadPixel(23, 33), kInk);
    EXPECT_EQ(gl->ReadPixel(24, 30), kBlack);
    EXPECT_EQ(gl->ReadPixel(22, 27), kBlack);
    EXPECT_EQ(gl->ReadPixel(22, 28), kInk);

    // At scale 2 from x 10: A, then B after 2 x (4 + 0).
    gl->BeginFrame(64, 64);
    font.PrintL(1, 1, 1, 1, 2, {10, 30}, "AB");
    EXPECT_EQ(Lit(27), std::make_pair(6 + 8, 12));
    EXPECT_EQ(gl->ReadPixel(18, 27), kBlack);
    EXPECT_EQ(gl->ReadPixel(21, 27), kInk);
}

TEST_F(PictureFontTest, PrintCAndPrintRPlaceTheTextByItsWidth)
{
    ImgFontMultiline font = Bands("ABCD");
    EXPECT_EQ(font.PrintR(1, 1, 1, 1, 1, {40, 30.5f}, "A"), 4.0f);
    EXPECT_EQ(Lit(30), std::make_pair(3, 37));
    gl->BeginFrame(64, 64);
    font.PrintC(1, 1, 1, 1, 2, {40, 30.5f}, "A");
    EXPECT_EQ(Lit(30), std::make_pair(6, 38));

    // A percent sign in the text is printed, not formatted again.
    ImgFontMultiline percent = Bands("A%D");
    gl->BeginFrame(64, 64);
    EXPECT_EQ(percent.PrintC(1, 1, 1, 1, 1, {30.5f, 30}, "%s", "%"), 5.0f);
    EXPECT_EQ(Lit(29).second, 29);
}

TEST_F(PictureFontTest, PrintCPackStacksLinesAsABlock)
{
    ImgFontMultiline font = Bands("ABCD");
    // One short word: one line at the position itself, centred with the
    // two spaces that follow each word.
    font.PrintCPack(1, 1, 1, 1, 1, {32, 30.5f}, 100, "A");
    EXPECT_EQ(Lit(30), std::make_pair(3, 25));

    // "A  B" is wider than 17, "B D" is not.
    gl->BeginFrame(64, 64);
    font.PrintCPack(1, 1, 1, 1, 1, {32, 32.5f}, 17, "A B\\nD");
    int litRows = 0;
    for (int y = 0; y < 64; ++y)
        litRows += Lit(y).first > 0 ? 1 : 0;
    // Two lines, 30 apart, centred on 32.5: at 47.5 and 17.5.
    EXPECT_GT(Lit(47).first, 0);
    EXPECT_GT(Lit(17).first, 0);
    EXPECT_EQ(Lit(32).first, 0);
    EXPECT_EQ(litRows, 6 + 6);
}

TEST_F(PictureFontTest, AFontPictureMustHaveAnAlphaChannel)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    folder.Add("flat.tga", TrueColourTga(8, 8, 24, Uniform(8, 8, {255, 255, 255})));
    EXPECT_EXIT(
        ImgFontMultiline().Init("flat.tga", "A", 0, 30),
        [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }, "flat.tga has 24 bits per pixel");
}

TEST_F(PictureFontTest, ASingleRowFontCutsAtEveryClearColumn)
{
    // Faint alpha counts: columns 3-5 and 10-14, the second with alpha 1 at 14.
    folder.Add("row.tga", TrueColourTga(30, 10, 32, Painted(30, 10, [](int x, int) {
                                            if ((x >= 3 && x <= 5) || (x >= 10 && x <= 13))
                                                return kInk;
                                            return x == 14 ? Pixel{255, 255, 255, 1} : kClear;
                                        })));
    ImgFont font;
    font.sprite.Load("row.tga");
    font.chars = "12";
    font.letter_spacing = 3;
    font.init();
    EXPECT_EQ(font.starts.at('1'), 2);
    EXPECT_EQ(font.ends.at('1'), 6);
    EXPECT_EQ(font.starts.at('2'), 9);
    EXPECT_EQ(font.ends.at('2'), 15);
    EXPECT_EQ(font.GetMsgLen("1x2"), 4 + 3 + 6 + 3);
    EXPECT_EQ(font.GetMsgLen("x"), 0.0f);

    // Each glyph the picture's full height, centred on y.
    font.PrintL(1, 1, 1, 1, 2, {10, 30}, "%d", 1);
    EXPECT_EQ(Lit(30), std::make_pair(6, 12));
    EXPECT_EQ(gl->ReadPixel(13, 38), kInk);
    EXPECT_EQ(gl->ReadPixel(12, 40), kBlack);
    gl->BeginFrame(64, 64);
    font.PrintC(1, 1, 1, 1, 1, {30.5f, 30}, "2");
    // 9 long with the spacing: from x 26, the ink from 27.
    EXPECT_EQ(Lit(30).second, 27);
}

TEST(ExplodeTest, SplitsAtSpacesNewlinesAndBackslashN)
{
    struct ExplodeCase {
        const char* text;
        std::vector<std::string> words;
    };
    const ExplodeCase cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one two ", {"one", "two", ""}},
        {"one\\ntwo", {"one", "two"}},
        {"  a\n\nb", {"a", "b"}},
        {"a \\n b", {"a", "b"}},
    };
    for (const ExplodeCase& c : cases)
        EXPECT_EQ(explode(c.text), c.words) << c.text;
    const unsigned char pixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(getImgB(pixels, 1, 1, 2, 0, 2), 15);
}

// The fonts of the sample pack, read as the game reads them.
class PackFontTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetIndex();
    }
    void TearDown() override
    {
        ForgetIndex();
        GraphicsTest::TearDown();
    }
    static void ForgetIndex() { ForgetAssetIndex(); }
};

TEST_F(PackFontTest, EveryListedCharacterHasItsOwnCell)
{
    FontProvider provider("fonts_eng.xml");
    ASSERT_EQ(FontProvider::Instance(), &provider);
    for (const FontProvider::Slot& slot : FontProvider::Slots()) {
        SCOPED_TRACE(slot.picture);
        const ImgFontMultiline& font = provider.fonts[slot.slot];
        EXPECT_EQ(font.letter_spacing, slot.spacing);
        EXPECT_EQ(font.line_height, slot.line_height);
        EXPECT_EQ(font.space_advance, slot.space_advance);
        EXPECT_TRUE(font.sprite.texture->keep);
        const std::string chars = slot.chars;
        for (char c : chars)
            EXPECT_EQ(font.glyphs.count(c), 1u) << c;
        // One cell a character: a longer list finds no cell for what follows.
        ImgFontMultiline longer;
        longer.Init(slot.picture, chars + "~", slot.spacing, slot.line_height);
        EXPECT_EQ(longer.glyphs.count('~'), 0u);
        // Distinct cells: no two glyphs share a texture rectangle.
        for (char a : chars) {
            for (char b : chars) {
                if (a != b) {
                    EXPECT_NE(font.glyphs.at(a).uvs[0], font.glyphs.at(b).uvs[0]) << a << b;
                }
            }
        }
    }
    // Slot 0 lists the digit 0 again after the 9: that cell is the one used.
    const ImgFontMultiline& letters = provider.fonts[0];
    const auto bandAndColumn = [&](char c) {
        return std::make_pair(-letters.glyphs.at(c).uvs[0].y, letters.glyphs.at(c).uvs[0].x);
    };
    EXPECT_GT(bandAndColumn('0'), bandAndColumn('9'));
    EXPECT_LT(bandAndColumn('0'), bandAndColumn(','));
    // An empty text measures minus the spacing.
    EXPECT_EQ(provider.fonts[0].GetMsgLen(""), 4.0f);
    EXPECT_EQ(provider.fonts[7].GetMsgLen("10"),
              provider.fonts[7].glyphs.at('1').advance + provider.fonts[7].glyphs.at('0').advance - 2);
    // The empty slots print nothing.
    EXPECT_TRUE(provider.GetHPFont().glyphs.empty());
}

// The columns of a glyph's white face, counted from its cell's left edge,
// read from the font's picture (rows from the top, as decoded).
std::pair<int, int> FaceColumns(const ImageDecoder& picture, const ImgFontMultiline::Glyph& glyph)
{
    const int W = static_cast<int>(picture.GetWidth());
    const int H = static_cast<int>(picture.GetHeight());
    const int left = static_cast<int>(glyph.uvs[0].x * static_cast<float>(W) + 0.5f);
    const int right = static_cast<int>(glyph.uvs[1].x * static_cast<float>(W) + 0.5f);
    // The cell's rows count up from the picture's bottom.
    const int top = H - static_cast<int>(glyph.uvs[0].y * static_cast<float>(H) + 0.5f);
    const int bottom = H - static_cast<int>(glyph.uvs[2].y * static_cast<float>(H) + 0.5f);
    int first = -1, last = -1;
    for (int x = left; x < right; ++x)
        for (int y = std::max(top, 0); y < std::min(bottom, H); ++y) {
            const unsigned char* p = &picture.GetPixels()[(static_cast<size_t>(y) * W + x) * 4];
            if (p[3] > 160 && p[0] > 160) {
                first = first < 0 ? x - left : first;
                last = x - left;
                break;
            }
        }
    return {first, last};
}

TEST_F(PackFontTest, FiguresSideBySideKeepTheirWhiteFacesApart)
{
    FontProvider provider("");
    constexpr int kClearColumns = 2;
    for (const FontProvider::Slot& slot : FontProvider::Slots()) {
        const std::string name = slot.picture;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0)
            continue; // a suffixed picture is made from the same one
        SCOPED_TRACE(name);
        std::ifstream in(std::string(TOBB_SAMPLE_ASSETS) + "/" + name, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ImageDecoder picture;
        ASSERT_TRUE(picture.Decode(bytes.data(), bytes.size())) << picture.GetError();
        ASSERT_TRUE(picture.HasAlpha());
        const ImgFontMultiline& font = provider.fonts[slot.slot];
        for (char a = '0'; a <= '9'; ++a)
            for (char b = '0'; b <= '9'; ++b) {
                const auto faceA = FaceColumns(picture, font.glyphs.at(a));
                const auto faceB = FaceColumns(picture, font.glyphs.at(b));
                ASSERT_GE(faceA.first, 0) << a;
                const float startB = font.glyphs.at(a).advance + font.letter_spacing;
                EXPECT_GE(startB + static_cast<float>(faceB.first) - static_cast<float>(faceA.second) - 1.0f,
                          static_cast<float>(kClearColumns))
                    << a << b;
            }
    }
}

TEST_F(PackFontTest, TheMapFontHasEveryDigitAndNothingMore)
{
    ImgFont font;
    font.sprite.Load("09map.png");
    font.chars = "0123456789~";
    font.init();
    for (char c = '0'; c <= '9'; ++c) {
        ASSERT_EQ(font.starts.count(c), 1u) << c;
        EXPECT_GT(font.ends.at(c), font.starts.at(c) + 1) << c;
    }
    EXPECT_EQ(font.starts.count('~'), 0u);
}

TEST_F(PackFontTest, TheProviderForgetsItselfWhenDestroyed)
{
    {
        const FontProvider provider("");
        EXPECT_NE(FontProvider::Instance(), nullptr);
    }
    EXPECT_EQ(FontProvider::Instance(), nullptr);
}

} // namespace
