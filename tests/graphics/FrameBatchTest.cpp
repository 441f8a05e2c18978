/*
 * Draws small scenes once directly and once held back in the frame batch, and requires the two
 * windows to match byte for byte. Counting in the stencil buffer then shows that the held draws
 * shade fewer pixels, because those under later opaque draws are left out. The last tests call the
 * geometry behind this directly: which rows of each 16 pixel strip a draw covers or reaches,
 * worked out from its vertices and the recorded alpha of its texture. The batch is a single shared
 * object, so it must be closed before the window is read or a texture destroyed.
 */
#include <GLES/gl.h>

#include <functional>
#include <vector>

#include "GraphicsFixture.h"
#include "graphics/FrameBatch.h"
#include "graphics/OpaqueCover.h"
#include "graphics/TextureAlpha.h"

namespace {

// The tests below also write the window's edges as plain numbers: a hidden count such as kW * 40
// is right only for a height of 64.
constexpr int kW = GLContext::kWidth;
constexpr int kH = GLContext::kHeight;

// A 16 x 16 picture, bottom row first, like a layer of hills: opaque up to
// a row that climbs from column to column, a soft edge of half alpha above
// it and clear sky beyond, in colours that change with the texel.
std::vector<unsigned char> HillPicture()
{
    std::vector<unsigned char> rgba(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            unsigned char* p = &rgba[static_cast<size_t>(y * 16 + x) * 4];
            // The top climbs one texel every two columns, from row 4 in columns 0 and 1 to row 11
            // in columns 14 and 15.
            const int top = 4 + x / 2;
            p[0] = static_cast<unsigned char>(15 * x);
            p[1] = static_cast<unsigned char>(255 - 15 * y);
            p[2] = static_cast<unsigned char>(7 * (x + y));
            p[3] = y < top ? 255 : y == top ? 128 : 0;
        }
    return rgba;
}

std::vector<unsigned char> OpaquePicture()
{
    // Three bytes a texel, so there is no alpha and the picture is opaque throughout. The values
    // wrap round in a byte, 31 * 9 = 279 becoming 23, which gives a pattern that shows up a
    // shifted sample.
    std::vector<unsigned char> rgb(8 * 8 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<unsigned char>(31 * i);
    return rgb;
}

// Reads what has been drawn so far, bottom row first; draws that are still held back are not in
// it.
std::vector<unsigned char> Window()
{
    std::vector<unsigned char> pixels(kW * kH * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// How many times each pixel was shaded, counted in the stencil buffer from
// 0 by every fragment drawn: the pixels shaded more than `times`.
int ShadedMoreThan(int times)
{
    // GL_LESS passes where the reference is less than the stored count, so with times at 1 a pixel
    // needs a count of 2 or more. The operations keep the counts, so the quad below does not add
    // to them.
    glStencilFunc(GL_LESS, times, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    // The clear ignores the stencil test and blackens the whole window, so afterwards red is lit
    // just where the quad passed. The scene's own picture is lost by this.
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat corners[] = {0, 0, 0, float(kW), 0, 0, float(kW), float(kH), 0, 0, float(kH), 0};
    glColor4f(1, 1, 1, 1);
    glVertexPointer(3, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    // Counting ends here, and texturing and blending go back on for the scenes that follow.
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    int lit = 0;
    const std::vector<unsigned char> pixels = Window();
    for (size_t p = 0; p < pixels.size(); p += 4)
        lit += pixels[p] != 0;
    return lit;
}

// Has to run before the scene whose fragments it counts. A fragment adds one when it passes; one
// that the depth test rejects leaves the count alone.
void CountShading()
{
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

// Scenes drawn once as they come and once held back in a frame batch; the
// window must come out the same.
class FrameBatchTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        std::vector<unsigned char> hills = HillPicture();
        render().GenerateTexture(hills.data(), 16, 16, 16, 16, 32, hill, "hill.tga", true);
        std::vector<unsigned char> ground = OpaquePicture();
        render().GenerateTexture(ground.data(), 8, 8, 8, 8, 24, opaque, "ground.tga", true);
    }

    void TearDown() override
    {
        // Closed before the textures go, since held draws may still need them. Closing a batch
        // that is already closed has to be harmless, as Drawn has usually closed it before.
        FrameBatch::Instance().Close();
        render().DestroyTexture(hill);
        render().DestroyTexture(opaque);
        GraphicsTest::TearDown();
    }

    void Quad(const TextureObject& texture, float x0, float y0, float x1, float y1, float u0,
              float v0, float u1, float v1, float alpha = 1.0f, bool repeat = false)
    {
        render().Bind(texture);
        // Comes after Bind because the wrap mode belongs to the bound texture.
        render().SetRepeat(repeat, repeat);
        render().DrawQuad(x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y1, u0, v1, 1, 1, 1,
                          alpha);
    }

    // An opaque ground of two triangles in a list, its top from (0, left)
    // to (kW, right), its foot below the window.
    void Ground(float left, float right)
    {
        // Two triangles that share the diagonal from the bottom left to the top right. The array
        // is built anew on every call, as the draw may write into it.
        float xyz[] = {0, -8, 0, float(kW), -8, 0, float(kW), right, 0, 0, -8, 0, float(kW), right, 0, 0, left, 0};
        float uvs[] = {0, 0, 4, 0, 4, 2, 0, 0, 4, 2, 0, 2};
        render().Bind(opaque);
        render().SetRepeat(true, true);
        render().DrawTrianglesListFats2(xyz, uvs, 6);
    }

    // The window after the scene drawn on a grey background, held back or
    // not; with `shadedTwice`, the count of pixels shaded more than once
    // instead.
    std::vector<unsigned char> Drawn(const std::function<void()>& scene, bool held,
                                     int* shadedTwice = nullptr)
    {
        gl->BeginFrame(kW, kH, 0.5f, 0.5f, 0.5f);
        // Undoes a blend mode that an earlier scene may have left.
        render().SetBlendFunc(0);
        if (shadedTwice)
            CountShading();
        if (held)
            FrameBatch::Instance().Open();
        scene();
        // Runs the requests still on the command list while the batch is open, so that a held
        // scene is complete before Close draws it. In the direct run Close finds no batch open.
        render().RenderCommands();
        FrameBatch::Instance().Close();
        if (shadedTwice) {
            *shadedTwice = ShadedMoreThan(1);
            // Counting has painted over the picture, so there is none to return.
            return {};
        }
        return Window();
    }

    TextureObject hill;
    TextureObject opaque;
};

TEST_F(FrameBatchTest, HeldBackScenesLookAsScenesDrawnAtOnce)
{
    struct Case {
        const char* name;
        std::function<void()> scene;
    };
    const Case cases[] = {
        {"hills over a sky under a ground", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(hill, 0, 3.5f, kW, 60, 0, 0, 2, 1, 1, true);
             Quad(hill, -5, 0, 70, 40, 0.25f, 0, 1.75f, 1, 1, true);
             Quad(opaque, 0, 0, kW, 20.5f, 0, 0, 4, 1, 1, true);
         }},
        {"mirrored hills hanging from the top, tinted", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(hill, 0, 8, kW, kH, 1, 1, 0, 0);
             // At an alpha of 0.7 even the picture's opaque texels let the sky through, so this
             // quad must hide nothing.
             Quad(hill, 10, 0, 54, kH, 0, 1, 1, 0, 0.7f);
         }},
        {"clamped hills beyond the picture, then additive light", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             // The texture coordinates run past the picture on all sides, where clamping repeats
             // its edge texels: opaque ones below, clear ones above.
             Quad(hill, 0, 0, kW, kH, -0.5f, -0.25f, 1.5f, 1.25f);
             // Additive light adds to what lies beneath, so opaque texels do not hide it in this
             // mode.
             render().SetBlendFunc(DXRenderSystem::kBlendAdditive);
             Quad(hill, 16, 16, 48, 48, 0, 0, 1, 1);
             render().SetBlendFunc(0);
         }},
        {"colours per corner, strips and a moved view", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             render().Bind(hill);
             // The third corner has an alpha of 0.5, so the quad fades although its texels are
             // opaque.
             render().DrawQuadAdv(0, 0, 0, 0, 1, 0, 0, 1, kW, 0, 1, 0, 0, 1, 0, 1, kW, kH, 1, 1, 0,
                                  0, 1, 0.5f, 0, kH, 0, 1, 1, 1, 1, 1);
             float strip[] = {0, 30, 0, 0, 50, 0, 64, 35, 0, 64, 55, 0};
             float uvs[] = {0, 0, 0, 1, 1, 0, 1, 1};
             render().DrawTrianglesFanFats2(strip, uvs, 4, 1, 1, 1, 1);
             render().PushMatrix();
             render().Translate(8.25f, -4);
             // The shift was asked for first and is not scaled: the quad runs from 8.25 to 8.25 +
             // kW / 2, with an edge inside a pixel.
             render().Scale(0.5f, 1);
             Quad(hill, 0, 0, kW, kH, 0, 0, 1, 1);
             render().PopMatrix();
             Quad(opaque, 20, 20, 40, 40, 0, 0, 1, 1);
         }},
        {"hills under a sloping ground of triangles", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(hill, 0, 3.5f, kW, 60, 0, 0, 2, 1, 1, true);
             Ground(12.25f, 31.6f);
         }},
        {"a clear under a sky that covers it", [&] {
             DXRenderSystem::ClearFrame();
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(hill, 0, 3.5f, kW, 60, 0, 0, 2, 1, 1, true);
         }},
        {"a clear that shows around an opaque quad and under soft hills", [&] {
             DXRenderSystem::ClearFrame();
             // Stops 1.5 pixels short of the top, so the cleared colour has to show there.
             Quad(opaque, 0, 0, kW, kH - 1.5f, 0, 0, 1, 1);
             Quad(hill, 0, 0, kW, kH, 0, 0, 1, 1);
         }},
        {"a clear under a tinted sky", [&] {
             DXRenderSystem::ClearFrame();
             // Covers the window but at half alpha, so the clear beneath it cannot be left out.
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1, 0.5f);
         }},
        {"a clipped opaque quad hides nothing", [&] {
             Quad(hill, 0, 0, kW, kH, 0, 0, 1, 1);
             // The clip plane cuts the quad down, so its corners no longer tell what it covers and
             // the hills beneath must still be drawn.
             render().EnableClipPlane(30);
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             render().DisableClipPlane();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direct run is the reference, and the match must be exact, with no tolerance for
        // rounding.
        const std::vector<unsigned char> atOnce = Drawn(c.scene, false);
        EXPECT_EQ(Drawn(c.scene, true), atOnce);
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    }
}

TEST_F(FrameBatchTest, PixelsUnderOpaqueFragmentsOfLaterDrawsAreNotShaded)
{
    struct Case {
        const char* name;
        std::function<void()> scene;
        int hidden;  // pixels drawn over by a later draw
        int stillTwice = 0;  // of those, the ones held draws still shade twice
    };
    const Case cases[] = {
        {"a picture under the hills' opaque body", [&] {
             // The hills show 4 pixels a texel and are opaque for at least 4 texels, 16 pixels, so
             // these 10 rows lie wholly under them.
             Quad(opaque, 0, 0, 32, 10, 0, 0, 1, 1);
             Quad(hill, 0, 0, kW, kH, 0, 0, 1, 1);
         }, 32 * 10},
        {"the sky under the ground", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(opaque, 0, 0, kW, 16, 0, 0, 1, 1);
         }, kW * 16},
        {"the sky under a ground of triangles", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             // A top at 16.5 leaves half a pixel above the 16 rows, enough for them to count as
             // covered despite the margin kept at sloping edges.
             Ground(16.5f, 16.5f);
         }, kW * 16},
        {"the sky under a ground and a ceiling apart", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(opaque, 0, 0, kW, 16, 0, 0, 1, 1);
             // The ceiling is 64 - 40 = 24 rows high, which with the 16 of the ground makes the 40
             // expected.
             Quad(opaque, 0, 40, kW, kH, 0, 0, 1, 1);
         }, kW * 40},
        {"three bands apart: the thinnest is let go", [&] {
             Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
             Quad(opaque, 0, 0, kW, 8, 0, 0, 1, 1);
             Quad(opaque, 0, 20, kW, 40, 0, 0, 1, 1);
             // The bands are 8, 20 and 14 rows high, 42 together. The two taller ones are kept as
             // cover, so the sky under the lowest 8 rows is still shaded twice.
             Quad(opaque, 0, 50, kW, kH, 0, 0, 1, 1);
         }, kW * 42, kW * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int atOnce = 0;
        int held = 0;
        Drawn(c.scene, false, &atOnce);
        Drawn(c.scene, true, &held);
        // The direct run checks the hand-made count itself; without it, a held count of 0 could
        // come from a scene with no overlap.
        EXPECT_EQ(atOnce, c.hidden);
        EXPECT_EQ(held, c.stillTwice);
    }
}

TEST_F(FrameBatchTest, ATextureChangedWithinTheFrameIsSampledAsItWasWhenDrawn)
{
    auto scene = [&] {
        Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
        TextureObject passing;
        std::vector<unsigned char> hills = HillPicture();
        render().GenerateTexture(hills.data(), 16, 16, 16, 16, 32, passing, "passing.tga", true);
        Quad(passing, 0, 0, kW, kH, 0, 0, 1, 1, 0.8f);
        // Sends the draw on from the command list before its texture is destroyed.
        render().RenderCommands();
        render().DestroyTexture(passing);
        TextureObject next;
        std::vector<unsigned char> ground = OpaquePicture();
        // GL may give the new texture the name just freed. A draw held back under that name would
        // then sample the ground in place of the hills.
        render().GenerateTexture(ground.data(), 8, 8, 8, 8, 24, next, "next.tga", true);
        Quad(next, 32, 0, kW, 32, 0, 0, 1, 1);
        render().RenderCommands();
        render().DestroyTexture(next);
    };
    const std::vector<unsigned char> atOnce = Drawn(scene, false);
    EXPECT_EQ(Drawn(scene, true), atOnce);
}

TEST_F(FrameBatchTest, DrawingTheHeldDrawsLeavesTheStateAsTheRequestsLeftIt)
{
    gl->BeginFrame(kW, kH);
    FrameBatch::Instance().Open();
    Quad(opaque, 0, 0, kW, kH, 0, 0, 1, 1);
    Quad(hill, 0, 0, kW, kH, 0, 0, 1, 1, 1, true);
    render().SetBlendFunc(DXRenderSystem::kBlendAdditive);
    render().Bind(opaque);
    render().SetRepeat(true, false);
    render().Color4f(0.25f, 0.5f, 0.75f, 1.0f);
    // Shifting the view also runs the list, so the state asked for after the last draw has been
    // taken in before Close.
    render().Translate(3, 4);
    // The held quads are drawn here with their own textures, wrap and blend modes, after which the
    // later requests must be in force again.
    FrameBatch::Instance().Close();
    GLint value = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
    EXPECT_EQ(GLuint(value), opaque.texture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(value, GL_CLAMP_TO_EDGE);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[2], 0.75f);
    GLfloat modelView[16] = {};
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    EXPECT_FLOAT_EQ(modelView[12], 3.0f);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    render().RenderCommands();
    // The wrap mode is kept with the texture, so the repeat asked for with the hill quad must
    // still be on it although another texture was bound since.
    glBindTexture(GL_TEXTURE_2D, hill.texture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_REPEAT);
}

TEST_F(FrameBatchTest, TheCoverOfAQuadIsWhereItsSamplesReadOnlyOpaqueTexels)
{
    // The record was made when the fixture generated the texture.
    const TextureAlpha* alpha = FindTextureAlpha(hill.texture);
    ASSERT_NE(alpha, nullptr);
    glBindTexture(GL_TEXTURE_2D, hill.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // 64 pixels show 16 texels, so a texel is 4 pixels wide and high.
    const float whole[] = {0, 0, 0, 64, 0, 0, 64, 64, 0, 0, 64, 0};
    const float uvs[] = {0, 0, 1, 0, 1, 1, 0, 1};
    // Four texels a strip; the first strip's columns 0..3 (and 4 by
    // filtering) are opaque up to row 4, 16 pixels, less the half texel
    // filtering reaches and a little for rounding.
    std::vector<StripRows> cover = OpaqueCover(whole, uvs, *alpha, false, DrawReach{});
    ASSERT_EQ(cover.size(), 4u);
    EXPECT_EQ(cover[0].strip, 0);
    EXPECT_EQ(cover[0].rows.first, 0);
    // The end is the first row not covered: 4 texels are 16 pixels, and half a texel, 2 pixels,
    // comes off for filtering.
    EXPECT_EQ(cover[0].rows.end, 14);
    EXPECT_LT(cover[0].rows.end, cover[3].rows.end);
    // Drawn unblended, the whole of each strip it covers.
    cover = OpaqueCover(whole, uvs, *alpha, true, DrawReach{});
    ASSERT_EQ(cover.size(), 4u);
    // Without blending a clear texel overwrites as an opaque one does, so alpha no longer limits
    // the rows.
    EXPECT_EQ(cover[2].rows.end, 64);
    // Upside down, the opaque rows are at the top.
    const float flipped[] = {0, 1, 1, 1, 1, 0, 0, 0};
    cover = OpaqueCover(whole, flipped, *alpha, false, DrawReach{});
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover[0].rows.end, 64);
    // The mirror image of the first case: 64 - 14 = 50.
    EXPECT_EQ(cover[0].rows.first, 50);
    // A quad that crosses no strip wholly covers none.
    const float narrow[] = {2, 0, 0, 30, 0, 0, 30, 64, 0, 2, 64, 0};
    // The quad runs from 2 to 30, so it misses the left end of strip 0 and the right end of strip
    // 1.
    EXPECT_TRUE(OpaqueCover(narrow, uvs, *alpha, true, DrawReach{}).empty());
    // The reached rows end where only clear sky is read.
    const std::vector<StripRows> reached =
        ReachedRows(whole, uvs, *alpha, PixelSpan{0, 64}, PixelSpan{0, 64});
    ASSERT_EQ(reached.size(), 4u);
    EXPECT_EQ(reached[0].rows.first, 0);
    // Half alpha texels are drawn too. In columns 2 and 3 they are in row 5, which ends at 24
    // pixels, and filtering reaches a little further.
    EXPECT_GT(reached[0].rows.end, 20);
    EXPECT_LT(reached[0].rows.end, 32);
}

TEST_F(FrameBatchTest, TheCoverOfTrianglesIsInsideTheirUnionAtEveryColumn)
{
    // A ground whose top climbs from row 20 at the left to 40 at the right,
    // as two triangles of a list: each strip is covered up to the lowest
    // top across it, less a pixel's margin.
    const float ground[] = {0, -10, 0, 64, -10, 0, 64, 40, 0, 0, -10, 0, 64, 40, 0, 0, 20, 0};
    std::vector<StripRows> cover = MeshCover(GL_TRIANGLES, ground, 6);
    ASSERT_EQ(cover.size(), 4u);
    EXPECT_EQ(cover[0].rows.first, 0);
    EXPECT_EQ(cover[0].rows.end, 19);
    EXPECT_EQ(cover[3].strip, 3);
    // The top is lowest at the strip's left edge, column 48: 20 + 20 * 48 / 64 = 35, and the
    // margin takes it to 34.
    EXPECT_EQ(cover[3].rows.end, 34);
    // The same ground as a strip and as a fan.
    const float strip[] = {0, -10, 0, 64, -10, 0, 0, 20, 0, 64, 40, 0};
    // The fan goes round the outline while the strip zigzags, so the two are split along different
    // diagonals and must still give the same cover.
    const float fan[] = {0, -10, 0, 64, -10, 0, 64, 40, 0, 0, 20, 0};
    for (unsigned mode : {unsigned(GL_TRIANGLE_STRIP), unsigned(GL_TRIANGLE_FAN)}) {
        const std::vector<StripRows> same = MeshCover(mode, mode == GL_TRIANGLE_STRIP ? strip : fan, 4);
        ASSERT_EQ(same.size(), 4u);
        EXPECT_EQ(same[3].rows.end, 34);
    }
    // Two bands half a pixel apart stay apart: the longer one counts.
    const float bands[] = {-1, 0,  0, 65, 0,  0, 65, 10, 0, -1, 0,    0, 65, 10, 0, -1, 10, 0,
                           -1, 10.5f, 0, 65, 10.5f, 0, 65, 30, 0, -1, 10.5f, 0, 65, 30, 0, -1, 30, 0};
    cover = MeshCover(GL_TRIANGLES, bands, 12);
    ASSERT_EQ(cover.size(), 4u);
    // The upper band runs from 10.5 to 30 and is drawn in to rows 11 to 28. Joined with the lower
    // one it would claim row 10, part of which lies in the gap.
    EXPECT_EQ(cover[1].rows.first, 11);
    EXPECT_EQ(cover[1].rows.end, 29);
    // A triangle only a column wide covers no strip; one of no area nothing.
    const float narrow[] = {10, 0, 0, 11, 0, 0, 10, 64, 0};
    EXPECT_TRUE(MeshCover(GL_TRIANGLES, narrow, 3).empty());
    const float flat[] = {-1, 0, 0, 65, 64, 0, 32, 32, 0};
    // The three points lie on one line, so there is no area although they span the window.
    EXPECT_TRUE(MeshCover(GL_TRIANGLES, flat, 3).empty());
    EXPECT_TRUE(MeshCover(GL_LINES, ground, 6).empty());
}

TEST(TextureAlphaTest, ColumnsKnowTheirRunsOfOpaqueAndClearTexels)
{
    // There is no fixture here, so the context is brought up before the first GL call.
    GLContext::Instance();
    GLuint name = 0;
    glGenTextures(1, &name);
    // 2 x 4, bottom row first: column 0 opaque, opaque, clear, clear;
    // column 1 clear, half, opaque, opaque.
    const unsigned char alphas[] = {255, 0, 255, 100, 0, 255, 0, 255};
    std::vector<unsigned char> pixels;
    for (unsigned char a : alphas)
        pixels.insert(pixels.end(), {9, 9, 9, a});
    RecordTextureAlpha(name, GL_RGBA, GL_UNSIGNED_BYTE, 2, 4, pixels.data());
    const TextureAlpha* alpha = FindTextureAlpha(name);
    ASSERT_NE(alpha, nullptr);
    // The numbers are lengths of runs counted from one end of a column: column 0 begins with two
    // opaque texels, column 1 with a clear one and so with none.
    EXPECT_EQ(alpha->opaqueFromFirstRow, (std::vector<unsigned>{2, 0}));
    EXPECT_EQ(alpha->opaqueFromLastRow, (std::vector<unsigned>{0, 2}));
    // In column 1 the texel of alpha 100 is neither clear nor opaque, so it ends the clear run
    // after one.
    EXPECT_EQ(alpha->clearFromFirstRow, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(alpha->clearFromLastRow, (std::vector<unsigned>{2, 0}));
    // Recording again replaces what was known under the name. Without an alpha channel the 4 rows
    // of both columns count as opaque, whatever the bytes.
    RecordTextureAlpha(name, GL_RGB, GL_UNSIGNED_BYTE, 2, 4, pixels.data());
    alpha = FindTextureAlpha(name);
    EXPECT_EQ(alpha->opaqueFromFirstRow, (std::vector<unsigned>{4, 4}));
    EXPECT_EQ(alpha->clearFromLastRow, (std::vector<unsigned>{0, 0}));
    // The record is dropped along with the name, which GL may give to another texture.
    ForgetTextureAlpha(name);
    glDeleteTextures(1, &name);
}

} // namespace
