/*
 * Checks the conversions that prepare picture bytes for upload, by comparing their output with
 * values worked out by hand. ReductionFactor and AsksFor32Bit read a picture's name;
 * GeneratePicture32 and GeneratePicture take such a factor and produce 8-bit channels or packed
 * 16-bit texels. The converters get a writable source pointer, so tests that compare against the
 * source afterwards copy it first. Padding to powers of two is the one part here that sets up the
 * game system.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "app/engine/GameSystem.h"
#include "game/ServiceHooks.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/TexturePixels.h"

namespace {

// width x height RGBA pixels whose red and green tell their column and row
// within a block of four, and whose blue tells the block.
std::vector<unsigned char> Pattern(unsigned width, unsigned height)
{
    std::vector<unsigned char> pixels(size_t{width} * height * 4);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            unsigned char* p = &pixels[(size_t{y} * width + x) * 4];
            // The largest value is 10 * 3 + 40 * 3 = 150, so red never wraps in a byte.
            p[0] = static_cast<unsigned char>(10 * (x % 4) + 40 * (y % 4));
            // Only the last pixel of a block has green 200, which tells a sampled texel (200) from
            // an averaged one (106).
            p[1] = static_cast<unsigned char>(x % 4 == 3 && y % 4 == 3 ? 200 : 100);
            p[2] = static_cast<unsigned char>((x / 4 + y / 4) % 256);
            p[3] = 255;
        }
    return pixels;
}

// The width is that of the converted picture, not of the source, and n is its bytes per texel. The
// pointer is valid only as long as the picture's buffer.
const unsigned char* Texel(const ConvertedPicture& picture, unsigned width, unsigned x, unsigned y,
                           unsigned n)
{
    return &picture.pixels[(size_t{y} * width + x) * n];
}

TEST(TexturePixelsTest, NameSuffixesChooseTheReductionAndTheFullColourPath)
{
    struct SuffixCase {
        const char* name;
        int d;
        bool full;
    };
    // Full colour and reduction are separate: ".blur" and ".32" ask for 32 bits but keep the size.
    // The last two names show that a similar ending or a missing dot selects nothing.
    const SuffixCase cases[] = {
        {"hero.tga.hblur2", 4, true}, {"hero.tga.hblur", 2, true}, {"hero.tga.blur2", 1, true},
        {"hero.tga.blur", 1, true},   {"hero.tga.32", 1, true},    {"hero.tga", 1, false},
        {"hero.tga.border", 1, false}, {"hblur2", 1, false},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReductionFactor(c.name), c.d);
        EXPECT_EQ(AsksFor32Bit(c.name), c.full);
    }
}

TEST(TexturePixelsTest, AQuarterReductionAveragesBlocksAndSpareTheLastRowAndColumn)
{
    std::vector<unsigned char> source = Pattern(256, 256);
    const std::vector<unsigned char> original = source;
    const ConvertedPicture out = GeneratePicture32(source.data(), 256, 256, 32, 4);
    EXPECT_EQ(out.format, static_cast<unsigned>(GL_RGBA));
    EXPECT_EQ(out.type, static_cast<unsigned>(GL_UNSIGNED_BYTE));
    ASSERT_EQ(out.pixels.size(), 64u * 64u * 4u);

    // Texel (0, 0): the block read as columns 0, 0, 2, 3 and rows 0, 0, 2, 3.
    // Red: 4 * (0 + 0 + 20 + 30) + 4 * 40 * (0 + 0 + 2 + 3) = 1000, / 16.
    const unsigned char* first = Texel(out, 64, 0, 0, 4);
    EXPECT_EQ(first[0], 62);
    EXPECT_EQ(first[1], (15 * 100 + 200) / 16);
    EXPECT_EQ(first[3], 255);
    // Texel (63, 63) is the untouched source pixel (255, 255).
    const unsigned char* last = Texel(out, 64, 63, 63, 4);
    EXPECT_EQ(std::memcmp(last, &original[(255 * 256 + 255) * 4], 4), 0);
    // An inner block is averaged without stand-ins: red (4 * 60 + 4 * 40 * 6) / 16.
    const unsigned char* inner = Texel(out, 64, 10, 20, 4);
    EXPECT_EQ(inner[0], 75);
    // Texel (10, 20) comes from block column 10 and block row 20, whose blue is 10 + 20
    // throughout, so averaging leaves it at 30.
    EXPECT_EQ(inner[2], 30);
}

TEST(TexturePixelsTest, HalfReductionTakesTheLastPixelOfEachBlock)
{
    std::vector<unsigned char> source = Pattern(8, 8);
    const ConvertedPicture out = GeneratePicture32(source.data(), 8, 8, 32, 2);
    ASSERT_EQ(out.pixels.size(), 4u * 4u * 4u);
    // Block (1, 1) covers columns and rows 2 and 3: red 10 * (2 + 3) * 2 + 40 * (2 + 3) * 2 = 500 / 4.
    EXPECT_EQ(Texel(out, 4, 1, 1, 4)[0], 125);
}

TEST(TexturePixelsTest, APictureAsNarrowAsTheFactorIsSampledButNotAveraged)
{
    std::vector<unsigned char> source = Pattern(4, 16);
    const std::vector<unsigned char> original = source;
    const ConvertedPicture out = GeneratePicture32(source.data(), 4, 16, 32, 4);
    // Width 4 at factor 4 leaves a single column. Skipping the average means the source stays
    // unchanged, and each output texel is the last pixel of its block: for y = 1, column 3 of row
    // 7.
    EXPECT_EQ(source, original);
    ASSERT_EQ(out.pixels.size(), 1u * 4u * 4u);
    for (unsigned y = 0; y < 4; ++y)
        EXPECT_EQ(std::memcmp(Texel(out, 1, 0, y, 4), &original[((4 * y + 3) * 4 + 3) * 4], 4), 0);
}

TEST(TexturePixelsTest, TwentyFourBitSourcesKeepThreeBytesATexel)
{
    std::vector<unsigned char> source = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const ConvertedPicture out = GeneratePicture32(source.data(), 2, 2, 24, 1);
    EXPECT_EQ(out.format, static_cast<unsigned>(GL_RGB));
    // At factor 1 the bytes pass through unchanged, and the 6-byte rows get no padding between
    // them.
    EXPECT_EQ(out.pixels, source);
}

TEST(TexturePixelsTest, SixteenBitTexelsPackTheHighBitsOfEachChannel)
{
    std::vector<unsigned char> rgb = {0xFF, 0x80, 0x08, 0x00, 0xFF, 0x00};
    const ConvertedPicture packed = GeneratePicture(rgb.data(), 2, 1, 24, 1);
    EXPECT_EQ(packed.format, static_cast<unsigned>(GL_RGB));
    EXPECT_EQ(packed.type, static_cast<unsigned>(GL_UNSIGNED_SHORT_5_6_5));
    uint16_t texels[2];
    ASSERT_EQ(packed.pixels.size(), sizeof(texels));
    // Copying into uint16_t reads the texels in the machine's byte order without assuming that the
    // byte buffer is aligned for them.
    std::memcpy(texels, packed.pixels.data(), sizeof(texels));
    // Red and blue lose 3 low bits and green 2: 0xFF >> 3 = 0x1F, 0x80 >> 2 = 0x20, 0x08 >> 3 =
    // 0x01.
    EXPECT_EQ(texels[0], (0x1F << 11) | (0x20 << 5) | 0x01);
    EXPECT_EQ(texels[1], 0x3F << 5);

    std::vector<unsigned char> rgba = {0xFF, 0x80, 0x10, 0x70};
    const ConvertedPicture packed4 = GeneratePicture(rgba.data(), 1, 1, 32, 1);
    EXPECT_EQ(packed4.format, static_cast<unsigned>(GL_RGBA));
    EXPECT_EQ(packed4.type, static_cast<unsigned>(GL_UNSIGNED_SHORT_4_4_4_4));
    std::memcpy(texels, packed4.pixels.data(), 2);
    // The high half of each byte is kept, red in the top bits and alpha in the lowest: F, 8, 1, 7.
    EXPECT_EQ(texels[0], 0xF817);
}

TEST(TexturePixelsTest, PaddingGrowsToPowersOfTwoWithinTheAspectLimit)
{
    // An earlier test in the same process may have set up the renderer already, in which case it
    // is reused.
    if (!game_system.render) {
        ServiceHooks::Install();
        game_system.Init(1280, 720);
    }
    struct PadCase {
        unsigned width, height, padWidth, padHeight;
    };
    // The sizes fit an aspect limit of 1024: 4000 x 1 becomes 4096 wide, so the height must grow
    // to 4096 / 1024 = 4, while 3 x 1 may keep its height of 1.
    const PadCase cases[] = {
        {300, 5, 512, 8}, {4000, 1, 4096, 4}, {1, 3000, 4, 4096}, {300, 100, 512, 128},
        {64, 64, 64, 64}, {3, 1, 4, 1},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::vector<char> source(size_t{c.width} * c.height * 3);
        // Source bytes run from 1 to 250 and are never 0, so a copied byte cannot be mistaken for
        // padding.
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = static_cast<char>(1 + i % 250);
        unsigned w = 0, h = 0;
        // The caller owns the result and frees it with delete[]. Even 64 x 64, which needs no
        // padding, must therefore come back in a buffer of its own.
        std::unique_ptr<unsigned char[]> padded(
            PadToPowerOfTwo(source.data(), 24, c.width, c.height, &w, &h));
        EXPECT_EQ(w, c.padWidth);
        EXPECT_EQ(h, c.padHeight);
        const size_t row = size_t{c.width} * 3;
        for (unsigned y = 0; y < h; ++y) {
            const unsigned char* line = padded.get() + size_t{y} * w * 3;
            // Rows past the source height have nothing copied, so the loop below expects them to
            // be zero over their full width.
            const size_t copied = y < c.height ? row : 0;
            if (copied) {
                ASSERT_EQ(std::memcmp(line, source.data() + y * row, row), 0) << "row " << y;
            }
            for (size_t i = copied; i < size_t{w} * 3; ++i)
                ASSERT_EQ(line[i], 0) << "row " << y << " byte " << i;
        }
    }
}

TEST(TexturePixelsTest, PowersOfTwo)
{
    // Zero passes isPow2 although NextPow2(0) gives 1, so isPow2 alone does not rule out an empty
    // size.
    const int pow2[] = {0, 1, 2, 64, 1 << 30};
    for (int x : pow2)
        EXPECT_TRUE(isPow2(x)) << x;
    const int other[] = {3, 6, 300, -3};
    for (int x : other)
        EXPECT_FALSE(isPow2(x)) << x;
    EXPECT_EQ(NextPow2(0), 1u);
    EXPECT_EQ(NextPow2(300), 512u);
    EXPECT_EQ(NextPow2(512), 512u);
}

} // namespace
