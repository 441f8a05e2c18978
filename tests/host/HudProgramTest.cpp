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

// The sample pack paints hearts red, the pause window's buttons green and
// its shop button orange.
bool Red(const std::array<int, 3>& p)
{
    return p[0] > 150 && p[0] > p[1] + 80 && p[0] > p[2] + 60;
}

bool Green(const std::array<int, 3>& p)
{
    return p[1] > p[0] + 60 && p[1] > p[2] + 40;
}

bool Orange(const std::array<int, 3>& p)
{
    return p[0] > p[2] + 100 && p[1] > p[2] + 50;
}

// The brightest pixel of a window rectangle.
int Brightest(const Frame& frame, unsigned x0, unsigned y0, unsigned x1, unsigned y1)
{
    int brightest = 0;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x)
            brightest = std::max(brightest, Luminance(frame.At(x, y)));
    return brightest;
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
        EXPECT_TRUE(Red(display.At(x, 36))) << "a heart at " << x;
    // The coin, the white "x1000" beside it and the score further right
    // stand out of the display's dark bar.
    EXPECT_GT(Luminance(display.At(30, 36)), 150) << "the coin";
    EXPECT_GT(Brightest(display, 60, 20, 140, 52), 230) << "the coin count";
    EXPECT_GT(Brightest(display, 270, 20, 390, 52), 230) << "the score";

    const Frame pause = ReadFrame(FramePath(dir, kPauseFrame));
    EXPECT_LT(Luminance(pause.At(640, 100)), Luminance(display.At(640, 100)) / 2) << "the level is dimmed";
    EXPECT_LT(Luminance(pause.At(1100, 36)), Luminance(display.At(1100, 36))) << "and the display with it";
    for (unsigned x : {256u, 640u, 844u, 1024u})
        EXPECT_TRUE(Green(pause.At(x, 405))) << "a button at " << x;
    EXPECT_TRUE(Orange(pause.At(436, 405))) << "the shop button";
}

}  // namespace
