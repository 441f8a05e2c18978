/*
 * Checks the helpers that take picture names apart and those that alter raw pixel buffers in
 * place. The name tests are tables of inputs and expected pieces, traced by input so that a
 * failure tells which one broke. The edge tests build tiny images by hand, small enough for each
 * expected byte to be worked out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/PictureEdges.h"
#include "graphics/PictureNames.h"

namespace {

TEST(PictureNamesTest, ExtensionsAndNamesWithoutThem)
{
    struct NameCase {
        std::string name;
        std::string ext;
        std::string withoutExt;
        std::string fileName;
    };
    // The last dot starts the extension, but a dot before the last backslash does not count. A
    // forward slash is an ordinary character here, so "a.b/c" has the extension ".b/c".
    const NameCase cases[] = {
        {"hero.tga.hblur2", ".hblur2", "hero.tga", "hero.tga.hblur2"},
        {"rock.jpg.tga", ".tga", "rock.jpg", "rock.jpg.tga"},
        {"dir\\pic.png", ".png", "dir\\pic", "pic.png"},
        {"dir.x\\pic", "", "dir.x\\pic", "pic"},
        {"noext", "", "noext", "noext"},
        {".tga", ".tga", "", ".tga"},
        {"a.b/c", ".b/c", "a", "a.b/c"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFileExt(c.name), c.ext);
        EXPECT_EQ(GetFileNameWithoutExt(c.name), c.withoutExt);
        EXPECT_EQ(GetFileName(c.name), c.fileName);
    }
}

TEST(PictureNamesTest, LongNamesAreCutToTheBuffer)
{
    // The name is 304 characters long, so the cut at 255 falls within the run of a's and the
    // extension is lost too.
    const std::string longName = std::string(300, 'a') + ".tga";
    EXPECT_EQ(GetFileNameWithoutExt(longName), std::string(255, 'a'));
    EXPECT_EQ(GetFileName(longName).size(), 255u);
}

TEST(PictureNamesTest, SplitKeepsEmptyPiecesAndTheLastOne)
{
    EXPECT_EQ(split("a\nb\n\nc", '\n'), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(split("a,", ','), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
}

TEST(PictureEdgesTest, TheFrameIsSetTo254)
{
    std::vector<unsigned char> rgb(4 * 3 * 3, 0);
    buildCountur(rgb.data(), 4, 3, 24);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool edge = x == 0 || y == 0 || x == 3 || y == 2;
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(rgb[(y * 4 + x) * 3 + c], edge ? 254 : 0) << x << "," << y;
        }
}

TEST(PictureEdgesTest, ABorderDarkensFaintPixelsBesideOpaqueOnes)
{
    // 3 x 3, the right column opaque white, the rest clear white.
    std::vector<unsigned char> rgba(9 * 4, 255);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            rgba[(y * 3 + x) * 4 + 3] = 0;
    buildBorder(rgba.data(), 3, 3);
    const unsigned char* centre = &rgba[4 * 4];
    EXPECT_EQ(centre[0], 0);
    // Three of the nine pixels around the centre are opaque, so its alpha becomes their average,
    // 765 / 9 = 85.
    EXPECT_EQ(centre[3], 3 * 255 / 9);
    // Edge pixels are left alone.
    EXPECT_EQ(rgba[3], 0);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_TRUE(isExistsAlpha(rgba.data(), 3, 3));
}

} // namespace
