#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ProgramFiles.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TextLines.h"
#include "tools/LevelAssets.h"

// Every level with a kept route in scripts/routes/ is played by it through
// the program, headless, from entering the level to its results, at three
// frame times.
namespace {

// Frames run past a route's last touch: the results window opens within
// them once the route has skipped the closing dialog.
constexpr long kSettleFrames = 120;

std::string RoutePath(const std::string& level)
{
    return std::string(TOBB_SOURCE_DIR) + "/scripts/routes/" + level.substr(0, level.rfind('.')) + ".txt";
}

// The levels of the table that have a route, in play order.
std::vector<std::string> RoutedLevels()
{
    std::vector<std::string> levels;
    for (const std::string& level : LevelAssets::LevelNames())
        if (Exists(RoutePath(level)))
            levels.push_back(level);
    return levels;
}

// The frame of the route's last touch; comments and blank lines aside.
long LastFrame(const std::string& route)
{
    long last = 0;
    for (const std::string& line : Lines(route)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        last = std::max(last, std::stol(line.substr(start)));
    }
    return last;
}

// The level's number in "finish_level_N": its place in the table from 1.
int LevelNumber(const std::string& level)
{
    const std::vector<std::string> names = LevelAssets::LevelNames();
    return static_cast<int>(std::find(names.begin(), names.end(), level) - names.begin()) + 1;
}

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// A route is kept with room to spare: it finishes at the frame time it was
// made for and at frame times a hair shorter and longer, whose rounding
// moves every body a little off the first run's paths.
struct FrameTime {
    const char* name;
    const char* seconds;
};
const FrameTime kFrameTimes[] = {
    {"at_1_60", "0.016666667"},
    {"shorter", "0.0166660667"},
    {"longer", "0.0166672667"},
};

class RouteProgramTest : public ::testing::TestWithParam<std::tuple<std::string, FrameTime>> {};

TEST_P(RouteProgramTest, TheRoutePlaysItsLevelToTheResults)
{
    const std::string level = std::get<0>(GetParam());
    const FrameTime dt = std::get<1>(GetParam());
    const std::string route = RoutePath(level);
    const std::string touches = ReadAll(route);
    const long frames = LastFrame(touches) + kSettleFrames;
    TempDir dir;
    const ProgramRun run = RunProgram("--headless --dt " + std::string(dt.seconds) + " --frames " +
                                      std::to_string(frames) + " --level " + level + " --touches " + Quote(route) +
                                      " --data " + Quote(dir / "data") + " --log " + Quote(dir / "log.txt") +
                                      " --assets " + Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> events = Lines(ReadAll(dir / "data/events.log"));
    const std::string finished = "finish_level_" + std::to_string(LevelNumber(level));
    EXPECT_NE(std::find(events.begin(), events.end(), finished), events.end())
        << level << " not finished in " << frames << " frames of " << dt.seconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteProgramTest,
                         ::testing::Combine(::testing::ValuesIn(RoutedLevels()), ::testing::ValuesIn(kFrameTimes)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, FrameTime>>& info) {
                             const std::string& level = std::get<0>(info.param);
                             return level.substr(0, level.rfind('.')) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
