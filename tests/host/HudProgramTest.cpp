#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "CapturedFrame.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

int Luminance(const std::array<int, 3>& p)
{
    return (p[0] + p[1] + p[2]) / 3;
}

// The sample pack paints the interface green and the coins orange.
bool Green(const std::array<int, 3>& p)
{
    return p[1] > p[0] + 60 && p[1] > p[2] + 40;
}

bool Orange(const std::array<int, 3>& p)
{
    return p[0] > p[2] + 100 && p[1] > p[2] + 50;
}

// The darkest pixel of a window rectangle.
int Darkest(const Frame& frame, unsigned x0, unsigned y0, unsigned x1, unsigned y1)
{
    int darkest = 255;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x)
            darkest = std::min(darkest, Luminance(frame.At(x, y)));
    return darkest;
}

// The level comes in through the map's curtain and plays from about frame
// 180; the display has slid in by 240. A tap in the pause corner at 262
// (window pixels, y down) brings the pause window, settled by 300.
constexpr int kDisplayFrame = 260;
constexpr int kPauseFrame = 300;

TEST(HudProgramTest, TheDisplayShowsHeartsAndCoinsAndThePauseCornerBringsThePauseWindow)
{
    TempDir dir;
    std::ofstream(dir / "touches.txt") << "262 began 1270 10\n265 ended 1270 10\n";
    const ProgramRun run = RunProgram("--headless --dt 0.016666667 --level forest02.bin --frames 300 --touches " +
                                      Quote(dir / "touches.txt") + " --capture " + Quote(dir / "frames") +
                                      " --capture-every 20 --data " + Quote(dir / "data") + " --assets " +
                                      Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // 1.2 window pixels a unit: hearts at x 916.67, 957.67 and 998.67, y 570.
    const Frame display = ReadFrame(FramePath(dir, kDisplayFrame));
    for (unsigned x : {1100u, 1149u, 1198u})
        EXPECT_TRUE(Green(display.At(x, 50))) << x;
    EXPECT_TRUE(Orange(display.At(30, 48))) << "the coin";
    // The shadowed "x1000" beside the coin and the score further right.
    EXPECT_LT(Darkest(display, 52, 20, 160, 52), 120);
    EXPECT_LT(Darkest(display, 300, 20, 470, 52), 180);
    EXPECT_EQ(Luminance(display.At(640, 100)), 255);

    const Frame pause = ReadFrame(FramePath(dir, kPauseFrame));
    EXPECT_LT(Luminance(pause.At(640, 100)), 80) << "the level is dimmed";
    EXPECT_LT(Luminance(pause.At(1100, 50)), 80) << "and the display with it";
    for (unsigned x : {256u, 436u, 640u, 844u, 1024u})
        EXPECT_TRUE(Green(pause.At(x, 405))) << "a button at " << x;
}

}  // namespace
