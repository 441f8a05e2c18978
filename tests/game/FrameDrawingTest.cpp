/*
 * Checks how a window whose shape differs from the virtual screen's is filled, first as the
 * numbers of the two letterbox functions, then as pixels of drawn frames. Both work from global
 * window and screen sizes, which the cases set before each call and the tests set back at the end.
 */
#include <gtest/gtest.h>

#include "support/StartupFixture.h"

namespace {

// Each result is the margin on one side, in virtual units. At 2000 x 1000 a 480 high view must be
// 960 wide, so the 800 wide screen gains 80 left and right. At 1024 x 768 a 960 wide view must be
// 720 high, so 640 gains 40 above and below.
TEST(FrameDrawingTest, WideWindowsWidenTheViewAndNarrowOnesHeightenIt)
{
    const Vector2 saved = DXRenderSystem::screen_size;
    const int savedWidth = s_width;
    const int savedHeight = s_height;
    const struct {
        int width, height;
        Vector2 screen;
        float g, v;
    } cases[] = {
        {1024, 768, {960, 640}, 0.0f, 40.0f},
        {2000, 1000, {800, 480}, 80.0f, 0.0f},
        {1280, 720, {1066.67f, 600}, 0.0f, 0.0f},
        // The screen's height rounded to a unit leaves no band.
        {1280, 721, {1066.67f, 600}, 0.0f, 0.0f},
        {2400, 1080, {1066.67f, 600}, 133.33f, 0.0f},
        {640, 960, {960, 640}, 0.0f, 400.0f},
    };
    for (const auto& c : cases) {
        s_width = c.width;
        s_height = c.height;
        DXRenderSystem::screen_size = c.screen;
        EXPECT_NEAR(LetterboxWidening(), c.g, 0.1f) << c.width << "x" << c.height;
        EXPECT_NEAR(LetterboxHeightening(), c.v, 0.1f) << c.width << "x" << c.height;
    }
    DXRenderSystem::screen_size = saved;
    s_width = savedWidth;
    s_height = savedHeight;
}

TEST_F(StartupTest, BeforeTheFirstUpdateTheFrameIsWhite)
{
    GLContext& gl = GLContext::Instance();
    gl.BeginFrame(64, 64);
    mRender();
    const std::array<int, 4> pixel = gl.ReadPixel(32, 32);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[2], 255);
}

// At 2400 x 1080 each strip takes 133.33 of the 1333.33 units across, a tenth of the width: column
// 1 falls inside it and column 12 beyond it.
TEST_F(StartupTest, AWideWindowGetsBlackSideStripsAndANarrowOneBandsAboveAndBelow)
{
    GLContext& gl = GLContext::Instance();
    const struct {
        int width, height;
        bool strips, bands;
    } cases[] = {{2400, 1080, true, false}, {1280, 720, false, false}, {1000, 1000, false, true}};
    for (const auto& c : cases) {
        s_width = c.width;
        s_height = c.height;
        Frame();
        // The projection spans the widened view over the whole GL window.
        const std::array<int, 4> edge = gl.ReadPixel(1, 32);
        const std::array<int, 4> inside = gl.ReadPixel(12, 32);
        EXPECT_EQ(edge[0], c.strips ? 0 : 255) << c.width;
        EXPECT_EQ(inside[0], 255) << c.width;
        // A square window shows the 16:9 screen between bands of 22 per cent.
        for (const int y : {2, 61})
            EXPECT_EQ(gl.ReadPixel(32, y)[0], c.bands ? 0 : 255) << c.width << "x" << c.height << " row " << y;
    }
    // The window size is global and outlives the test, so the last case's square must not stay
    // behind.
    s_width = 1280;
    s_height = 720;
}

} // namespace
