#include <GLES/gl.h>

#include <vector>

#include "GraphicsFixture.h"
#include "graphics/DrawReach.h"
#include "graphics/TextureAlpha.h"

namespace {

constexpr int kW = GLContext::kWidth;
constexpr int kH = GLContext::kHeight;

// An 8 x 8 picture, bottom row first: clear but for rows 3..4, columns
// 2..5, of opaque and half-alpha texels in several colours.
std::vector<unsigned char> BandPicture()
{
    std::vector<unsigned char> rgba(8 * 8 * 4, 0);
    for (int y = 3; y <= 4; ++y)
        for (int x = 2; x <= 5; ++x) {
            unsigned char* p = &rgba[static_cast<size_t>(y * 8 + x) * 4];
            p[0] = static_cast<unsigned char>(40 * x);
            p[1] = static_cast<unsigned char>(200 - 30 * y);
            p[2] = 90;
            p[3] = x % 2 ? 255 : 128;
        }
    return rgba;
}

std::vector<unsigned char> Window()
{
    std::vector<unsigned char> pixels(kW * kH * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Draws of pictures with clear margins, each compared pixel for pixel with
// the same two triangles drawn as a list, which is never cut.
class ClearMarginDrawTest : public GraphicsTest {
protected:
    void TearDown() override
    {
        render().DestroyTexture(texture);
        GraphicsTest::TearDown();
    }

    // A background of one colour that blending shows through.
    void Background()
    {
        gl->BeginFrame(kW, kH, 0.3f, 0.6f, 0.2f);
    }

    TextureObject texture;
};

TEST_F(ClearMarginDrawTest, AQuadCutToItsPictureLooksAsTheWholeQuadDrawnWouldLook)
{
    struct Case {
        const char* name;
        float x0, y0, x1, y1;       // the quad in window units
        float u0, v0, u1, v1;       // texture coordinates at its corners
        bool repeat;
        unsigned blend;
        float alpha;
    };
    const Case cases[] = {
        {"whole picture, magnified", 0, 0, 64, 64, 0, 0, 1, 1, false, 0, 1},
        {"off centre, tinted translucent", 5.5f, 3.25f, 50.75f, 61, 0, 0, 1, 1, false, 0, 0.6f},
        {"mirrored", 60, 2, 4, 58, 0, 1, 1, 0, false, 0, 1},
        {"repeated, sideways band", -7, 10, 70, 40, 2.5f, 0, -1.25f, 1, true, 0, 1},
        {"repeated many times across", 0, 0, 64, 64, -3, 0, 9, 0.99f, true, 0, 1},
        {"clamped beyond the picture", 0, 0, 64, 64, -0.5f, -0.5f, 1.5f, 1.5f, false, 0, 1},
        {"only clear texels reached", 0, 0, 64, 64, 0, 0.7f, 1, 1, false, 0, 1},
        {"additive", 8, 8, 56, 56, 0, 0, 1, 1, false, DXRenderSystem::kBlendAdditive, 1},
        {"premultiplied, never cut", 8, 8, 56, 56, 0, 0, 1, 1, false, DXRenderSystem::kBlendPremultiplied, 1},
        {"minified into a few pixels", 20, 20, 23, 27, 0, 0, 1, 1, false, 0, 1},
    };
    std::vector<unsigned char> picture = BandPicture();
    render().GenerateTexture(picture.data(), 8, 8, 8, 8, 32, texture, "band.tga", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float quad[] = {c.x0, c.y0, 0, c.x1, c.y0, 0, c.x1, c.y1, 0, c.x0, c.y1, 0};
        const float uvs[] = {c.u0, c.v0, c.u1, c.v0, c.u1, c.v1, c.u0, c.v1};
        auto prepare = [&] {
            Background();
            render().SetBlendFunc(c.blend);
            render().Bind(texture);
            render().SetRepeat(c.repeat, c.repeat);
            render().Color4f(1.0f, 0.8f, 1.0f, c.alpha);
        };
        prepare();
        float list[18];
        float listUvs[12];
        const int order[] = {0, 1, 2, 0, 2, 3};
        for (int v = 0; v < 6; ++v) {
            for (int k = 0; k < 3; ++k)
                list[3 * v + k] = quad[3 * order[v] + k];
            listUvs[2 * v] = uvs[2 * order[v]];
            listUvs[2 * v + 1] = uvs[2 * order[v] + 1];
        }
        render().DrawTrianglesListFats2NC(list, listUvs, 6);
        const std::vector<unsigned char> whole = Window();
        prepare();
        render().DrawTrianglesFanFats3(quad, const_cast<float*>(uvs), 4);
        EXPECT_EQ(Window(), whole);
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    }
}

TEST_F(ClearMarginDrawTest, TheReachOfAQuadIsThePartThatSamplesTheVisibleTexels)
{
    TextureAlpha alpha;
    alpha.width = 8;
    alpha.height = 8;
    alpha.x0 = 2;
    alpha.x1 = 6;
    alpha.y0 = 3;
    alpha.y1 = 5;
    gl->BeginFrame(kW, kH);
    std::vector<unsigned char> picture = BandPicture();
    render().GenerateTexture(picture.data(), 8, 8, 8, 8, 32, texture, "band.tga", true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const float whole[] = {0, 0, 0, 64, 0, 0, 64, 64, 0, 0, 64, 0};
    const float uvs[] = {0, 0, 1, 0, 1, 1, 0, 1};
    DrawReach reach = QuadReach(whole, uvs, alpha);
    // Texels 2..5 span pixels 16..47 across, rows 3..4 pixels 24..39 up;
    // filtering reaches half a texel (4 pixels) further, and one more is kept.
    ASSERT_EQ(reach.kind, DrawReach::kBox);
    EXPECT_EQ(reach.x, 11);
    EXPECT_EQ(reach.width, 42);
    EXPECT_EQ(reach.y, 19);
    EXPECT_EQ(reach.height, 26);

    // Where only clear texels are sampled, nothing is reached.
    const float topUvs[] = {0, 0.8f, 1, 0.8f, 1, 1, 0, 1};
    EXPECT_EQ(QuadReach(whole, topUvs, alpha).kind, DrawReach::kNothing);

    // A turned quad, or one whose coordinates do not follow the axes, is
    // drawn whole.
    const float turned[] = {32, 0, 0, 64, 32, 0, 32, 64, 0, 0, 32, 0};
    EXPECT_EQ(QuadReach(turned, uvs, alpha).kind, DrawReach::kWhole);
    const float skewedUvs[] = {0, 0, 1, 0.1f, 1, 1, 0, 1};
    EXPECT_EQ(QuadReach(whole, skewedUvs, alpha).kind, DrawReach::kWhole);
    // So is one too far away or too thin to reckon with.
    const float far[] = {0, 0, 0, 1e20f, 0, 0, 1e20f, 64, 0, 0, 64, 0};
    EXPECT_EQ(QuadReach(far, uvs, alpha).kind, DrawReach::kWhole);
    const float thin[] = {10, 0, 0, 10, 0, 0, 10, 64, 0, 10, 64, 0};
    EXPECT_EQ(QuadReach(thin, uvs, alpha).kind, DrawReach::kWhole);

    // Beyond the picture's top edge a clamped picture shows its clear top
    // row; a repeated one comes back to its visible rows.
    const float wrappedUvs[] = {0, 0.8f, 1, 0.8f, 1, 1.45f, 0, 1.45f};
    EXPECT_EQ(QuadReach(whole, wrappedUvs, alpha).kind, DrawReach::kNothing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    reach = QuadReach(whole, wrappedUvs, alpha);
    ASSERT_EQ(reach.kind, DrawReach::kBox);
    EXPECT_EQ(reach.y, 49);
}

TEST(TextureAlphaTest, TheBodyIsTheBoxOfTexelsOfAtLeastHalfAlpha)
{
    GLContext::Instance();
    struct Case {
        const char* name;
        std::vector<unsigned char> alphas; // 3 x 2, bottom row first
        unsigned x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"a faint rim round a solid texel", {50, 50, 50, 50, 128, 50}, 1, 1, 2, 2},
        {"two solid corners", {255, 0, 0, 0, 0, 200}, 0, 0, 3, 2},
        {"nothing solid", {127, 1, 0, 0, 0, 0}, 0, 0, 0, 0},
    };
    GLuint name = 0;
    glGenTextures(1, &name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> pixels;
        for (unsigned char a : c.alphas)
            pixels.insert(pixels.end(), {9, 9, 9, a});
        RecordTextureAlpha(name, GL_RGBA, GL_UNSIGNED_BYTE, 3, 2, pixels.data());
        const TextureAlpha* alpha = FindTextureAlpha(name);
        ASSERT_NE(alpha, nullptr);
        EXPECT_EQ(alpha->solidX0, c.x0);
        EXPECT_EQ(alpha->solidY0, c.y0);
        EXPECT_EQ(alpha->solidX1, c.x1);
        EXPECT_EQ(alpha->solidY1, c.y1);
    }
    ForgetTextureAlpha(name);
    EXPECT_EQ(FindTextureAlpha(name), nullptr);
    EXPECT_EQ(FindTextureAlpha(0), nullptr);
    glDeleteTextures(1, &name);
}

TEST(TextureAlphaTest, ThePixelsGiveTheBoxOfVisibleTexelsAndWhetherAllAreOpaque)
{
    GLContext::Instance();
    struct Case {
        const char* name;
        unsigned format;
        unsigned type;
        std::vector<unsigned char> pixels; // 3 x 2, bottom row first
        bool opaque;
        unsigned x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"one visible texel", GL_RGBA, GL_UNSIGNED_BYTE,
         {0, 0, 0, 0, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 1, 0, 0, 0, 0}, false, 1, 1, 2, 2},
        {"all opaque", GL_RGBA, GL_UNSIGNED_BYTE, std::vector<unsigned char>(24, 255), true, 0, 0, 3, 2},
        {"all clear", GL_RGBA, GL_UNSIGNED_BYTE, std::vector<unsigned char>(24, 0), false, 0, 0, 0, 0},
        // White of alpha 0 first; the first texel of the top row is visible.
        {"four-bit alpha", GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, {0xF0, 0xFF, 0, 0, 0, 0, 0x0F, 0, 0, 0, 0, 0},
         false, 0, 1, 1, 2},
        {"no alpha", GL_RGB, GL_UNSIGNED_BYTE, std::vector<unsigned char>(18, 0), true, 0, 0, 3, 2},
    };
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTextureAlpha(name, c.format, c.type, 3, 2, c.pixels.data());
        const TextureAlpha* alpha = BoundTextureAlpha();
        ASSERT_NE(alpha, nullptr);
        EXPECT_EQ(alpha->opaque, c.opaque);
        EXPECT_EQ(alpha->x0, c.x0);
        EXPECT_EQ(alpha->y0, c.y0);
        EXPECT_EQ(alpha->x1, c.x1);
        EXPECT_EQ(alpha->y1, c.y1);
    }
    // Pixels not given are judged neither opaque nor clear anywhere.
    RecordTextureAlpha(name, GL_RGBA, GL_UNSIGNED_BYTE, 3, 2, nullptr);
    EXPECT_EQ(FindTextureAlpha(name), BoundTextureAlpha());
    EXPECT_FALSE(BoundTextureAlpha()->opaque);
    EXPECT_FALSE(BoundTextureAlpha()->HasClearMargin());
    ForgetTextureAlpha(name);
    EXPECT_EQ(BoundTextureAlpha(), nullptr);
    glDeleteTextures(1, &name);
}

} // namespace
