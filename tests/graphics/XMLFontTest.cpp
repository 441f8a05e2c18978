#include <sys/wait.h>

#include <array>
#include <deque>
#include <string>

#include "GraphicsFixture.h"
#include "PaintedPicture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "graphics/Font.h"
#include "graphics/XMLFont.h"
#include "support/ExitStatus.h"

namespace {

using Pixel = std::array<int, 4>;
const Pixel kInk{255, 255, 255, 255}, kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255};

std::vector<unsigned char> Text(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}


// White where any of the boxes (inclusive, rows from the bottom) lies.
std::vector<unsigned char> Boxes(int side, int height, const std::vector<std::array<int, 4>>& boxes)
{
    return Painted(side, height, [&](int x, int y) {
        for (const auto& b : boxes)
            if (x >= b[0] && x <= b[1] && y >= b[2] && y <= b[3])
                return kInk;
        return kClear;
    });
}

class FontFilesTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The XML font's letter A: 5 x 6 pixels from (2, 4).
        folder.Add("xf.tga", TrueColourTga(32, 16, 32, Boxes(32, 16, {{2, 6, 4, 9}})));
        folder.Add("xf.xml", Text("<?xml version=\"1.0\"?>\n"
                                  "<Font Texture=\"xf.tga\" LetterLen=\"2\" OfsX=\"3\">\n"
                                  "  <Letter Ch=\"65\" Width=\"9\" XMin=\"2\" YMin=\"4\" XSize=\"5\" YSize=\"6\"/>\n"
                                  "  <Letter Ch=\"66\" XMin=\"1\" XSize=\"1\" YSize=\"1\"/>\n"
                                  "  <Letter Ch=\"66\" XMin=\"20\" XSize=\"3\" YSize=\"2\"/>\n"
                                  "  <Letter Ch=\"32\" XMin=\"28\" XSize=\"4\" YSize=\"1\"/>\n"
                                  "</Font>\n"));
        // The grid font: 128 x 128, cells of 8. "A" (65: cell row 4 from the
        // top, column 1) is inked at x 10-13, y 88-92; "_" (95) at x 120-126,
        // y 80-81; code 200 at x 65-66, y 24-26.
        folder.Add(
            "grid.tga",
            TrueColourTga(128, 128, 32, Boxes(128, 128, {{10, 13, 88, 92}, {120, 126, 80, 81}, {65, 66, 24, 26}})));
    }

    // Lit pixels of a row: count and first (-1 for none).
    std::pair<int, int> Lit(int y)
    {
        int count = 0, first = -1;
        for (int x = 0; x < 64; ++x)
            if (gl->ReadPixel(x, y)[0] > 128) {
                first = first < 0 ? x : first;
                ++count;
            }
        return {count, first};
    }

    Font Grid()
    {
        Font font;
        font.Load("grid.tga");
        return font;
    }

    PictureFolder folder;
};

TEST_F(FontFilesTest, AnXmlFontReadsItsLettersAndPicture)
{
    const XMLFont font("xf.xml");
    EXPECT_EQ(font.letter_spacing, 2);
    EXPECT_EQ(font.ofs_x, 3);
    EXPECT_EQ(font.ofs_y, 0);
    EXPECT_EQ(font.line_pitch, 16.0f);
    EXPECT_TRUE(font.sprite.texture->keep);
    ASSERT_EQ(font.letters.size(), 4u);
    EXPECT_EQ(font.letter_map.size(), 3u);
    EXPECT_EQ(font.letter_map.at('B').xsize, 3);
    EXPECT_TRUE(font.ExistChar(66));
    EXPECT_FALSE(font.ExistChar(90));

    const XMLFont::Letter& a = font.letters[0];
    EXPECT_EQ(a.code, 65);
    EXPECT_EQ(a.width, 9);
    const Vector2 uvs[4] = {{2 / 32.0f, 4 / 16.0f},
                            {2 / 32.0f, 10 / 16.0f},
                            {7 / 32.0f, 10 / 16.0f},
                            {7 / 32.0f, 4 / 16.0f}};
    const Vector2 corners[4] = {{0.5f, 0.5f}, {0.5f, 6.5f}, {5.5f, 6.5f}, {5.5f, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.uvs[k], uvs[k]) << k;
        EXPECT_EQ(a.corners[k], corners[k]) << k;
    }
    EXPECT_EQ(font.GetPixelLength2("AB?A"), 7 + 5 + 7);
}

TEST_F(FontFilesTest, ParseStringSplitsAtBackslashN)
{
    const XMLFont font("xf.xml");
    EXPECT_EQ(font.ParseString("one"), std::deque<std::string>{"one"});
    EXPECT_EQ(font.ParseString("a\\nb\\n"), (std::deque<std::string>{"a", "b", ""}));
    EXPECT_EQ(font.ParseString("a\nb"), std::deque<std::string>{"a\nb"});
}

TEST_F(FontFilesTest, XmlFontLinesAreAlignedStackedAndTurned)
{
    XMLFont font("xf.xml");
    // From (10, 20) plus the font's offset (3, 0), the letter covers x
    // 13.5-18.5 and y 20.5-26.5: the half-unit corners sample between
    // texels, so the pixels at its edges take half of the clear border.
    font.PrintfL_RGBASizeBf(1, 1, 1, 1, 1, 0, 0, {10, 20}, "%c", 'A');
    EXPECT_EQ(Lit(23), std::make_pair(4, 14));
    EXPECT_EQ(Lit(20).first, 0);
    EXPECT_EQ(Lit(21).second, 14);
    EXPECT_EQ(Lit(25).second, 14);
    EXPECT_EQ(Lit(27).first, 0);

    // The second line one picture height lower; a right-aligned line ends at x.
    gl->BeginFrame(64, 64);
    font.PrintfR_RGBASizeBf(1, 1, 1, 1, 1, 0, 0, {40, 40}, "B\\nA");
    EXPECT_EQ(Lit(27), std::make_pair(4, 37));

    // Centred at scale 2: 7 x 2 = 14 long from x 33, then the offset.
    gl->BeginFrame(64, 64);
    font.PrintfC_RGBASizeBfBL(1, 1, 1, 1, 2, 0, 0, {40, 20}, "A");
    EXPECT_EQ(Lit(25), std::make_pair(10, 37));

    // A start between cells is moved to the nearest whole units.
    gl->BeginFrame(64, 64);
    font.PrintfL_RGBASizeBfBL(1, 1, 1, 1, 1, 0, 0, {10.4f, 19.6f}, "A");
    EXPECT_EQ(Lit(23), std::make_pair(4, 14));

    // Turned by 90 degrees about the position: x' = -y, y' = x, then the offset.
    gl->BeginFrame(64, 64);
    font.PrintfL_Simple({30, 30}, 1, 1, 1, 1, 1, 90, 0, {30, 30}, "A");
    // The letter spans x 30 - 6.5 + 3 .. 30 - 0.5 + 3, y 30.5 .. 35.5.
    EXPECT_EQ(Lit(33), std::make_pair(5, 27));
}

TEST_F(FontFilesTest, LetterOffsetsRepeatOverTheText)
{
    XMLFont font("xf.xml");
    font.SetLettersOfs({Vector2(0, 0), Vector2(0, 20)});
    font.PrintfL_Simple({0, 0}, 1, 1, 1, 1, 1, 0, 0, {0, 10}, "AAA");
    // Letters 0 and 2 on the line, letter 1 raised by 20.
    EXPECT_EQ(Lit(13), std::make_pair(8, 4));
    EXPECT_EQ(Lit(33), std::make_pair(4, 11));
}

TEST_F(FontFilesTest, AnXmlFontThatCannotBeReadIsFatal)
{
    folder.Add("bad.xml", Text("<Font Texture=\"xf.tga\"><Letter</Font>"));
    folder.Add("nopicture.xml", Text("<Font LetterLen=\"1\"/>"));
    EXPECT_EXIT(XMLFont("absent.xml"), ExitedNonZero,
                "Could not load font file 'absent.xml'. Error='No such file or directory'");
    EXPECT_EXIT(XMLFont("bad.xml"), ExitedNonZero, "Could not load font file 'bad.xml'. Error='Error");
    EXPECT_EXIT(XMLFont("nopicture.xml"), ExitedNonZero, "Could not load font file 'nopicture.xml'");
}

TEST_F(FontFilesTest, AGridFontMeasuresTheInkOfEachCell)
{
    const Font font = Grid();
    EXPECT_EQ(font.cell, 8);
    EXPECT_EQ(font.sprite.blend, 2u);
    EXPECT_EQ(font.sprite.filter, 1u);
    EXPECT_TRUE(font.sprite.texture->keep);
    const Font::Glyph& a = font.glyphs[65];
    EXPECT_EQ(a.width, 5.0f);
    EXPECT_EQ(a.height, 7.0f);
    EXPECT_FLOAT_EQ(a.left_u, 9 / 128.0f);
    EXPECT_FLOAT_EQ(a.right_u, 14 / 128.0f);
    EXPECT_FLOAT_EQ(a.bottom_v, 89 / 128.0f);
    EXPECT_FLOAT_EQ(a.top_v, 96 / 128.0f);
    // The last column and row of a cell are not looked at: "_" is 7 wide.
    EXPECT_EQ(font.glyphs[95].width, 8.0f);
    // Codes past 127 use their own entries.
    EXPECT_EQ(font.glyphs[200].width, 3.0f);
    EXPECT_EQ(font.GetStrLen(std::string(1, static_cast<char>(200))), 4);
    // A cell without ink has no width.
    EXPECT_EQ(font.glyphs['Z'].width, 0.0f);
}

TEST_F(FontFilesTest, GridFontLengthsAndJustification)
{
    Font font = Grid();
    struct LengthCase {
        float spacing;
        const char* text;
        int length;
    };
    const LengthCase cases[] = {
        {1, "AA", 12},
        {1, "A A", 6 + 15 + 6},
        {1, "<!~40~!>A A", 40},
        // Spaces of 29: 5.5, 34.5 and 40 are cut to 5, 34 and 39.
        {0.5f, "<!~40~!>A A", 39},
        {1, "<!~40~!>AA", 12},
        {1, "<!~40 A A", 0},
        {1, "", 0},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.text);
        font.SetParams(c.spacing, 15, 25);
        EXPECT_EQ(font.GetStrLen(c.text), c.length);
    }
}

TEST_F(FontFilesTest, GridFontPrintsLinesAlignedAndShadowed)
{
    Font font = Grid();
    // "A" from (20, 30): its quad spans x 20-25, y 32-39; the ink from x 21.
    font.Printf(20, 30, "%s", "A\nA");
    EXPECT_EQ(Lit(35), std::make_pair(4, 21));
    EXPECT_EQ(Lit(10), std::make_pair(4, 21));
    EXPECT_EQ(Lit(20).first, 0);

    // A text 9 long, centred on 30, starts at 25.
    font.SetParams(4, 15, 25);
    font.align = Font::kCentre;
    gl->BeginFrame(64, 64);
    font.PrintfAligned(30, 30, "A");
    EXPECT_EQ(Lit(35).second, 26);
    font.align = Font::kRight;
    gl->BeginFrame(64, 64);
    font.PrintfAligned(30, 30, "A");
    EXPECT_EQ(Lit(35).second, 22);

    // The black copy is one unit right and down; the colour comes back.
    font.SetParams(1, 15, 25);
    font.align = Font::kLeft;
    font.SetColor(1, 0, 0, 1);
    gl->BeginFrame(64, 64, 0, 0, 1);
    font.PrintfShadowed(20, 30, "A");
    EXPECT_EQ(gl->ReadPixel(21, 35), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(gl->ReadPixel(25, 33), kBlack);
    EXPECT_EQ(font.red, 1.0f);
    EXPECT_EQ(font.green, 0.0f);
    gl->BeginFrame(64, 64, 0, 0, 1);
    font.PrintfShadowedAligned(20, 30, "A");
    EXPECT_EQ(gl->ReadPixel(21, 35), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(gl->ReadPixel(20, 33), kBlack);

    // An unclosed justification prints nothing.
    gl->BeginFrame(64, 64);
    font.SetColor(1, 1, 1, 1);
    font.Printf(20, 30, "<!~40 A");
    EXPECT_EQ(Lit(35).first, 0);
}

TEST_F(FontFilesTest, TheUnderlineRunsUnderTheAlignedText)
{
    Font font = Grid();
    // "A" is 6 long, "_" 9: one stroke from x - 2, 8 wide, at y + 1. Its
    // cell's lowest row is not drawn, so the ink shows one row of the two.
    font.DrawDownLineShadowedAligned(30, 30, "A");
    EXPECT_EQ(Lit(31), std::make_pair(7, 29));
    EXPECT_EQ(Lit(32).first, 0);
    // Nothing of the text itself is drawn.
    EXPECT_EQ(Lit(36).first, 0);
    // Three times as long: strokes every 2 units from 28 to 40.
    gl->BeginFrame(64, 64);
    font.DrawDownLineShadowedAligned(30, 30, "AAA");
    EXPECT_EQ(Lit(31), std::make_pair(47 - 29 + 1, 29));
}

TEST_F(FontFilesTest, AGridFontPictureMustBeASquareWithAlpha)
{
    folder.Add("flat.tga", TrueColourTga(128, 128, 24, Uniform(128, 128, {9, 9, 9})));
    folder.Add("tall.tga", TrueColourTga(64, 128, 32, Uniform(64, 128, {9, 9, 9, 9})));
    EXPECT_EXIT(Font().Load("flat.tga"), ExitedNonZero, "Font BPP != 32.");
    EXPECT_EXIT(Font().Load("tall.tga"), ExitedNonZero, "tall.tga is 64x128, not a square");
}

} // namespace
