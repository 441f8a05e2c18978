#include <gtest/gtest.h>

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

// The title's Options button (window pixels, y down); the window has flown
// in half a second after the tap.
const char* const kOptions = "640 624";
constexpr int kTapFrame = 120;
constexpr int kShownFrame = 180;

// Rows of the language button's label in the title's layout (about its
// centre, 205 units up: row 474), and the columns the panel spans on a
// 1280 x 720 window.
constexpr unsigned kLabelTop = 459;
constexpr unsigned kLabelBottom = 489;
constexpr unsigned kLabelLeft = 470;
constexpr unsigned kLabelRight = 810;

// The white of printed text.
int WhitePixels(const Frame& frame, unsigned top, unsigned bottom)
{
    int n = 0;
    for (unsigned y = top; y < bottom; ++y)
        for (unsigned x = kLabelLeft; x < kLabelRight; ++x) {
            const auto p = frame.At(x, y);
            n += p[0] > 235 && p[1] > 235 && p[2] > 235;
        }
    return n;
}

class OptionsProgramTest : public ::testing::TestWithParam<int> {};

// Every language starts the game in its own texts: over the title, the
// options window shows the language's name on its button, the switches'
// texts and its title, drawn with the fonts the language needs.
TEST_P(OptionsProgramTest, TheOptionsWindowComesUpInTheStartingLanguage)
{
    TempDir dir;
    std::ofstream(dir / "touches.txt") << kTapFrame << " began " << kOptions << "\n"
                                       << kTapFrame + 3 << " ended " << kOptions << "\n";
    const ProgramRun run =
        RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(kShownFrame) + " --lang " +
                   std::to_string(GetParam()) + " --touches " + Quote(dir / "touches.txt") + " --capture " +
                   Quote(dir / "frames") + " --capture-every 60 --data " + Quote(dir / "data") + " --log " +
                   Quote(dir / "log.txt") + " --assets " + Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Frame title = ReadFrame(FramePath(dir, kTapFrame));
    const Frame options = ReadFrame(FramePath(dir, kShownFrame));
    // The panel darkens the middle of the screen.
    const auto before = title.At(640, 400);
    const auto after = options.At(640, 400);
    EXPECT_LT(after[0] + after[1] + after[2], (before[0] + before[1] + before[2]) / 2);
    // The language's name, the sound switch and the title are printed.
    EXPECT_GT(WhitePixels(options, kLabelTop, kLabelBottom), 150);
    EXPECT_GT(WhitePixels(options, 345, 375), 150);
    EXPECT_GT(WhitePixels(options, 45, 95), 150);
}

INSTANTIATE_TEST_SUITE_P(ElevenLanguages, OptionsProgramTest, ::testing::Range(0, 11));

}  // namespace
