#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "app/files/AssetIndex.h"
#include "graphics/GraphicFile.h"
#include "platform/AssetManager.h"

namespace {

struct Loaded {
    std::unique_ptr<unsigned char[]> pixels;
    unsigned bpp = 0, width = 0, height = 0;
    const unsigned char* At(unsigned x, unsigned y) const
    {
        return pixels.get() + (size_t{y} * width + x) * (bpp / 8);
    }
};

// Reads a picture of the built pack the way the game does.
Loaded Load(const std::string& name)
{
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    {
        std::lock_guard<std::mutex> lock(is_ex_mx);
        ex_files.clear();
    }
    Loaded out;
    out.pixels.reset(LoadGraphicFile(name, &out.bpp, &out.width, &out.height));
    return out;
}

} // namespace

// The grey, colour-mapped and JPEG samples are painted like "sample_rgb.tga":
// the same size, and near its colours away from the lettering.
TEST(EncodedSamples, MatchTheTrueColourOneThroughTheGamesLoader)
{
    struct EncodedCase {
        const char* name;
        bool grey;
        int tolerance;
    };
    const EncodedCase cases[] = {
        {"sample_grey.tga", true, 0}, {"sample_indexed.tga", false, 0}, {"sample_photo.jpg", false, 12}};
    const Loaded rgb = Load("sample_rgb.tga");
    ASSERT_EQ(rgb.bpp, 24u);
    for (const EncodedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded got = Load(c.name);
        ASSERT_EQ(got.width, rgb.width);
        ASSERT_EQ(got.height, rgb.height);
        ASSERT_EQ(got.bpp, 24u);
        for (unsigned x : {rgb.width / 8, rgb.width / 2, rgb.width * 7 / 8}) {
            const unsigned y = rgb.height * 7 / 8; // below the lettering
            const unsigned char* want = rgb.At(x, y);
            const int luma = (299 * want[0] + 587 * want[1] + 114 * want[2] + 500) / 1000;
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got.At(x, y)[i], c.grey ? luma : want[i], c.tolerance) << x << "," << y << " channel " << i;
        }
    }
}

