/*
 * Checks how DXRenderSystem turns a real window size into a virtual screen, and how the display
 * size then places the pads. Init and SetWorkScreen write the results to static members shared by
 * all renderers, so a test must read them before the next call replaces them. The work size is
 * read through the instance instead.
 */
#include <gtest/gtest.h>

#include "graphics/DXRenderSystem.h"

namespace {

using R = DXRenderSystem;

// w and h are real pixels, width and height the virtual size. In the table ksr is height / 640,
// such as 600 / 640 = 0.9375, except in the 4:3 row, which divides by 700.
struct ScreenCase {
    int w;
    int h;
    float width;
    float height;
    float ksr;
};

// Real sizes in pixels and the virtual screens they give.
const ScreenCase kScreens[] = {
    {2400, 1080, 1111.533f, 570.0f, 0.890625f},
    {2340, 1080, 1111.533f, 570.0f, 0.890625f},
    {2960, 1440, 1111.533f, 570.0f, 0.890625f},
    {2160, 1080, 1111.533f, 570.0f, 0.890625f},  // 2:1 is past the widest aspect
    {1920, 1080, 1066.667f, 600.0f, 0.9375f},
    {1280, 720, 1066.667f, 600.0f, 0.9375f},
    {1800, 1000, 1080.0f, 600.0f, 0.9375f},      // exactly 1.8 takes the 1.5 divisor
    {1920, 1200, 960.0f, 600.0f, 0.9375f},       // 16:10, H/W 0.625
    {1000, 600, 1000.0f, 600.0f, 0.9375f},       // 5:3
    {1500, 1000, 1080.0f, 720.0f, 1.125f},       // exactly 1.5 takes the 1.25 divisor
    {1024, 768, 960.0f, 720.0f, 720.0f / 700.0f}, // 4:3, H/W 0.75 takes H/700
};

TEST(VirtualScreenTest, InitDerivesTheVirtualScreenPadsAndScales)
{
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        DXRenderSystem render;
        render.Init(c.w, c.h);
        const float W = R::screen_size.x;
        const float H = R::screen_size.y;
        // The table gives widths to three decimals, hence the tolerance; 600 * 1920 / 1080 is
        // 1066.667 only when rounded.
        EXPECT_NEAR(W, c.width, 1e-3f);
        EXPECT_FLOAT_EQ(H, c.height);
        EXPECT_FLOAT_EQ(R::ksr, c.ksr);
        EXPECT_FLOAT_EQ(R::ks, 0.78125f);
        EXPECT_EQ(R::real_size, Vector2(c.w, c.h));
        EXPECT_EQ(R::screen_max, Vector2(W, H));
        EXPECT_EQ(R::screen_min, Vector2(0.0f, 0.0f));
        EXPECT_EQ(R::screen_center, Vector2(W * 0.5f, H * 0.5f));
        EXPECT_EQ(R::screen_box_size, Vector2(W * 0.5f, H * 0.5f));
        EXPECT_EQ(R::pl, Vector2(80.0f, 60.0f));
        EXPECT_EQ(R::psl, Vector2(80.0f, 60.0f));
        EXPECT_EQ(R::pr, Vector2(293.0f, 60.0f));
        EXPECT_EQ(R::psr, Vector2(293.0f, 60.0f));
        // pu and pp are measured from the far edges and move with the virtual size, while the pads
        // above have fixed coordinates.
        EXPECT_EQ(R::pu, Vector2(W - 110.0f, 60.0f));
        EXPECT_EQ(R::pp, Vector2(W - 20.0f, H - 30.0f));
        // The work screen now holds the virtual size.
        EXPECT_FLOAT_EQ(render.GetWorkWidth(), W);
        EXPECT_FLOAT_EQ(render.GetWorkHeight(), H);
    }
}

TEST(VirtualScreenTest, SetWorkScreenDerivesTheScreenAgain)
{
    DXRenderSystem render;
    render.Init(1280, 720);
    // The arguments are a real size. The work width read afterwards is the derived 960, not the
    // 1024 passed in.
    render.SetWorkScreen(1024.0f, 768.0f);
    EXPECT_EQ(R::real_size, Vector2(1024.0f, 768.0f));
    EXPECT_FLOAT_EQ(R::screen_size.x, 960.0f);
    EXPECT_FLOAT_EQ(R::screen_size.y, 720.0f);
    EXPECT_FLOAT_EQ(render.GetWorkWidth(), 960.0f);
}

TEST(VirtualScreenTest, DisplaySizeAboveSixMovesThePadsCloser)
{
    // psl has no field because it is expected to equal pl in each case; psr needs one, as it parts
    // from pr on large displays (198 against 238).
    struct PadCase {
        float size;
        Vector2 pl, pr, psr;
        float puFromRight;
    };
    const PadCase cases[] = {
        {7.0f, {60, 60}, {238, 60}, {198, 60}, 90.0f},
        {6.5f, {60, 60}, {238, 60}, {198, 60}, 90.0f},
        {6.0f, {80, 60}, {293, 60}, {293, 60}, 110.0f},  // strictly greater than 6
        {4.0f, {80, 60}, {293, 60}, {293, 60}, 110.0f},
    };
    DXRenderSystem render;
    render.Init(2400, 1080);
    const float W = R::screen_size.x;
    const float H = R::screen_size.y;
    // The large sizes come first, so the later cases also show that a smaller display puts the
    // pads back.
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.size);
        DXRenderSystem::SetDisplaySize(c.size);
        EXPECT_EQ(R::pl, c.pl);
        EXPECT_EQ(R::psl, c.pl);
        EXPECT_EQ(R::pr, c.pr);
        EXPECT_EQ(R::psr, c.psr);
        EXPECT_EQ(R::pu, Vector2(W - c.puFromRight, 60.0f));
        EXPECT_EQ(R::pp, Vector2(W - 20.0f, H - 30.0f));
    }
    // Changing the display size moves pads only; the virtual screen stays as Init derived it.
    EXPECT_EQ(R::screen_size, Vector2(W, H));
}

TEST(VirtualScreenTest, TheRendererStartsWithItsDefaults)
{
    // Init is not called, so these values come from construction alone. The static members are
    // left out, since they may still hold an earlier test's results.
    DXRenderSystem render;
    EXPECT_FLOAT_EQ(render.GetWorkWidth(), 800.0f);
    EXPECT_FLOAT_EQ(render.GetWorkHeight(), 600.0f);
    EXPECT_EQ(render.GetMaxAspectRatio(), 1024u);
    EXPECT_EQ(render.Find16BitMode(), 0);
}

} // namespace
