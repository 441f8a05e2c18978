/*
 * Writes small pictures into a folder, loads them by name and compares the decoded pixels, size
 * and depth. Whatever the file kind, the result has to be RGB or RGBA with the bottom row first.
 * The later tests cover how a requested name finds its file: suffixes to drop, aliases, separate
 * colour and alpha files, and the fallback picture. Expected bytes are exact except for JPEG,
 * which loses detail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PictureBytes.h"
#include "PictureFolder.h"
#include "app/log/Globals.h"
#include "graphics/GraphicFile.h"
#include "support/TempDir.h"

namespace {

// A decoded picture with its own copy of the pixels; bpp counts bits, so 24 means three bytes a
// pixel.
struct Loaded {
    std::vector<unsigned char> pixels;
    unsigned bpp = 0;
    unsigned width = 0;
    unsigned height = 0;
};

Loaded Load(const std::string& name)
{
    Loaded out;
    // The loader hands over an array made with new[], which this pointer releases once the bytes
    // are copied.
    std::unique_ptr<unsigned char[]> pixels(LoadGraphicFile(name, &out.bpp, &out.width, &out.height));
    // Rows follow each other without padding: 2 x 1 pixels at 32 bits are 8 bytes. Starting from
    // size_t keeps the product from being computed in unsigned.
    out.pixels.assign(pixels.get(), pixels.get() + size_t{out.width} * out.height * out.bpp / 8);
    return out;
}

void ExpectNear(const std::vector<unsigned char>& got, const std::vector<unsigned char>& want,
                int tolerance)
{
    // The sizes must agree before the loop, which indexes both vectors by the length of the first.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << "byte " << i;
}

// No two bytes are equal, so exchanged channels, pixels or rows all show up in a comparison.
const std::vector<unsigned char> kRgb2x2 = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
const std::vector<unsigned char> kRgba2x1 = {1, 2, 3, 4, 250, 240, 230, 220};

TEST(GraphicFileTest, TgaKindsComeBackAsRgbOrRgbaBottomRowFirst)
{
    struct TgaCase {
        const char* name;
        std::vector<unsigned char> file;
        unsigned bpp, width, height;
        std::vector<unsigned char> pixels;
    };
    // The 8-bit kinds are widened to 24 bits. Grey 128 becomes 128, 128, 128, and the indices 2,
    // 0, 1, 1 pick blue, red, green, green from the palette.
    const TgaCase cases[] = {
        {"rgb.tga", TrueColourTga(2, 2, 24, kRgb2x2), 24, 2, 2, kRgb2x2},
        {"rgba.tga", TrueColourTga(2, 1, 32, kRgba2x1), 32, 2, 1, kRgba2x1},
        {"grey.tga", GreyTga(3, 1, {0, 128, 255}), 24, 3, 1, {0, 0, 0, 128, 128, 128, 255, 255, 255}},
        {"mapped.tga", ColourMappedTga(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {2, 0, 1, 1}), 24,
         2, 2, {0, 0, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0}},
    };
    PictureFolder folder;
    for (const TgaCase& c : cases)
        folder.Add(c.name, c.file);
    for (const TgaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded got = Load(c.name);
        EXPECT_EQ(got.bpp, c.bpp);
        EXPECT_EQ(got.width, c.width);
        EXPECT_EQ(got.height, c.height);
        EXPECT_EQ(got.pixels, c.pixels);
    }
}

TEST(GraphicFileTest, SuffixesAreRemovedAndAliasesReadAsTga)
{
    PictureFolder folder;
    folder.Add("hero.tga", TrueColourTga(2, 2, 24, kRgb2x2));
    folder.Add("walls.tga", TrueColourTga(2, 1, 32, kRgba2x1));
    folder.Add("UPPER.TGA", TrueColourTga(2, 2, 24, kRgb2x2));
    // The folder has no file under the suffixed names, so they load only if the suffix is dropped.
    // hero.tga.border.32 needs two removed.
    const char* heroNames[] = {"hero.tga.hblur2", "hero.tga.hblur", "hero.tga.blur2", "hero.tga.blur",
                               "hero.tga.32", "hero.tga.border", "hero.tga.border.32", "UPPER.TGA"};
    for (const char* name : heroNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Load(name).pixels, kRgb2x2);
    }
    EXPECT_EQ(Load("walls.tgi").pixels, kRgba2x1);
    // Suffix and alias work together: the name loses .hblur, then walls.tgi is read as walls.tga,
    // whose 32 bits show that the right file was found.
    EXPECT_EQ(Load("walls.tgi.hblur").bpp, 32u);
}

TEST(GraphicFileTest, PngAndJpegRowsAreTurnedBottomFirst)
{
    PictureFolder folder;
    // Rows from the top in the files.
    folder.Add("rgba.png", PngFile(2, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    folder.Add("rgb.png", PngFile(1, 2, 3, {200, 100, 50, 25, 75, 125}));
    // One row is 4 pixels of 3 bytes. The file has white above black, so the loaded picture must
    // begin with the 12 black bytes.
    const std::vector<unsigned char> white(4 * 3, 255), black(4 * 3, 0);
    std::vector<unsigned char> jpeg = white;
    jpeg.insert(jpeg.end(), black.begin(), black.end());
    folder.Add("rows.jpg", JpegFile(4, 2, jpeg));

    const Loaded rgba = Load("rgba.png");
    EXPECT_EQ(rgba.bpp, 32u);
    // The second row of the file, 9 to 16, comes first; the bytes within a row keep their order.
    EXPECT_EQ(rgba.pixels, (std::vector<unsigned char>{9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5,
                                                       6, 7, 8}));
    const Loaded rgb = Load("rgb.png");
    EXPECT_EQ(rgb.bpp, 24u);
    EXPECT_EQ(rgb.pixels, (std::vector<unsigned char>{25, 75, 125, 200, 100, 50}));

    const Loaded rows = Load("rows.jpg");
    EXPECT_EQ(rows.bpp, 24u);
    EXPECT_EQ(rows.width, 4u);
    EXPECT_EQ(rows.height, 2u);
    std::vector<unsigned char> exchanged = black;
    exchanged.insert(exchanged.end(), white.begin(), white.end());
    // JPEG compression may shift values slightly, but 12 is far too little to confuse black with
    // white.
    ExpectNear(rows.pixels, exchanged, 12);
}

TEST(GraphicFileTest, ColourAndAlphaFilesMergeIntoOnePicture)
{
    const std::vector<unsigned char> colour = {200, 10, 20, 30, 220, 40};  // 2 x 1
    // Alpha is the first byte of each pixel of the alpha picture.
    const std::vector<unsigned char> alphaRgb = {128, 1, 1, 64, 2, 2};
    // The first pixel is the colour 200, 10, 20 followed by 128, the first byte of the first alpha
    // pixel.
    const std::vector<unsigned char> merged = {200, 10, 20, 128, 30, 220, 40, 64};
    struct PairCase {
        const char* colourName;
        std::vector<unsigned char> colourFile;
        const char* alphaName;
        std::vector<unsigned char> alphaFile;
    };
    // In the last pair rock.jpg holds PNG data, so the content and not the name must select the
    // decoder. Its alpha picture has 32 bits, and the 9 in each fourth byte must not end up in the
    // result.
    const PairCase cases[] = {
        {"rock.jpg.tga", TrueColourTga(2, 1, 24, colour), "rock.gif.tga", TrueColourTga(2, 1, 24, alphaRgb)},
        {"rock.jpg.tga", TrueColourTga(2, 1, 24, colour), "rock.png", PngFile(2, 1, 3, alphaRgb)},
        {"rock.jpg", PngFile(2, 1, 3, colour), "rock.gif.tga", TrueColourTga(2, 1, 32, {128, 0, 0, 9, 64, 0, 0, 9})},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.colourName) + " + " + c.alphaName);
        // Each pair gets a folder of its own, so that a file from an earlier pair cannot be chosen
        // instead.
        PictureFolder folder;
        folder.Add(c.colourName, c.colourFile);
        folder.Add(c.alphaName, c.alphaFile);
        const Loaded got = Load("rock.tga");
        EXPECT_EQ(got.bpp, 32u);
        EXPECT_EQ(got.width, 2u);
        EXPECT_EQ(got.height, 1u);
        EXPECT_EQ(got.pixels, merged);
    }
}

TEST(GraphicFileTest, ALoneCandidateIsLoadedInOrderOfPreference)
{
    struct LoneCase {
        std::vector<std::string> present;
        std::vector<unsigned char> expected;
    };
    const std::vector<unsigned char> a = {1, 1, 1}, b = {2, 2, 2}, c = {3, 3, 3}, d = {4, 4, 4};
    // Each file name has its own pixel value, which tells which file was read. The last row also
    // has a complete colour and alpha pair, but rock.tga must win, and the 24 bits checked below
    // show that nothing was merged.
    const LoneCase cases[] = {
        {{"rock.jpg.tga"}, a},
        {{"rock.gif.tga"}, b},
        {{"rock.jpg"}, c},
        {{"rock.png"}, d},
        {{"rock.tga", "rock.jpg.tga", "rock.gif.tga"}, {9, 9, 9}},  // the picture itself first
    };
    for (const LoneCase& lone : cases) {
        SCOPED_TRACE(lone.present.front());
        PictureFolder folder;
        for (const std::string& name : lone.present) {
            if (name == "rock.tga") folder.Add(name, TrueColourTga(1, 1, 24, {9, 9, 9}));
            if (name == "rock.jpg.tga") folder.Add(name, TrueColourTga(1, 1, 24, a));
            if (name == "rock.gif.tga") folder.Add(name, TrueColourTga(1, 1, 24, b));
            if (name == "rock.jpg") folder.Add(name, PngFile(1, 1, 3, c));
            if (name == "rock.png") folder.Add(name, PngFile(1, 1, 3, d));
        }
        const Loaded got = Load("rock.tga");
        EXPECT_EQ(got.bpp, 24u);
        EXPECT_EQ(got.pixels, lone.expected);
    }
}

TEST(GraphicFileTest, TheFallbackPictureStandsInForAMissingFileAndItsOwnName)
{
    PictureFolder folder;
    folder.Add("yabl.tga", TrueColourTga(1, 1, 24, {206, 32, 41}));
    unsigned bpp = 0, width = 0, height = 0;
    // A fresh directory for the log means that the line searched for below can only come from this
    // test.
    TempDir logs;
    SetLogFile((logs / "log.txt").c_str());
    std::unique_ptr<unsigned char[]> missing(LoadTGA2("gone.tga", &bpp, &width, &height));
    SetLogFile(nullptr);
    EXPECT_EQ(std::vector<unsigned char>(missing.get(), missing.get() + 3),
              (std::vector<unsigned char>{206, 32, 41}));
    std::ifstream in(logs / "log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Picture gone.tga not read (No such file or directory): yabl.tga stands in"), std::string::npos)
        << log;
    // The fallback's name in its original single-byte code page.
    const Loaded alias = Load("\xFF\xE1\xEB\xEE\xF7\xEA\xEE.tga");
    // This name goes through LoadGraphicFile and must reach the same pixel, although the folder
    // holds only yabl.tga.
    EXPECT_EQ(alias.pixels, (std::vector<unsigned char>{206, 32, 41}));
}

} // namespace
