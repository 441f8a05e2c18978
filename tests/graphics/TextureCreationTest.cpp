/*
 * Creates textures through the renderer in a GL window and checks both what the cache list datas_
 * records and what appears on screen. The fixture's Generate and FromCache wrap the two ways of
 * getting a texture and remember each result, so that TearDown can destroy them before the base
 * fixture is torn down. A test then draws a quad over the whole window and compares pixels read
 * back from it.
 */
#include <GLES/gl.h>

#include <array>
#include <vector>

#include "GraphicsFixture.h"
#include "PictureBytes.h"

namespace {

// Serves as both width and height of the quads, so the tests rely on a square window; the pixel
// checks go up to 63.
const float S = static_cast<float>(GLContext::kWidth);

class TextureCreationTest : public GraphicsTest {
protected:
    void TearDown() override
    {
        for (TextureObject& texture : textures)
            render().DestroyTexture(texture);
        GraphicsTest::TearDown();
    }

    // The pixels are taken by value because the renderer gets a writable pointer: a change it
    // makes stays in this copy.
    TextureObject Generate(std::vector<unsigned char> pixels, unsigned width, unsigned height,
                           unsigned bpp, const std::string& name, bool noCache = false)
    {
        TextureObject texture;
        render().GenerateTexture(pixels.data(), width, height, width, height, bpp, texture, name,
                                 noCache);
        textures.push_back(texture);
        return texture;
    }

    // The texture is remembered even when the lookup fails, so TearDown also passes a
    // default-built one to DestroyTexture.
    TextureObject FromCache(const std::string& name, bool* found)
    {
        TextureObject texture;
        unsigned unused = 0;
        *found = render().GenerateTextureCache(nullptr, unused, unused, unused, unused, unused,
                                               texture, name);
        textures.push_back(texture);
        return texture;
    }

    void DrawFull(const TextureObject& texture)
    {
        render().Bind(texture);
        // Four corners as x, y, u, v, followed by four ones. v rises with y, so the last texel of
        // the picture lands at the highest x and y.
        render().DrawQuad(0, 0, 0, 0, S, 0, 1, 0, S, S, 1, 1, 0, S, 0, 1, 1, 1, 1, 1);
    }

    std::array<int, 4> Pixel(int x, int y) { return gl->ReadPixel(x, y); }

    std::vector<TextureObject> textures;
};

TEST_F(TextureCreationTest, AQuarterSizeNameUploadsA64By64TextureFrom256By256)
{
    std::vector<unsigned char> pixels(256 * 256 * 4);
    for (size_t i = 0; i < 256 * 256; ++i) {
        pixels[i * 4 + 2] = 255;
        pixels[i * 4 + 3] = 255;
    }
    pixels[(256 * 256 - 1) * 4] = 255;  // the top-right pixel is magenta
    const TextureObject texture = Generate(pixels, 256, 256, 32, "big.tga.hblur2");
    ASSERT_EQ(datas_.size(), 1u);
    const CacheData& entry = datas_.back();
    EXPECT_EQ(entry.name, "big.tga.hblur2");
    // The entry keeps the source size, while its pixel buffer holds the reduced picture: 256 / 4 =
    // 64 texels a side.
    EXPECT_EQ(entry.width, 256u);
    EXPECT_EQ(entry.height, 256u);
    EXPECT_EQ(entry.d, 4);
    EXPECT_EQ(entry.bpp, 32u);
    EXPECT_EQ(entry.format, static_cast<unsigned>(GL_RGBA));
    EXPECT_EQ(entry.pixels.size(), 64u * 64u * 4u);

    // One texel a window pixel: the corner shows the untouched source corner,
    // which a full-size texture would have blended away.
    DrawFull(texture);
    EXPECT_EQ(Pixel(63, 63), (std::array<int, 4>{255, 0, 255, 255}));
    EXPECT_EQ(Pixel(62, 63), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(0, 0), (std::array<int, 4>{0, 0, 255, 255}));
}

// A 6-byte row is no multiple of 4, GL's default unpack alignment. Under that default the second
// row would be read from byte 8 instead of byte 6.
TEST_F(TextureCreationTest, NarrowRgbRowsUploadWithoutPadding)
{
    // Rows of 2 texels, 6 bytes.
    const TextureObject texture =
        Generate(Quadrants(2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}), 2, 2, 24, "rgb.tga");
    EXPECT_EQ(datas_.back().format, static_cast<unsigned>(GL_RGB));
    // Far from the texel borders the colours are exact.
    render().Bind(texture);
    // Pixel 1 falls at about texel 0.05, before the first texel's centre at 0.5, so wrapping with
    // linear filtering would mix in the opposite edge.
    render().SetRepeat(false, false);
    render().DrawQuad(0, 0, 0, 0, S, 0, 1, 0, S, S, 1, 1, 0, S, 0, 1, 1, 1, 1, 1);
    EXPECT_EQ(Pixel(1, 1), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(62, 1), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(1, 62), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(62, 62), (std::array<int, 4>{255, 255, 0, 255}));
}

TEST_F(TextureCreationTest, TheCacheMakesTheSameTextureAgainWithoutGrowing)
{
    Generate({0, 255, 0, 255}, 1, 1, 32, "green.tga");
    Generate({255, 0, 0, 255}, 1, 1, 32, "text", true);
    ASSERT_EQ(datas_.size(), 1u);

    bool found = false;
    const TextureObject again = FromCache("green.tga", &found);
    ASSERT_TRUE(found);
    EXPECT_NE(again.texture, 0u);
    EXPECT_EQ(datas_.size(), 1u);
    DrawFull(again);
    EXPECT_EQ(Pixel(32, 32), (std::array<int, 4>{0, 255, 0, 255}));

    FromCache("text", &found);
    EXPECT_FALSE(found);
    // The whole name must match; a cached "green.tga" does not answer for a suffixed name.
    FromCache("green.tga.32", &found);
    EXPECT_FALSE(found);
}

TEST_F(TextureCreationTest, LowMemoryKeepsNothingAndFindsNothing)
{
    Generate({0, 255, 0, 255}, 1, 1, 32, "green.tga");
    JNIMetods::is_low_mem = 1;
    Generate({0, 0, 255, 255}, 1, 1, 32, "blue.tga");
    EXPECT_EQ(datas_.size(), 1u);
    bool found = true;
    // The entry stored before the flag was set is still in the list, yet the lookup must miss it.
    FromCache("green.tga", &found);
    EXPECT_FALSE(found);
    DXRenderSystem::clearCache();
    EXPECT_EQ(datas_.size(), 1u);

    JNIMetods::is_low_mem = -1;
    DXRenderSystem::clearCache();
    EXPECT_TRUE(datas_.empty());
}

} // namespace
