/*
 * Loads pictures from the sample asset pack through LoadGraphicFile and checks their depth, their
 * size and a few pixels. SetUp points AssetManager at the pack and drops the asset index, and
 * TearDown drops it again, so names indexed here do not carry over into other tests. Load hands
 * the raw buffer to a Loaded, which owns it and finds single pixels through At.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "app/files/AssetIndex.h"
#include "graphics/GraphicFile.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"

namespace {

// The pack the build generates, read the way the game reads it.
class SamplePackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetIndex();
    }
    void TearDown() override { ForgetIndex(); }

    static void ForgetIndex() { ForgetAssetIndex(); }

    struct Loaded {
        std::unique_ptr<unsigned char[]> pixels;
        unsigned bpp = 0, width = 0, height = 0;
        const unsigned char* At(unsigned x, unsigned y) const
        {
            // Counts whole rows, then pixels, then bytes: at 32 bits and width 10, At(3, 2) is
            // pixel 23, byte 92.
            return pixels.get() + (size_t{y} * width + x) * (bpp / 8);
        }
    };

    static Loaded Load(const std::string& name)
    {
        Loaded out;
        out.pixels.reset(LoadGraphicFile(name, &out.bpp, &out.width, &out.height));
        return out;
    }
};

TEST_F(SamplePackTest, EachKindOfPictureLoads)
{
    struct KindCase {
        const char* name;
        unsigned bpp;
    };
    const KindCase cases[] = {
        {"white.tga", 24}, {"empty.tga", 32}, {"yabl.tga", 32}, {"sample_rgb.tga", 24},
        {"sample_rgba.tga.hblur", 32}, {"sample_rgb.tgi", 24}, {"sample_grey.tga", 24},
        {"sample_indexed.tga", 24}, {"sample_photo.jpg", 24},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded got = Load(c.name);
        EXPECT_EQ(got.bpp, c.bpp);
        EXPECT_GT(got.width, 0u);
        EXPECT_GT(got.height, 0u);
    }
}

TEST_F(SamplePackTest, TheColourAndAlphaPairMergesIntoAPictureWithAlpha)
{
    // No file carries the pair's own name, so a picture loaded under it must come from the merge.
    ASSERT_FALSE(IsExistFile("sample_pair.tga"));
    const Loaded pair = Load("sample_pair.tga");
    unsigned bpp = 0, width = 0, height = 0;
    std::unique_ptr<unsigned char[]> colour(LoadTGA2("sample_pair.jpg.tga", &bpp, &width, &height));
    EXPECT_EQ(pair.bpp, 32u);
    EXPECT_EQ(pair.width, width);
    EXPECT_EQ(pair.height, height);
    // The alpha picture is a disc: clear in the corners, opaque at its rim.
    EXPECT_EQ(pair.At(0, 0)[3], 0);
    EXPECT_GT(pair.At(width / 2, height / 10)[3], 0);
    // The colour buffer has 3 bytes a pixel and the merged one 4, so each needs its own index.
    EXPECT_EQ(pair.At(width / 2, height / 10)[0], colour[(size_t{height / 10} * width + width / 2) * 3]);
}

} // namespace
