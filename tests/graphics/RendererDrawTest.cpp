/*
 * Each test binds a small texture, draws through render() and compares pixels read back from the
 * window with colours worked out by hand. Window coordinates start at the bottom left and S serves
 * as both width and height. Where a test draws several pictures, BeginFrame clears the window
 * between those that must not mix. The fixture records the textures it makes and destroys them at
 * the end, so a test that destroys one itself must also take it off that list.
 */
#include <GLES/gl.h>

#include <array>
#include <vector>

#include "GraphicsFixture.h"
#include "PictureBytes.h"

namespace {

const float S = static_cast<float>(GLContext::kWidth);

// Draws through the game's renderer onto the test window and reads the
// result back.
class RendererDrawTest : public GraphicsTest {
protected:
    void TearDown() override
    {
        // The textures go before the base class tears down, while render() can still be called.
        for (TextureObject& texture : textures)
            render().DestroyTexture(texture);
        GraphicsTest::TearDown();
    }

    // A texture of RGBA pixels, bottom row first.
    TextureObject Texture(unsigned width, unsigned height, std::vector<unsigned char> rgba)
    {
        TextureObject texture;
        render().GenerateTexture(rgba.data(), width, height, width, height, 32, texture, "t.tga", true);
        textures.push_back(texture);
        return texture;
    }

    TextureObject White() { return Texture(1, 1, {255, 255, 255, 255}); }

    // The whole window, with the texture's whole extent.
    void FullQuad(float r = 1, float g = 1, float b = 1, float a = 1)
    {
        // Each corner is x, y, u, v, counter-clockwise from the bottom left; the tint comes last.
        render().DrawQuad(0, 0, 0, 0, S, 0, 1, 0, S, S, 1, 1, 0, S, 0, 1, r, g, b, a);
    }

    void ExpectPixel(int x, int y, std::array<int, 4> rgb, int tolerance = 2)
    {
        const std::array<int, 4> p = gl->ReadPixel(x, y);
        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y << " is " << p[0] << " "
                                        << p[1] << " " << p[2]);
        // Only red, green and blue are compared. Callers may leave out the fourth value, which is
        // then zero and ignored.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(p[c], rgb[c], tolerance);
    }

    std::vector<TextureObject> textures;
};

TEST_F(RendererDrawTest, ATexturedQuadShowsThePicturesColours)
{
    render().Bind(Texture(4, 4, Quadrants(4, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                                              {255, 255, 255, 255}})));
    const Vector2 points[] = {{0, 0}, {S, 0}, {S, S}, {0, S}};
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    render().DrawQuad(points, uvs);
    // The sample points lie in the middle of each quarter, away from the seams where filtering
    // could mix two colours.
    ExpectPixel(16, 16, {255, 0, 0});
    ExpectPixel(48, 16, {0, 255, 0});
    ExpectPixel(16, 48, {0, 0, 255});
    ExpectPixel(48, 48, {255, 255, 255});
}

TEST_F(RendererDrawTest, TheQuadColourTintsTheTexture)
{
    render().Bind(White());
    FullQuad(1.0f, 0.0f, 0.5f, 1.0f);
    ExpectPixel(32, 32, {255, 0, 128});
}

TEST_F(RendererDrawTest, BlendModesCombineWithTheBackgroundAsTheyShould)
{
    struct BlendCase {
        unsigned mode;
        std::array<int, 4> expected;
    };
    // A texel (0.8, 0.4, 0, 0.5) over a (0.2, 0.2, 0.2) background.
    const BlendCase cases[] = {
        {0, {128, 77, 26}},   // s * a + d * (1 - a)
        {2, {128, 77, 26}},
        {1, {153, 102, 51}},  // additive: s * a + d
        {3, {230, 128, 26}},  // premultiplied: s + d * (1 - a)
    };
    const TextureObject texture = Texture(1, 1, {204, 102, 0, 128});
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh background for each case, or the results would pile up on one another.
        gl->BeginFrame(S, S, 0.2f, 0.2f, 0.2f);
        render().SetBlendFunc(c.mode);
        render().Bind(texture);
        FullQuad();
        ExpectPixel(32, 32, c.expected, 3);
    }
    // The loop ends with mode 3 set, so mode 0 is put back.
    render().SetBlendFunc(0);
    render().RenderCommands();
}

TEST_F(RendererDrawTest, TheStripFormDrawsAStripWhereAFanWouldLeaveAGap)
{
    render().Bind(White());
    // The corners run bottom left, bottom right, top left, top right. As a strip they fill the
    // square. As a fan the triangles are 0-1-2 and 0-2-3, which both miss the wedge at the right
    // edge where (58, 32) lies.
    float xyz[] = {0, 0, 0, S, 0, 0, 0, S, 0, S, S, 0};
    float uv[] = {0, 0, 1, 0, 0, 1, 1, 1};
    render().DrawTrianglesFanFats2(xyz, uv, 4, 1, 1, 1, 1);
    ExpectPixel(58, 32, {255, 255, 255});

    gl->BeginFrame(S, S);
    render().Bind(White());
    render().DrawTrianglesFan2Fats2(xyz, uv, 4);
    ExpectPixel(58, 32, {0, 0, 0});
    ExpectPixel(5, 32, {255, 255, 255});
}

TEST_F(RendererDrawTest, TrianglesCoverHalfTheWindow)
{
    render().Bind(White());
    // The slanted edge is the line x + y = S. The point (10, 10) lies below it and (54, 54) above,
    // and the second triangle covers the opposite half.
    render().DrawTriangle(0, 0, 0, 0, S, 0, 1, 0, 0, S, 0, 1, 0, 1, 0, 1);
    ExpectPixel(10, 10, {0, 255, 0});
    ExpectPixel(54, 54, {0, 0, 0});

    gl->BeginFrame(S, S);
    render().Bind(White());
    const Vector2 points[] = {{S, 0}, {S, S}, {0, S}};
    const Vector2 uvs[] = {{1, 0}, {1, 1}, {0, 1}};
    render().DrawTriangle(points, uvs);
    ExpectPixel(10, 10, {0, 0, 0});
    ExpectPixel(54, 54, {255, 255, 255});
}

TEST_F(RendererDrawTest, EachCornerOfTheAdvancedQuadKeepsItsColour)
{
    render().Bind(White());
    // Each corner is x, y, u, v and then its own r, g, b, a.
    render().DrawQuadAdv(0, 0, 0, 0, 1, 0, 0, 1, S, 0, 1, 0, 0, 1, 0, 1, S, S, 1, 1, 0, 0, 1, 1, 0,
                         S, 0, 1, 1, 1, 1, 1);
    // A pixel's centre is half a pixel in from the corner, so a little of the other corners'
    // colours blends in; hence the wider tolerance.
    ExpectPixel(0, 0, {255, 0, 0}, 12);
    ExpectPixel(63, 0, {0, 255, 0}, 12);
    ExpectPixel(63, 63, {0, 0, 255}, 12);
    ExpectPixel(0, 63, {255, 255, 255}, 12);
    // The colour array is off again for the next draw.
    FullQuad(0, 0, 1, 1);
    ExpectPixel(0, 0, {0, 0, 255});
}

TEST_F(RendererDrawTest, TheCornersDepthOfA3DQuadReachesGL)
{
    // The frame's projection keeps depths between -1 and 1.
    render().Bind(White());
    render().DrawQuad3D(0, 0, 0.5f, 0, 0, S, 0, 0.5f, 1, 0, S, S, 0.5f, 1, 1, 0, S, 0.5f, 0, 1, 1, 1,
                        1, 1);
    ExpectPixel(32, 32, {255, 255, 255});

    // The same quad at depth 5 lies outside the projection's range and is clipped away, which
    // shows that z is not dropped on the way.
    gl->BeginFrame(S, S);
    render().Bind(White());
    render().DrawQuad3D(0, 0, 5, 0, 0, S, 0, 5, 1, 0, S, S, 5, 1, 1, 0, S, 5, 0, 1, 1, 1, 1, 1);
    ExpectPixel(32, 32, {0, 0, 0});
}

TEST_F(RendererDrawTest, TheClipPlaneKeepsWhatLiesBelowIt)
{
    render().Bind(White());
    // The plane is at half height: row 10 is drawn and row 54 is cut off.
    render().EnableClipPlane(S / 2);
    FullQuad();
    ExpectPixel(32, 10, {255, 255, 255});
    ExpectPixel(32, 54, {0, 0, 0});

    render().DisableClipPlane();
    FullQuad();
    ExpectPixel(32, 54, {255, 255, 255});
}

TEST_F(RendererDrawTest, DrawsLookTheSameWhetherOrNotTheyNeedBlending)
{
    // Over a (0.2, 0.2, 0.2) background: whatever the renderer leaves out
    // for a draw of full alpha, each result is the blended one.
    struct Case {
        const char* name;
        std::vector<unsigned char> texel;
        std::array<float, 4> colour;
        std::array<int, 4> expected;
    };
    // Half alpha gives the same result from the tint as from the texel: red is 0.8 * 0.5 + 0.2 *
    // 0.5, or 128. At alpha 0 only the background's 51 is left.
    const Case cases[] = {
        {"opaque texel, white", {204, 102, 0, 255}, {1, 1, 1, 1}, {204, 102, 0}},
        {"opaque texel, tinted", {204, 102, 0, 255}, {0.5f, 1, 1, 1}, {102, 102, 0}},
        {"opaque texel, half alpha", {204, 102, 0, 255}, {1, 1, 1, 0.5f}, {128, 77, 26}},
        {"half alpha texel, white", {204, 102, 0, 128}, {1, 1, 1, 1}, {128, 77, 26}},
        {"opaque texel, transparent", {204, 102, 0, 255}, {1, 1, 1, 0}, {51, 51, 51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl->BeginFrame(S, S, 0.2f, 0.2f, 0.2f);
        render().SetBlendFunc(0);
        render().Bind(Texture(1, 1, c.texel));
        FullQuad(c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
        ExpectPixel(32, 32, c.expected, 3);
        // Blending must read as enabled after the opaque draws too, not just after the translucent
        // ones.
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
    }
}

TEST_F(RendererDrawTest, ATintFollowingAWhiteDrawStillTints)
{
    render().Bind(White());
    FullQuad();
    ExpectPixel(32, 32, {255, 255, 255});
    // A tint left over from the white draw would show as white here.
    FullQuad(0, 1, 0, 1);
    ExpectPixel(32, 32, {0, 255, 0});
    // Vertex colours tint too, after either.
    FullQuad();
    render().DrawQuadAdv(0, 0, 0, 0, 0, 0, 1, 1, S, 0, 1, 0, 0, 0, 1, 1, S, S, 1, 1, 0, 0, 1, 1, 0, S,
                         0, 1, 0, 0, 1, 1);
    ExpectPixel(32, 32, {0, 0, 255});
}

TEST_F(RendererDrawTest, AReplacedTextureIsJudgedByItsNewPixels)
{
    // GL may give a deleted texture's name to the next one: a translucent
    // picture made after an opaque one went still blends.
    TextureObject first = Texture(1, 1, {255, 0, 0, 255});
    render().DestroyTexture(first);
    // The list still holds the destroyed texture; without this TearDown would destroy it a second
    // time.
    textures.clear();
    const TextureObject second = Texture(1, 1, {255, 0, 0, 128});
    gl->BeginFrame(S, S, 0.0f, 0.0f, 1.0f);
    render().SetBlendFunc(0);
    render().Bind(second);
    FullQuad();
    // Red at alpha 128 over blue leaves 127 of the blue. Treated as opaque, like the first
    // texture, it would come out pure red.
    ExpectPixel(32, 32, {128, 0, 127}, 3);
}

} // namespace
