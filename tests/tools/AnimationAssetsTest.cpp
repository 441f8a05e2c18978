#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/files/AssetIndex.h"
#include "graphics/AniFiles.h"
#include "graphics/GraphicFile.h"
#include "graphics/PictureAliases.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"

namespace {

struct Loaded {
    std::unique_ptr<unsigned char[]> pixels;
    unsigned bpp = 0, width = 0, height = 0;
    std::vector<unsigned char> Bytes() const
    {
        return std::vector<unsigned char>(pixels.get(), pixels.get() + size_t{width} * height * bpp / 8);
    }
};

// A picture name ending in a four-digit frame number.
bool IsFrameName(const std::string& name)
{
    const size_t n = name.size();
    return n > 8 && name.compare(n - 4, 4, ".tga") == 0 &&
           std::all_of(name.end() - 8, name.end() - 4, [](unsigned char c) { return std::isdigit(c) != 0; });
}

Loaded Load(const std::string& name)
{
    Loaded out;
    out.pixels.reset(LoadGraphicFile(name, &out.bpp, &out.width, &out.height));
    return out;
}

// The pack the build made, read the way the game reads it.
class AnimationAssetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetIndex();
    }
    void TearDown() override { ForgetIndex(); }
    static void ForgetIndex() { ForgetAssetIndex(); }
};

TEST_F(AnimationAssetsTest, EveryPreloadedAnimationPlaysVisiblyDifferentFrames)
{
    for (const std::string& name : PreloadedAniNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(IsExistFile(name));
        AnimatedSprite::AniData data;
        ReadAniFile(name, data);
        ASSERT_GE(data.frame_names.size(), 2u);
        std::vector<unsigned char> previous;
        for (const std::string& frame : data.frame_names) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(IsExistFile(frame));
            const Loaded picture = Load(frame);
            EXPECT_EQ(picture.bpp, 32u);
            const std::vector<unsigned char> bytes = picture.Bytes();
            EXPECT_NE(bytes, previous);
            previous = bytes;
        }
    }
}

TEST_F(AnimationAssetsTest, TheFramesThatAliasesNameExist)
{
    std::map<std::string, std::string> aliases;
    AddPictureAliases(aliases);
    int frames = 0;
    for (const auto& alias : aliases) {
        if (!IsFrameName(alias.second))
            continue;
        ++frames;
        EXPECT_TRUE(IsExistFile(alias.second)) << alias.first << " -> " << alias.second;
    }
    EXPECT_GT(frames, 10);
}

TEST_F(AnimationAssetsTest, FontPicturesAreThirtyTwoBitPictures)
{
    for (const char* name : {"az1.png", "09pc.png", "xfont.png", "09l.png", "09map.png", "xfont.png.hblur"}) {
        SCOPED_TRACE(name);
        const Loaded picture = Load(name);
        EXPECT_EQ(picture.bpp, 32u);
        EXPECT_GT(picture.width, picture.height);
    }
}

} // namespace
