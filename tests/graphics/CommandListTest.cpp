/*
 * Queues state requests on a renderer's command list and reads the outcome either from the list's
 * three vectors or back from GL. A request adds an opcode to one vector and its arguments to the
 * float or the int vector, and GL hears of it when the list is run. RenderCommands runs it
 * outright; the matrix calls and the array draws run it on their way and leave it empty. A test
 * that looks at GL therefore needs one of these calls between the request and the query.
 */
#include <GLES/gl.h>

#include <array>
#include <vector>

#include "GraphicsFixture.h"

namespace {

using R = DXRenderSystem;

// A renderer whose command list can be read and written by the tests.
class ListedRenderer : public DXRenderSystem {
public:
    const std::vector<unsigned>& Commands() const { return commands; }
    const std::vector<float>& Floats() const { return floats; }
    const std::vector<unsigned>& Ints() const { return ints; }
    bool IsEmpty() const { return commands.empty() && floats.empty() && ints.empty(); }

    // Puts a raw opcode on the list, past the request methods, so that unknown opcodes and modes
    // can be tried. No argument count is stored with it, so the caller must give just what the
    // opcode reads: four floats for kColor, one int for kBlend or kDepth.
    void Append(unsigned opcode, std::vector<float> f = {}, std::vector<unsigned> i = {})
    {
        commands.push_back(opcode);
        floats.insert(floats.end(), f.begin(), f.end());
        ints.insert(ints.end(), i.begin(), i.end());
    }
};

std::array<float, 4> CurrentColour()
{
    std::array<float, 4> c{};
    glGetFloatv(GL_CURRENT_COLOR, c.data());
    return c;
}

void ExpectColour(float r, float g, float b, float a)
{
    const std::array<float, 4> c = CurrentColour();
    EXPECT_NEAR(c[0], r, 1e-5f);
    EXPECT_NEAR(c[1], g, 1e-5f);
    EXPECT_NEAR(c[2], b, 1e-5f);
    EXPECT_NEAR(c[3], a, 1e-5f);
}

std::array<float, 16> ModelView()
{
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

// The zero start means that a query GL rejects reads as 0, since a failed glGet leaves its output
// untouched.
GLint Integer(GLenum what)
{
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

// Reads from whichever texture is bound at the moment, so a queued Bind has to be run first.
GLint TextureParameter(GLenum what)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
    return value;
}

class CommandListTest : public GraphicsTest {
protected:
    ListedRenderer list;
};

TEST_F(CommandListTest, StateRequestsOnlyRecordTheirArgumentsInOrder)
{
    // White goes straight to GL, so the last colour check can tell that the queued colour has not
    // got there.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    list.Color4f(0.1f, 0.2f, 0.3f, 0.4f);
    list.SetBlendFunc(3);
    list.Bind(TextureObject{7});
    list.SetRepeat(false, true);
    list.EnableClipPlane(12.0f);
    list.DisableClipPlane();
    EXPECT_EQ(list.Commands(), (std::vector<unsigned>{R::kColor, R::kBlend, R::kBind, R::kWrap,
                                                       R::kClipPlaneOn, R::kClipPlaneOff}));
    EXPECT_EQ(list.Floats(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 12.0f}));
    // The blend mode gives 3, the bind the texture name 7 and the wrap request 0 and 1 for its two
    // flags. Turning the clip plane off adds no argument.
    EXPECT_EQ(list.Ints(), (std::vector<unsigned>{3, 7, 0, 1}));
    ExpectColour(1.0f, 1.0f, 1.0f, 1.0f);

    // The spare lists take the requests away and give them back.
    list.SwapCommandTemp(false);
    EXPECT_TRUE(list.IsEmpty());
    list.SwapCommandTemp(false);
    EXPECT_EQ(list.Commands().size(), 6u);
    list.SwapCommandTemp(true);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(CommandListTest, MatrixRequestsExecuteThePendingStateAndEmptyTheList)
{
    list.Color4f(0.25f, 0.5f, 0.75f, 1.0f);
    list.Translate(3.0f, 4.0f);
    EXPECT_TRUE(list.IsEmpty());
    ExpectColour(0.25f, 0.5f, 0.75f, 1.0f);
    std::array<float, 16> m = ModelView();
    // GL stores matrices by column, so elements 12 and 13 are the shift in x and y, and 0, 5 and
    // 10 the scale.
    EXPECT_FLOAT_EQ(m[12], 3.0f);
    EXPECT_FLOAT_EQ(m[13], 4.0f);

    list.PushMatrix();
    list.Scale(2.0f, 5.0f);
    m = ModelView();
    EXPECT_FLOAT_EQ(m[0], 2.0f);
    EXPECT_FLOAT_EQ(m[5], 5.0f);
    EXPECT_FLOAT_EQ(m[10], 1.0f);
    list.PopMatrix();
    m = ModelView();
    // The pop brings back the matrix saved after the shift, so the scale is gone and the 3 is
    // still there.
    EXPECT_FLOAT_EQ(m[0], 1.0f);
    EXPECT_FLOAT_EQ(m[12], 3.0f);

    list.LoadIdentity();
    m = ModelView();
    EXPECT_FLOAT_EQ(m[12], 0.0f);
    EXPECT_FLOAT_EQ(m[13], 0.0f);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(CommandListTest, ArrayDrawsWriteTheVertexDepthIntoTheCallersArray)
{
    // The depths start at 5, so the zeros found afterwards at indices 2, 5 and 8 were written by
    // the draw. The array has to be writable, and the caller's depths are lost.
    float xyz[] = {0, 0, 5, 10, 0, 5, 0, 10, 5};
    float uv[] = {0, 0, 1, 0, 0, 1};
    list.DrawTrianglesListFats2(xyz, uv, 3);
    EXPECT_TRUE(list.IsEmpty());
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(xyz[3 * v + 2], 0.0f);
    ExpectColour(1.0f, 1.0f, 1.0f, 1.0f);
}

TEST_F(CommandListTest, ColourRequestsReachDrawsThatSetNoColour)
{
    using Draw = void (DXRenderSystem::*)(float*, float*, int);
    const Draw currentColour[] = {&R::DrawTrianglesListFats2NC, &R::DrawTrianglesFanFats3,
                                  &R::DrawTrianglesFan2Fats2NC};
    for (Draw draw : currentColour) {
        // Made afresh for each form, because a draw may write into the arrays it is given.
        float xyz[] = {0, 0, 0, 10, 0, 0, 0, 10, 0};
        float uv[] = {0, 0, 1, 0, 0, 1};
        list.Color4f(0.5f, 0.25f, 0.125f, 0.75f);
        (list.*draw)(xyz, uv, 3);
        ExpectColour(0.5f, 0.25f, 0.125f, 0.75f);
    }
    // The white forms set their own colour over a pending one.
    float xyz[] = {0, 0, 0, 10, 0, 0, 0, 10, 0};
    float uv[] = {0, 0, 1, 0, 0, 1};
    list.Color4f(0.5f, 0.25f, 0.125f, 0.75f);
    list.DrawTrianglesFan2Fats2(xyz, uv, 3);
    ExpectColour(1.0f, 1.0f, 1.0f, 1.0f);
}

TEST_F(CommandListTest, TheStripFormTakesItsColourAlphaFirst)
{
    float xyz[] = {0, 0, 0, 10, 0, 0, 0, 10, 0, 10, 10, 0};
    float uv[] = {0, 0, 1, 0, 0, 1, 1, 1};
    list.DrawTrianglesFanFats2(xyz, uv, 4, 0.6f, 0.1f, 0.2f, 0.3f);
    ExpectColour(0.1f, 0.2f, 0.3f, 0.6f);
}

TEST_F(CommandListTest, AnOpcodeAbove15IsSkippedWithoutShiftingTheArguments)
{
    list.Append(99);
    list.Append(R::kColor, {0.2f, 0.4f, 0.6f, 0.8f});
    list.Append(250);
    // Neither 99 nor 250 takes an argument, so the colour still finds its floats at index 0 and
    // the blend its int at index 0.
    list.Append(R::kBlend, {}, {R::kBlendAdditive});
    list.RenderCommands();
    EXPECT_TRUE(list.IsEmpty());
    ExpectColour(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(Integer(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(Integer(GL_BLEND_DST), GL_ONE);
}

TEST_F(CommandListTest, BlendModesSetTheirFactors)
{
    struct BlendCase {
        unsigned mode;
        GLint src;
        GLint dst;
    };
    const BlendCase cases[] = {
        {0, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {1, GL_SRC_ALPHA, GL_ONE},
        {2, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {3, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
        {7, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    };
    // State carries over from case to case, and the order makes use of it: mode 7 follows mode 3,
    // which left GL_ONE as the source factor, so finding GL_SRC_ALPHA shows that mode 7 sets
    // factors and is not just passed over.
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.mode);
        list.SetBlendFunc(c.mode);
        list.RenderCommands();
        EXPECT_EQ(Integer(GL_BLEND_SRC), c.src);
        EXPECT_EQ(Integer(GL_BLEND_DST), c.dst);
    }
}

TEST_F(CommandListTest, DepthModesSetTheDepthState)
{
    struct DepthCase {
        unsigned mode;
        bool test;
        GLint func;
        bool write;
    };
    const DepthCase cases[] = {
        {0, true, GL_ALWAYS, true},
        {1, true, GL_LEQUAL, true},
        {2, true, GL_ALWAYS, true},
        {3, false, GL_ALWAYS, false},
    };
    // Mode 3 runs after mode 2, so its GL_ALWAYS may be no more than what mode 2 left behind; the
    // test and write flags are what it has to change.
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.mode);
        list.Append(R::kDepth, {}, {c.mode});
        list.RenderCommands();
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, c.test);
        EXPECT_EQ(Integer(GL_DEPTH_FUNC), c.func);
        EXPECT_EQ(Integer(GL_DEPTH_WRITEMASK) == GL_TRUE, c.write);
    }
    GLfloat alphaRef = 0.0f;
    list.Append(R::kDepth, {}, {0});
    list.RenderCommands();
    glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
    EXPECT_NEAR(alphaRef, 0.4f, 1e-3f);
    EXPECT_EQ(Integer(GL_ALPHA_TEST_FUNC), GL_GREATER);

    // An unknown mode changes nothing but still takes its argument.
    list.Append(R::kDepth, {}, {9});
    // The int list now holds 9 and then this blend mode. Were the 9 left unread, the blend would
    // take it for its own mode. The depth test is still on from the mode 0 request before.
    list.Append(R::kBlend, {}, {R::kBlendPremultiplied});
    list.RenderCommands();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(Integer(GL_BLEND_SRC), GL_ONE);
    glDisable(GL_DEPTH_TEST);
}

TEST_F(CommandListTest, BindFiltersLinearlyAndALaterWrapRequestAppliesToThatTexture)
{
    unsigned char white[4] = {255, 255, 255, 255};
    TextureObject texture;
    list.GenerateTexture(white, 1, 1, 1, 1, 32, texture, "white.tga", true);
    // Nearest filtering is set by hand so that the linear filter found later must have come from
    // Bind. The texture is then unbound, so the wrap request reaches it only if the queued Bind
    // runs first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    list.Bind(texture);
    list.SetRepeat(false, true);
    // Called to run the list; the queries below would otherwise see texture 0.
    list.LoadIdentity();
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(texture.texture));
    EXPECT_EQ(TextureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(TextureParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TextureParameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(TextureParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
    list.DestroyTexture(texture);
}

TEST_F(CommandListTest, DestroyTextureDeletesANamedTextureAndLeavesTheName)
{
    unsigned char white[4] = {255, 255, 255, 255};
    TextureObject texture;
    list.GenerateTexture(white, 1, 1, 1, 1, 32, texture, "white.tga", true);
    const unsigned name = texture.texture;
    ASSERT_NE(name, 0u);
    EXPECT_TRUE(glIsTexture(name));
    list.DestroyTexture(texture);
    EXPECT_FALSE(glIsTexture(name));
    // The object keeps a name that GL has dropped and may hand out again, so it must not be bound
    // after this.
    EXPECT_EQ(texture.texture, name);

    list.DestroyTexture(TextureObject{});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
