// The in-process replay hands the game the touches the program's shell
// hands it: a script of overlapping touches, releases in their press's
// frame, moves and a cancel gives the same touch calls, in the same order,
// in this process as through the program, so a route that wins here wins
// there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ArenaRoute.h"
#include "host/ProgramFiles.h"
#include "support/RunProgram.h"
#include "support/TextLines.h"

namespace {

// The pads at 1280 x 720: the right pad, the jump point, the left pad.
constexpr char kScript[] = "200 began 352 648\n"
                           "205 began 1148 648\n"
                           "205 ended 1148 648\n"
                           // the shell follows one touch: the jump's release ended its claim
                           "210 ended 352 648\n"
                           "212 moved 352 600\n"
                           "220 began 128 656\n"
                           "220 ended 128 656\n"
                           "221 moved 140 656\n"
                           "224 began 352 648\n"
                           "225 moved 360 648\n"
                           "226 cancelled 360 648\n"
                           "227 ended 360 648\n"
                           // a cancel comes at once and drops the release that waits
                           "230 began 352 648\n"
                           "230 ended 352 648\n"
                           "230 cancelled 352 648\n";
constexpr int kFrames = 240;

// The log's touch calls, in order.
std::vector<std::string> TouchCalls(const std::string& log)
{
    std::vector<std::string> calls;
    for (const std::string& line : Lines(log))
        if (line.find("mMultiTouch") != std::string::npos)
            calls.push_back(line.substr(line.find("mMultiTouch")));
    return calls;
}

class ArenaRouteTouchesTest : public ArenaRoute {
protected:
    void TearDown() override
    {
        SetLogFile(nullptr);
        ArenaRoute::TearDown();
    }
};

TEST_F(ArenaRouteTouchesTest, TheGameGetsTheTouchesTheProgramsShellGivesIt)
{
    const std::string script = data / "touches.txt";
    std::ofstream(script) << kScript;
    const std::string programLog = data / "program-log.txt";
    const ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(kFrames) +
                                      " --level water10.bin --touches '" + script + "' --data '" + (data / "program") +
                                      "' --log '" + programLog + "' --assets '" + TOBB_SAMPLE_ASSETS + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> expected = TouchCalls(ReadAll(programLog));
    ASSERT_FALSE(expected.empty()) << "the program took no touch";

    const std::string log = data / "log.txt";
    SetLogFile(log.c_str());
    TouchScript touches;
    std::string error;
    ASSERT_TRUE(touches.Parse(kScript, error)) << error;
    Enter("water10.bin");
    while (frame < kFrames)
        Play(touches);
    SetLogFile(nullptr);
    EXPECT_EQ(TouchCalls(ReadAll(log)), expected);
}

}  // namespace
