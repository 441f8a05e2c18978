/*
 * Checks how the texture registry loads, shares, frees and restores sprites, by drawing them and
 * reading pixels back. Pictures come from files that SetUp writes into a folder; text comes from
 * the rasteriser. Three things have separate lives here: the sprite object, its GL texture, and
 * the pixel cache in datas_. Delete frees textures but leaves the sprites usable,
 * setAndroidNeedReload marks textures as lost, and BindTexture brings a missing one back. Clear
 * empties the registry while the cache stays.
 */
#include <GLES/gl.h>

#include <array>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "graphics/TexturePixels.h"
#include "support/ExitStatus.h"

namespace {

const float S = static_cast<float>(GLContext::kWidth);
// Corners run bottom-left, bottom-right, top-right, top-left. Texture coordinates passed along
// with them must keep this order or the picture is twisted.
const Vector2 kWindow[] = {{0, 0}, {S, 0}, {S, S}, {0, S}};

// Bottom red, green; top blue, white; drawn over the window, each quarter
// is far enough from the others that filtering keeps its colour exact.
const std::vector<unsigned char> kQuadrants =
    Quadrants(4, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});

class SimpleSpriteManagerTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // quad.tga fills its texture exactly, wide.png needs padding on both axes, and big.tga is
        // large enough to be loaded at quarter size.
        folder.Add("quad.tga", TrueColourTga(4, 4, 32, kQuadrants));
        folder.Add("wide.png", PngFile(300, 100, 3, Uniform(300, 100, {0, 200, 100})));
        folder.Add("big.tga", TrueColourTga(256, 256, 24, Uniform(256, 256, {50, 60, 70})));
    }

    // The -1 ends up as the sprite's text_size and is part of the registry key, so a different
    // value there gives a different sprite.
    SimpleSprite* Picture(const std::string& name) { return registry().Load(name, -1, 0, 0, 0, 0); }

    // The sprite's picture over the whole window.
    void Draw(SimpleSprite& sprite)
    {
        // The coordinates stop at u_scale and v_scale, where the picture ends inside its texture;
        // going on to 1 would draw the padding of wide.png too.
        const Vector2 uvs[] = {{0, 0}, {sprite.u_scale, 0}, {sprite.u_scale, sprite.v_scale},
                               {0, sprite.v_scale}};
        gl->BeginFrame(S, S);
        // Binding comes before drawing because it is also what restores a freed or lost texture.
        // Several tests use Draw for that effect.
        sprite.BindTexture();
        sprite.DrawQuad(kWindow, uvs);
    }

    void ExpectQuadrants()
    {
        // Rows count from the bottom of the window, so y 16 samples the lower pair and y 48 the
        // upper one.
        EXPECT_EQ(gl->ReadPixel(16, 16), (std::array<int, 4>{255, 0, 0, 255}));
        EXPECT_EQ(gl->ReadPixel(48, 16), (std::array<int, 4>{0, 255, 0, 255}));
        EXPECT_EQ(gl->ReadPixel(16, 48), (std::array<int, 4>{0, 0, 255, 255}));
        EXPECT_EQ(gl->ReadPixel(48, 48), (std::array<int, 4>{255, 255, 255, 255}));
    }

    PictureFolder folder;
};

TEST_F(SimpleSpriteManagerTest, APictureDrawnThroughItsTextureShowsItsColours)
{
    SimpleSprite& sprite = *Picture("quad.tga");
    EXPECT_TRUE(sprite.loaded);
    EXPECT_EQ(sprite.bpp, 32u);
    EXPECT_EQ(sprite.tex_width, 4u);
    // 4 is already a power of two, so there is no padding and the scale is exactly 1.
    EXPECT_EQ(sprite.u_scale, 1.0f);
    EXPECT_EQ(sprite.file_name, "quad.tga");
    EXPECT_EQ(sprite.text_size, -1);
    Draw(sprite);
    ExpectQuadrants();

    // With a colour the texture is tinted.
    gl->BeginFrame(S, S);
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The tint multiplies the texture: white with red at 0 leaves (0, 255, 255).
    sprite.DrawQuad(kWindow, uvs, 0, 1, 1, 1);
    EXPECT_EQ(gl->ReadPixel(48, 48), (std::array<int, 4>{0, 255, 255, 255}));
}

TEST_F(SimpleSpriteManagerTest, AnOddSizedPictureIsPaddedAndCoversPartOfItsTexture)
{
    SimpleSprite& sprite = *Picture("wide.png");
    EXPECT_EQ(sprite.width, 300u);
    EXPECT_EQ(sprite.height, 100u);
    // Each side grows to the next power of two, 300 to 512 and 100 to 128, which gives scales of
    // about 0.586 and 0.781.
    EXPECT_EQ(sprite.tex_width, 512u);
    EXPECT_EQ(sprite.tex_height, 128u);
    EXPECT_EQ(sprite.real_width, 512u);
    EXPECT_EQ(sprite.real_height, 128u);
    EXPECT_FLOAT_EQ(sprite.u_scale, 300.0f / 512.0f);
    EXPECT_FLOAT_EQ(sprite.v_scale, 100.0f / 128.0f);
    EXPECT_EQ(sprite.bpp, 24u);
    Draw(sprite);
    EXPECT_EQ(gl->ReadPixel(32, 32), (std::array<int, 4>{0, 200, 100, 255}));

    // The padding is black.
    gl->BeginFrame(S, S, 1, 1, 1);
    // 0.9 lies beyond both scales, so only padding is sampled. The frame starts white, so black
    // cannot be mistaken for a draw that did nothing.
    const Vector2 padding[] = {{0.9f, 0.9f}, {1, 0.9f}, {1, 1}, {0.9f, 1}};
    sprite.DrawQuad(kWindow, padding);
    EXPECT_EQ(gl->ReadPixel(32, 32), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST_F(SimpleSpriteManagerTest, AQuarterSizePictureKeepsItsFullSizeInTheSprite)
{
    SimpleSprite& sprite = *Picture("big.tga.hblur2");
    EXPECT_EQ(sprite.tex_width, 256u);
    EXPECT_FLOAT_EQ(sprite.u_scale, 1.0f);
    ASSERT_EQ(datas_.size(), 1u);
    // 256 / 4 = 64 on each side at 3 bytes a pixel, while tex_width above still reports 256.
    // Layout code can therefore ignore the reduction.
    EXPECT_EQ(datas_.back().pixels.size(), 64u * 64u * 3u);
    Draw(sprite);
    EXPECT_EQ(gl->ReadPixel(40, 20), (std::array<int, 4>{50, 60, 70, 255}));
}

TEST_F(SimpleSpriteManagerTest, ANameAndVariantKeyHaveOneTexture)
{
    SimpleSprite* first = Picture("quad.tga");
    EXPECT_EQ(Picture("quad.tga"), first);
    // Same file, but 0 instead of -1 in the key, so this is a separate sprite.
    EXPECT_NE(registry().Load("quad.tga", 0, 0, 0, 0, 0), first);

    // Delete drops the GL texture and not the sprite, so the pointer stays good and the next Load
    // refills the same object.
    registry().Delete(false);
    EXPECT_FALSE(first->IsResident());
    EXPECT_EQ(Picture("quad.tga"), first);
    EXPECT_TRUE(first->IsResident());
    EXPECT_TRUE(first->loaded);

    // getSprite needs only the name, and gives null for one that was not loaded.
    EXPECT_EQ(registry().getSprite("quad.tga"), first);
    EXPECT_EQ(registry().getSprite("other.tga"), nullptr);
}

TEST_F(SimpleSpriteManagerTest, AKeptTextureSurvivesFreeingAll)
{
    SimpleSprite& kept = *Picture("quad.tga");
    SimpleSprite& freed = *Picture("wide.png");
    kept.keep = true;
    // The GL name is remembered so that a texture freed and made anew would be noticed, not just a
    // missing one.
    const unsigned name = kept.texture.texture;
    for (bool mark : {true, false}) {
        SCOPED_TRACE(mark);
        registry().Delete(mark);
        EXPECT_EQ(kept.texture.texture, name);
        EXPECT_TRUE(glIsTexture(name));
        EXPECT_TRUE(kept.loaded);
        EXPECT_FALSE(kept.reload_mark);
        EXPECT_FALSE(freed.IsResident());
        EXPECT_FALSE(freed.loaded);
        EXPECT_EQ(freed.reload_mark, mark);
        // Asks for the texture back, so that the next Delete, or Filter after the loop, has
        // something to free.
        freed.Reload();
    }
    // Filter also spares a sprite with keep set and frees the other one.
    registry().Filter();
    EXPECT_EQ(kept.texture.texture, name);
    EXPECT_FALSE(freed.IsResident());
    Draw(kept);
    ExpectQuadrants();
}

TEST_F(SimpleSpriteManagerTest, OnlyTexturesFreedWithTheMarkComeBackAtReload)
{
    SimpleSprite& a = *Picture("quad.tga");
    SimpleSprite& b = *Picture("wide.png");
    // Delete(true) sets reload_mark on what it frees. Reload restores the marked sprites and
    // clears the mark, so the later Delete(false) leaves it nothing to restore.
    registry().Delete(true);
    registry().Reload();
    EXPECT_TRUE(a.IsResident());
    EXPECT_TRUE(b.IsResident());
    EXPECT_FALSE(a.reload_mark);

    registry().Delete(false);
    registry().Reload();
    EXPECT_FALSE(a.IsResident());
    EXPECT_FALSE(b.IsResident());
    // Each returns when it is next drawn.
    Draw(a);
    EXPECT_TRUE(a.IsResident());
    EXPECT_FALSE(b.IsResident());
    ExpectQuadrants();
}

TEST_F(SimpleSpriteManagerTest, AfterAContextLossEveryTextureReturnsAtItsNextBind)
{
    SimpleSprite& quad = *Picture("quad.tga");
    SimpleSprite& big = *Picture("big.tga.hblur2");
    SimpleSprite& text = *registry().getFromText("Lost", 24, 0);
    // The text is rasterised again after the loss, so its size is noted now to show that the
    // layout comes out the same.
    const unsigned textWidth = text.width, textHeight = text.height;
    const size_t cached = datas_.size();

    // The context dies with its textures; the registry is told so.
    for (SimpleSprite* sprite : {&quad, &big, &text}) {
        // Deleting the textures behind the registry's back leaves the sprites holding dead names,
        // as a lost context does.
        glDeleteTextures(1, &sprite->texture.texture);
        ASSERT_FALSE(glIsTexture(sprite->texture.texture));
    }
    registry().setAndroidNeedReload();
    for (SimpleSprite* sprite : {&quad, &big, &text}) {
        EXPECT_EQ(sprite->texture.texture, 0u);
        EXPECT_TRUE(sprite->lost);
        EXPECT_FALSE(sprite->loaded);
    }
    // The pictures can only come back from the cache now.
    folder.Remove("quad.tga");
    folder.Remove("big.tga");

    for (SimpleSprite* sprite : {&quad, &big, &text}) {
        // Pictures are refilled from datas_ and text from its own string, so the cache must not
        // have grown afterwards.
        sprite->BindTexture();
        EXPECT_TRUE(sprite->IsResident());
        EXPECT_TRUE(glIsTexture(sprite->texture.texture));
        EXPECT_FALSE(sprite->lost);
        EXPECT_TRUE(sprite->loaded);
    }
    EXPECT_EQ(datas_.size(), cached);
    EXPECT_EQ(quad.tex_width, 4u);
    EXPECT_EQ(big.tex_width, 256u);
    EXPECT_EQ(text.width, textWidth);
    EXPECT_EQ(text.height, textHeight);
    Draw(quad);
    ExpectQuadrants();
}

TEST_F(SimpleSpriteManagerTest, WithoutTheCacheALostPictureIsReadFromItsFileAgain)
{
    // Must be set before the first load: with it on, no pixels are put into datas_, which leaves
    // the file as the only source.
    JNIMetods::is_low_mem = 1;
    SimpleSprite& quad = *Picture("quad.tga");
    EXPECT_TRUE(datas_.empty());
    registry().setAndroidNeedReload();
    folder.Add("quad.tga", TrueColourTga(4, 4, 32, Uniform(4, 4, {0, 255, 0, 255})));
    Draw(quad);
    // The file's new pixels show that it was read again.
    EXPECT_EQ(gl->ReadPixel(16, 16), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(gl->ReadPixel(48, 48), (std::array<int, 4>{0, 255, 0, 255}));
}

TEST_F(SimpleSpriteManagerTest, AllLostTexturesCanBeMadeAgainAtOnce)
{
    SimpleSprite& quad = *Picture("quad.tga");
    SimpleSprite& text = *registry().getFromText("Again", 20, 0);
    registry().setAndroidNeedReload();
    // Restores the lost sprites in one go, without waiting for a bind.
    registry().AndroidReload();
    EXPECT_TRUE(quad.IsResident());
    EXPECT_TRUE(text.IsResident());
    EXPECT_FALSE(quad.lost);
    EXPECT_FALSE(text.lost);
}

TEST_F(SimpleSpriteManagerTest, TextTexturesAreKeptForEachSizeAndWidth)
{
    SimpleSprite* small = registry().getFromText("Hello world", 24, 0);
    // The last argument is the wrap width, with 0 used where none is wanted. Text, size and wrap
    // width together form the key, so changing any one of them gives another sprite.
    SimpleSprite* large = registry().getFromText("Hello world", 40, 300);
    ASSERT_NE(small, large);
    EXPECT_EQ(registry().getFromText("Hello world", 24, 0), small);
    EXPECT_EQ(registry().getFromText("Hello world", 40, 300), large);
    EXPECT_NE(registry().getFromText("Hello world", 40, 0), large);
    EXPECT_GT(large->height, small->height);

    EXPECT_EQ(small->bpp, 32u);
    EXPECT_EQ(small->text_size, 24);
    EXPECT_EQ(large->wrap_width, 300);
    EXPECT_EQ(small->file_name, "Hello world");
    EXPECT_EQ(small->second_name, "Hello world");
    EXPECT_TRUE(small->IdentBlur(0, 0, 0, 0, 0));
    // Text is padded to powers of two just as pictures are.
    EXPECT_EQ(small->tex_width, NextPow2(small->width));

    // A text texture is not made resident by asking for it, only by using it.
    registry().Delete(false);
    EXPECT_EQ(registry().getFromText("Hello world", 24, 0), small);
    EXPECT_FALSE(small->IsResident());
    small->BindTexture();
    EXPECT_TRUE(small->IsResident());
    // Text pixels are not cached, since the string is enough to make them again.
    EXPECT_TRUE(datas_.empty());
}

TEST_F(SimpleSpriteManagerTest, ANewTextureOfACachedNameReadsItsSizesFromTheFile)
{
    Picture("wide.png");
    registry().Clear();
    // The cache entry outlives Clear. It holds padded pixels, 512 by 128, so the true 300 by 100
    // has to be found out again.
    ASSERT_EQ(datas_.size(), 1u);
    SimpleSprite& again = *Picture("wide.png");
    EXPECT_EQ(again.width, 300u);
    EXPECT_EQ(again.tex_width, 512u);
    EXPECT_FLOAT_EQ(again.u_scale, 300.0f / 512.0f);
    Draw(again);
    EXPECT_EQ(gl->ReadPixel(32, 32), (std::array<int, 4>{0, 200, 100, 255}));
}

TEST_F(SimpleSpriteManagerTest, ClearingTheRegistryDeletesItsTextures)
{
    // The GL name is copied out first because the sprite belongs to the registry being cleared.
    const unsigned name = Picture("quad.tga")->texture.texture;
    ASSERT_TRUE(glIsTexture(name));
    registry().Clear();
    EXPECT_FALSE(glIsTexture(name));
}

// The rasteriser refuses a text whose picture would be too big; the sprite
// asking for it ends the program with the fatal error, cleanly, even in the
// middle of a frame whose drawn textures the process's end frees.
TEST_F(SimpleSpriteManagerTest, ATextTooLargeToRasteriseEndsTheProgramWithItsMessage)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // bare fork, so it builds its own GL state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TooLarge {
        const char* what;
        std::string text;
        int size;
        int width;
    };
    // The first text is one very long line. The second has a wrap width of 1, which breaks it into
    // a tall stack of lines.
    const TooLarge cases[] = {
        {"too wide", std::string(200, 'W'), 200, 0},
        {"too many lines", std::string(60, 'W'), 400, 1},
    };
    for (const TooLarge& c : cases) {
        SCOPED_TRACE(c.what);
        // The statement runs in the child, so the frame it begins never reaches this process. The
        // pattern is matched against the child's error output, and W+ stands for the run of
        // letters.
        EXPECT_EXIT(
            {
                render().BeginFrameView(0.0f, 0.0f);
                Draw(*registry().getFromText("Drawn", 24, 0));
                registry().getFromText(c.text, c.size, c.width);
            },
            ExitedNonZero,
                    "Text sprite W+: text too large to rasterise");
    }
}

} // namespace
