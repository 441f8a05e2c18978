/*
 * Follows printed text from a font id to pixels: id and language give a size and colour, the text
 * is rasterised at one of a few sizes and scaled, and the result is aligned, shadowed, wrapped or
 * shrunk to fit. Results are read from the registry, which keeps the texture under its text, from
 * the window's pixels, or from a DrawLog. A new printer makes itself the current one, so the
 * shared one is deleted before a test makes its own. Nothing prints until hold_off is 0.
 */
#include <algorithm>
#include <array>
#include <string>

#include "GraphicsFixture.h"
#include "app/events/Current.h"
#include "graphics/DrawLog.h"
#include "graphics/FontHelper.h"
#include "graphics/Sprite.h"

namespace {

// These tests make printers of their own. One that an earlier test in the same
// process made through Instance() goes first, so it is not left unreachable.
struct NoSharedPrinter {
    // Deleting null does nothing, so this also serves when no printer has been made yet.
    NoSharedPrinter() { delete Current<FontHelper>::Get(); }
};

constexpr int kEnglish = 0, kFrench = 2, kGerman = 1;

class FontHelperTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // A new printer starts at 5 and would print nothing in the tests that draw straight away.
        helper.hold_off = 0;
    }

    // The text texture made for the text, and the size it was rasterised at.
    int RasterOf(const std::string& text)
    {
        // The -1 tells a text that was not rasterised from any real size.
        const SimpleSprite* texture = registry().getSprite(text);
        return texture ? texture->text_size : -1;
    }

    // First and last lit column and row (red above 128), or -1s.
    std::array<int, 4> InkBox()
    {
        // With nothing lit, the first column and row stay at 64 and the last ones at -1, which is
        // why tests look at element 1 to see whether there is ink. Just the 64 x 64 corner is
        // read, even when the frame is larger.
        std::array<int, 4> box{64, -1, 64, -1};
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (gl->ReadPixel(x, y)[0] > 128) {
                    box[0] = std::min(box[0], x);
                    box[1] = std::max(box[1], x);
                    box[2] = std::min(box[2], y);
                    box[3] = std::max(box[3], y);
                }
        return box;
    }

    int Darkest()
    {
        // A window that is white throughout gives 255, so anything lower is shadow.
        int darkest = 255;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                darkest = std::min(darkest, gl->ReadPixel(x, y)[0]);
        return darkest;
    }

    // Must be declared before the printer, since members are built in order. The other way round,
    // the printer would already be the current one and this would delete a member of the fixture.
    NoSharedPrinter none;
    FontHelper helper;
};

TEST_F(FontHelperTest, LineSizesFollowTheFontIdAndLanguage)
{
    struct SizeCase {
        int id, language, size;
    };
    // Ids 4, 25, 99 and 0 come out at 60 here, while the others vary with the language: id 1 is 68
    // in English, 46 in French and 50 in German.
    const SizeCase cases[] = {
        {1, kEnglish, 68}, {1, kFrench, 46},  {1, kGerman, 50},  {8, kEnglish, 40},
        {19, 7, 38},       {19, kFrench, 32}, {20, 10, 21},      {24, kEnglish, 28},
        {4, kEnglish, 60}, {25, kFrench, 60}, {99, kGerman, 60}, {0, kEnglish, 60},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(FontHelper::LineSize(c.id, c.language), c.size) << c.id << " in " << c.language;
}

TEST_F(FontHelperTest, BlockStylesGiveSizeAndColour)
{
    struct StyleCase {
        int id, language, size;
        float r, g, b;
    };
    // Blocks have sizes of their own: id 4 is 26 here but 60 as a line, and id 19 in French is 40
    // here but 32 as a line. The two lookups cannot stand in for each other.
    const StyleCase cases[] = {
        {1, kEnglish, 68, 1, 1, 1},  {19, kFrench, 40, 1, 0.7f, 0.3f}, {21, kEnglish, 24, 1, 0.7f, 0.3f},
        {12, kEnglish, 22, 0, 0, 0}, {12, kGerman, 21, 0, 0, 0},       {14, kFrench, 22, 0, 0, 0},
        {9, kEnglish, 60, 1, 1, 1},  {25, kEnglish, 60, 1, 1, 1},      {4, kEnglish, 26, 1, 1, 1},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.id);
        const FontHelper::Style style = FontHelper::BlockStyle(c.id, c.language);
        EXPECT_EQ(style.size, c.size);
        EXPECT_EQ(style.r, c.r);
        EXPECT_EQ(style.g, c.g);
        EXPECT_EQ(style.b, c.b);
    }
}

TEST_F(FontHelperTest, LargeSizesAreRasterisedAt32AndScaled)
{
    // Font id 1 in English: 68 pixels, rasterised at 32, drawn at 2.125.
    gl->BeginFrame(128, 128);
    helper.PrintC(1, {61, 64}, "Id1", 1, 0);
    EXPECT_EQ(RasterOf("Id1"), 32);
    // The text is centred on row 64 and InkBox stops at row 63, so about half its height is
    // measured. The second picture is cut at the same row, which keeps the ratio of the two
    // meaningful.
    const std::array<int, 4> big = InkBox();
    // Font id 8: 40 is not above 40, so 24 at 40 / 24.
    helper.PrintC(8, {61, 64}, "Id8", 1, 0);
    EXPECT_EQ(RasterOf("Id8"), 24);

    // The same raster drawn at 32 x 1.4375 instead measures that much less.
    registry().Clear();
    gl->BeginFrame(128, 128);
    // The registry was emptied first, so the text is rasterised at 32 again and just the scale
    // differs.
    Sprite("Id1", 32, 0).DrawCR({64, 64}, 1.4375f, 0, 1, 1, 1, 1);
    const std::array<int, 4> small = InkBox();
    const float ratio = static_cast<float>(big[3] - big[2] + 1) / static_cast<float>(small[3] - small[2] + 1);
    // The scales stand for 68 and 46 pixels, a ratio of about 1.48. The tolerance allows for ink
    // edges that fall on whole pixels.
    EXPECT_NEAR(ratio, 2.125f / 1.4375f, 0.15f);
}

TEST_F(FontHelperTest, AlignmentMovesThePictureByHalfItsWidth)
{
    // Font id 17 in English: 24 pixels, drawn at scale 1.
    const float half = static_cast<float>(Sprite("WW", 24, 0).GetXSize()) / 2;
    helper.PrintC(17, {29, 32}, "WW", 1, 0);
    const std::array<int, 4> centred = InkBox();
    // Without this, three empty windows would agree with one another and the test would pass.
    ASSERT_GE(centred[1], 0);
    gl->BeginFrame(64, 64);
    // The left edge goes half a width before 29, and PrintR puts the right edge half a width after
    // it, so both texts should cover the centred one. The width is that of the whole picture,
    // clear margins included.
    helper.PrintL(17, {29 - half, 32}, "WW", 1, 0);
    const std::array<int, 4> left = InkBox();
    gl->BeginFrame(64, 64);
    helper.PrintR(17, {29 + half, 32}, "WW", 1, 0);
    const std::array<int, 4> right = InkBox();
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(left[k], centred[k], 1) << k;
        EXPECT_NEAR(right[k], centred[k], 1) << k;
    }
}

TEST_F(FontHelperTest, TheShadowFallsDownRightWithTheSquareOfTheAlpha)
{
    struct ShadowCase {
        float alpha;
        int darkest; // a white screen under the shadow alone
    };
    // The numbers follow from a black shadow at half the squared alpha: 255 * (1 - 1 / 2) is about
    // 128, and 255 * (1 - 0.25 / 2) about 223.
    const ShadowCase cases[] = {{1.0f, 128}, {0.5f, 223}};
    for (const ShadowCase& c : cases) {
        SCOPED_TRACE(c.alpha);
        gl->BeginFrame(64, 64, 1, 1, 1);
        helper.PrintC(17, {29, 32}, "I", c.alpha, 0);
        EXPECT_NEAR(Darkest(), c.darkest, 3);
    }
    // On black the shadow is below and right of the white text.
    gl->BeginFrame(64, 64);
    helper.PrintC(17, {29, 32}, "I", 1, 0);
    const std::array<int, 4> ink = InkBox();
    gl->BeginFrame(64, 64, 1, 1, 1);
    helper.PrintC(17, {29, 32}, "I", 1, 0);
    // Rows count upwards, so this point lies right of the ink and just below its lowest row, where
    // the shadow falls. The next one lies left of the ink at its top row and must stay white.
    EXPECT_LT(gl->ReadPixel(ink[1] + 2, ink[2] - 2)[0], 200);
    EXPECT_EQ(gl->ReadPixel(ink[0] - 1, ink[3])[0], 255);
}

TEST_F(FontHelperTest, BlocksWrapAtTheWidthInUnitsInTheIdsColour)
{
    // Font id 19: 40 is above 32, so 32 at 1.25, in orange; the wrap width
    // is given in units and handed on in raster pixels.
    helper.PrintCHelp(19, {29, 32}, 50, "Or", 1, 0);
    const SimpleSprite* texture = registry().getSprite("Or");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->text_size, 32);
    // 50 units at a scale of 1.25 are 40 raster pixels.
    EXPECT_EQ(texture->wrap_width, 40);
    // Edge pixels and the shadow are darker than the text, so the pixel with the most red shows
    // the unmixed colour: 0.7 and 0.3 of 255 are about 179 and 77.
    int brightest = 0;
    std::array<int, 4> colour{};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::array<int, 4> p = gl->ReadPixel(x, y);
            if (p[0] > brightest) {
                brightest = p[0];
                colour = p;
            }
        }
    EXPECT_EQ(colour[0], 255);
    EXPECT_NEAR(colour[1], 179, 3);
    EXPECT_NEAR(colour[2], 77, 3);

    // Always 24: font id 21 is 24 pixels, drawn at 1.
    helper.PrintLHelp(21, {29, 32}, 50, "Lh", 1, 0);
    EXPECT_EQ(registry().getSprite("Lh")->text_size, 24);
    EXPECT_EQ(registry().getSprite("Lh")->wrap_width, 50);
    helper.PrintCHelp2(25, {29, 32}, 0, "C2", 1);
    EXPECT_EQ(registry().getSprite("C2")->text_size, 24);
    // The width of 0 passed above does not reach the texture; the wrap width comes out as 300.
    EXPECT_EQ(registry().getSprite("C2")->wrap_width, 300);
}

// The last text printed in colour, not its shadow.
DrawLog::Entry Printed(const DrawLog& log)
{
    for (auto e = log.entries.rbegin(); e != log.entries.rend(); ++e)
        if (e->kind == DrawLog::Entry::kText && !e->shadow)
            return *e;
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // an empty entry keeps the caller going.
    ADD_FAILURE() << "nothing printed";
    return DrawLog::Entry();
}

Box2 PrintedBox(const DrawLog& log)
{
    return Printed(log).box;
}

TEST_F(FontHelperTest, AFittedLineShrinksToItsBoxAndNoFurther)
{
    const std::string line = "A line of several words";
    // Stays open through the loop, but the log made in each round takes over the noting, so this
    // one keeps the unfitted line to compare with.
    DrawLog plain;
    helper.PrintC(7, {32, 32}, line, 1, 0);
    const Box2 natural = PrintedBox(plain);
    const struct {
        const char* name;
        Vector2 fit;
        bool shrinks;
    } cases[] = {
        {"a roomy box", Vector2(1000, 1000), false},
        {"a narrow box", Vector2(100, 1000), true},
        {"a low box", Vector2(1000, 20), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawLog log;
        helper.PrintCFit(7, {32, 32}, line, 1, c.fit);
        const Box2 box = PrintedBox(log);
        EXPECT_LE(box.GetWidth(), c.fit.x);
        EXPECT_LE(box.max.y - box.min.y, c.fit.y);
        // The comparison is strict, so in the roomy box the line must come out no narrower than
        // the plain one.
        EXPECT_EQ(box.GetWidth() < natural.GetWidth(), c.shrinks);
        EXPECT_EQ(Printed(log).anchor, Printed(plain).anchor) << "centred where it stood";
    }
}

TEST_F(FontHelperTest, AFittedBlockWrapsAndShrinksIntoItsHeight)
{
    const std::string text = "Many short words that wrap into several lines of the block";
    DrawLog plain;
    helper.PrintCHelp(4, {32, 32}, 200, text, 1, 0);
    const Box2 natural = PrintedBox(plain);
    for (float height : {1000.0f, 40.0f, 20.0f}) {
        SCOPED_TRACE(height);
        DrawLog log;
        helper.PrintCHelpFit(4, {32, 32}, 200, height, text, 1);
        const Box2 box = PrintedBox(log);
        EXPECT_LE(box.GetWidth(), 200.0f);
        // The lesser of the two limits applies: at 1000 the block may not outgrow its natural
        // height, and at a smaller limit it must stay within that. The 0.01 allows for rounding.
        EXPECT_LE(box.max.y - box.min.y, std::min(height, natural.max.y - natural.min.y) + 0.01f);
    }
}

TEST_F(FontHelperTest, NothingIsPrintedWhileHeldOff)
{
    FontHelper fresh;
    EXPECT_EQ(fresh.hold_off, 5);
    // The newest printer is the current one, even though the fixture's still exists.
    EXPECT_EQ(Current<FontHelper>::Get(), &fresh);
    fresh.PrintC(17, {29, 32}, "Held", 1, 0);
    fresh.PrintCHelp(17, {29, 32}, 100, "Held", 1, 0);
    fresh.PrintLHelp(17, {29, 32}, 100, "Held", 1, 0);
    fresh.PrintCHelp2(17, {29, 32}, 0, "Held", 1);
    // Held-off text is not even rasterised; it is dropped, not kept for later.
    EXPECT_EQ(registry().getSprite("Held"), nullptr);
    EXPECT_EQ(InkBox()[1], -1);

    fresh.hold_off = 0;
    // Clearing holds printing off again, for a count of 2, although it had just been set to 0.
    fresh.Clear();
    EXPECT_EQ(fresh.hold_off, 2);
    fresh.PrintC(17, {29, 32}, "Held", 1, 0);
    EXPECT_EQ(registry().getSprite("Held"), nullptr);
    fresh.hold_off = 0;
    fresh.PrintC(17, {29, 32}, "Held", 1, 0);
    EXPECT_NE(registry().getSprite("Held"), nullptr);
}

TEST_F(FontHelperTest, AnEmptyTextIsDrawnAsAQuestionMark)
{
    helper.PrintC(17, {29, 32}, "", 1, 0);
    EXPECT_NE(registry().getSprite("?"), nullptr);
    EXPECT_GE(InkBox()[1], 0);
}

TEST(FontHelperKeysTest, StyledTextKeysAndNumbers)
{
    NoSharedPrinter none;
    FontHelper helper;
    EXPECT_EQ(helper.getIDD(3, 2, "Play"), "Play703");
    // With an empty text the number is the whole key.
    EXPECT_EQ(helper.getIDD(0, 0, ""), "500");
    EXPECT_EQ(NumberToString<int>(-42), "-42");
    EXPECT_EQ(NumberToString<int>(0), "0");
    EXPECT_EQ(FontHelper::Instance(), &helper);
}

} // namespace
