#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "CapturedFrame.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample pack paints the dialog's buttons orange and the stars gold.
bool Orange(const std::array<int, 3>& p)
{
    return p[0] > p[2] + 100 && p[1] > p[2] + 50;
}

int Luminance(const std::array<int, 3>& p)
{
    return (p[0] + p[1] + p[2]) / 3;
}

// The hero plays the level's kept route to its daughter, whose closing
// dialog is up by frame 3100; taps on Next (window pixels, y down) every half
// second from then on, in place of the route's Skip, turn its lines; a tap
// while a line fades in, or while no dialog shows, does nothing.
constexpr int kFirstNext = 3100;
constexpr int kLastNext = 3800;
constexpr int kFrames = 4100;

std::string Touches()
{
    std::ifstream route(std::string(TOBB_SOURCE_DIR) + "/scripts/routes/forest05.txt");
    std::ostringstream script;
    std::string line;
    while (std::getline(route, line)) {
        std::istringstream fields(line);
        long frame = 0;
        if (line.empty() || line[0] == '#' || !(fields >> frame) || frame >= kFirstNext)
            continue;
        script << line << "\n";
    }
    for (int f = kFirstNext; f <= kLastNext; f += 30)
        script << f << " began 1150 654\n" << f + 3 << " ended 1150 654\n";
    return script.str();
}

TEST(DialogProgramTest, ARunToTheDaughtersReunionTurnsTheDialogsLinesAndEndsInTheResultsWithTheirStars)
{
    TempDir dir;
    std::ofstream(dir / "touches.txt") << Touches();
    const ProgramRun run =
        RunProgram("--headless --dt 0.016666667 --level forest05.bin --frames " + std::to_string(kFrames) +
                   " --touches " + Quote(dir / "touches.txt") + " --capture " + Quote(dir / "frames") +
                   " --capture-every 100 --data " + Quote(dir / "data") + " --assets " + Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_NE(ReadText(dir / "data/events.log").find("finish_level_5"), std::string::npos);

    // While the dialog runs, its Skip and Next buttons stand at the bottom.
    const Frame dialog = ReadFrame(FramePath(dir, kFirstNext));
    // (Left of their white labels.)
    EXPECT_TRUE(Orange(dialog.At(70, 650))) << "Skip";
    EXPECT_TRUE(Orange(dialog.At(1085, 660))) << "Next";

    // At the end the results stand over a dark column with the meter's
    // middle star filled.
    const Frame results = ReadFrame(FramePath(dir, kFrames));
    EXPECT_LT(Luminance(results.At(400, 300)), 90) << "the dark column";
    EXPECT_TRUE(Orange(results.At(640, 112))) << "a gold star";
    EXPECT_FALSE(Orange(results.At(1085, 660))) << "the dialog's buttons are gone";
}

}  // namespace
