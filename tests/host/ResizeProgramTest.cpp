// The desktop resizes the program's window: the picture stays the virtual
// screen made at start, scaled whole into the new window between black
// bands, and taps land where the picture shows its buttons.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "CapturedFrame.h"
#include "ProgramFiles.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// The 1280 x 720 window's title Play button and the world map's first
// level button, as shares of the window.
constexpr float kPlay[2] = {640.0f / 1280.0f, 420.0f / 720.0f};
constexpr float kFirstLevel[2] = {169.0f / 1280.0f, 310.0f / 720.0f};

struct Resize {
    int width;
    int height;
    // The letterbox of the 1066.7 x 600 picture in the new window, in pixels.
    int left, top, right, bottom;
};

// A tap held for three frames at a share of the picture in the box.
std::string Tap(int frame, const float at[2], const Resize& r)
{
    const int x = static_cast<int>(r.left + at[0] * static_cast<float>(r.right - r.left));
    const int y = static_cast<int>(r.top + at[1] * static_cast<float>(r.bottom - r.top));
    const std::string point = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(frame) + " began" + point + std::to_string(frame + 3) + " ended" + point;
}

bool Black(const std::array<int, 3>& p)
{
    return p[0] < 8 && p[1] < 8 && p[2] < 8;
}

TEST(ResizeProgramTest, AResizedWindowShowsTheWholePictureLetterboxedAndTapsLandOnIt)
{
    const Resize cases[] = {
        // Narrower than 16:9: bands above and below, 93.75 pixels each.
        {1000, 750, 0, 94, 1000, 656},
        // Wider: strips beside, 200 pixels each.
        {1600, 600, 200, 0, 1400, 600},
    };
    for (const Resize& r : cases) {
        SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height));
        TempDir dir;
        std::ofstream(dir / "touches.txt") << "30 resize " << r.width << " " << r.height << "\n"
                                           << Tap(120, kPlay, r) << Tap(300, kFirstLevel, r);
        const ProgramRun run = RunProgram(
            "--headless --dt 0.016666667 --size 1280x720 --frames 440 --touches " + Quote(dir / "touches.txt") +
            " --capture " + Quote(dir / "frames") + " --capture-every 100 --data " + Quote(dir / "data") +
            " --log " + Quote(dir / "log.txt") + " --assets " + Quote(TOBB_SAMPLE_ASSETS));
        ASSERT_EQ(run.status, 0) << run.stderrText;
        EXPECT_NE(ReadAll(dir / "log.txt").find("Load Level: forest01.bin"), std::string::npos)
            << "the taps missed Play or the first level";
        const Frame title = ReadFrame(FramePath(dir, 100));
        ASSERT_EQ(title.width, static_cast<unsigned>(r.width));
        ASSERT_EQ(title.height, static_cast<unsigned>(r.height));
        // Black outside the box, the title's drawing inside it, reaching
        // each of its edges.
        int drawnRows = 0, drawnColumns = 0;
        for (unsigned y = 0; y < title.height; y += 2) {
            const int at = static_cast<int>(y);
            if (std::abs(at - r.top) <= 2 || std::abs(at - r.bottom) <= 2)
                continue; // the box's edge, blended between a band and the picture
            const bool inside = at > r.top && at < r.bottom;
            const std::array<int, 3> p = title.At(static_cast<unsigned>(r.left + r.right) / 2, y);
            if (!inside) {
                EXPECT_TRUE(Black(p)) << "row " << y << " outside the box is drawn";
            }
            drawnRows += inside && !Black(p);
        }
        for (unsigned x = 0; x < title.width; x += 2) {
            const int at = static_cast<int>(x);
            if (std::abs(at - r.left) <= 2 || std::abs(at - r.right) <= 2)
                continue;
            const bool inside = at > r.left && at < r.right;
            const std::array<int, 3> p = title.At(x, static_cast<unsigned>(r.top + r.bottom) / 2);
            if (!inside) {
                EXPECT_TRUE(Black(p)) << "column " << x << " outside the box is drawn";
            }
            drawnColumns += inside && !Black(p);
        }
        EXPECT_GT(drawnRows, (r.bottom - r.top) / 2 * 3 / 4);
        EXPECT_GT(drawnColumns, (r.right - r.left) / 2 * 3 / 4);
    }
}

} // namespace
