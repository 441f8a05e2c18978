/*
 * Runs the game's own loaders over the asset pack the build made and checks the pictures that come
 * out. The fixture points AssetManager at that pack and forgets the index before and after each
 * test. From there the tests go from an animation or alias name to frame names, and mostly on
 * through Load to the pixels. They ask that neighbouring frames differ, that aliased frames exist,
 * that reunion frames hold both fur colours and that font pictures are wide 32-bit ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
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
#include "tools/paint/HeroPainter.h"

namespace {

struct Loaded {
    std::unique_ptr<unsigned char[]> pixels;
    unsigned bpp = 0, width = 0, height = 0;
    std::vector<unsigned char> Bytes() const
    {
        // Width is widened to size_t before anything is multiplied, and bits become bytes last: 2
        // by 2 at 32 bits is 128 bits, so 16 bytes. A default Loaded gives an empty vector.
        return std::vector<unsigned char>(pixels.get(), pixels.get() + size_t{width} * height * bpp / 8);
    }
};

// A picture name ending in a four-digit frame number.
bool IsFrameName(const std::string& name)
{
    const size_t n = name.size();
    // The length test must come first, as name.end() - 8 needs eight characters to step back over.
    // "0012.tga" has exactly eight and is refused, because something must stand before the digits;
    // "hero0012.tga" passes.
    return n > 8 && name.compare(n - 4, 4, ".tga") == 0 &&
           std::all_of(name.end() - 8, name.end() - 4, [](unsigned char c) { return std::isdigit(c) != 0; });
}

Loaded Load(const std::string& name)
{
    Loaded out;
    // The unique_ptr takes over the array the loader returns and frees it with delete[].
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
        // A single frame could not show movement. Being an ASSERT, a failure here ends the whole
        // test, and the animations after it go unchecked.
        ASSERT_GE(data.frame_names.size(), 2u);
        std::vector<unsigned char> previous;
        for (const std::string& frame : data.frame_names) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(IsExistFile(frame));
            const Loaded picture = Load(frame);
            EXPECT_EQ(picture.bpp, 32u);
            const std::vector<unsigned char> bytes = picture.Bytes();
            // For the first frame previous is still empty, so this asks that the picture has any
            // bytes at all. Later frames are compared only with the one just before, so a sequence
            // A, B, A passes.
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
    // Without this floor the test would pass by checking nothing, should IsFrameName turn down
    // every alias.
    EXPECT_GT(frames, 10);
}

// The opaque pixels of a 32-bit picture within a small distance of a
// colour in every channel.
int PixelsNear(const Loaded& picture, const Colour& colour)
{
    constexpr int kNear = 24;
    // Adding 0.5 before the cast rounds to the nearest byte: a channel of 0.5 becomes 128, and
    // then bytes from 104 to 152 count as near. The order is red, green, blue, which the picture's
    // bytes must share.
    const int key[3] = {static_cast<int>(colour.r * 255.0 + 0.5), static_cast<int>(colour.g * 255.0 + 0.5),
                        static_cast<int>(colour.b * 255.0 + 0.5)};
    int count = 0;
    // The walk takes four bytes a pixel, so the caller must have made sure of 32 bits first, as
    // the reunion test does with its ASSERT.
    const unsigned char* p = picture.pixels.get();
    for (size_t i = 0; i < size_t{picture.width} * picture.height; ++i, p += 4) {
        bool near = p[3] == 255;
        for (int c = 0; c < 3 && near; ++c)
            near = std::abs(p[c] - key[c]) <= kNear;
        count += near ? 1 : 0;
    }
    return count;
}

// Every frame of a reunion shows the hero and the member he meets, each by
// a patch of fur in the colour the painter gives them.
TEST_F(AnimationAssetsTest, EveryReunionFrameShowsTheHeroAndTheMember)
{
    using Member = HeroPainter::Member;
    const struct {
        const char* anm;
        Member member;
    } reunions[] = {
        {"pakoson_get.anm", Member::Son},       {"pakoson_loop.anm", Member::Son},
        {"pako_docher_get.anm", Member::Daughter}, {"pako_docher_loop.anm", Member::Daughter},
        {"pakos_kiss.anm", Member::Wife},       {"pakos_kiss_loop.anm", Member::Wife},
        {"pakos_kiss_end.anm", Member::Wife},
    };
    const Colour hero = HeroPainter::FurOf(Member::Hero);
    for (const auto& reunion : reunions) {
        SCOPED_TRACE(reunion.anm);
        const Colour member = HeroPainter::FurOf(reunion.member);
        AnimatedSprite::AniData data;
        ReadAniFile(reunion.anm, data);
        ASSERT_GE(data.frame_names.size(), 4u);
        for (const std::string& frame : data.frame_names) {
            SCOPED_TRACE(frame);
            const Loaded picture = Load(frame);
            ASSERT_EQ(picture.bpp, 32u);
            // A patch of fur: a hundredth of the picture at the least.
            const int patch = static_cast<int>(picture.width * picture.height / 100);
            EXPECT_GE(PixelsNear(picture, hero), patch);
            EXPECT_GE(PixelsNear(picture, member), patch);
        }
    }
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
