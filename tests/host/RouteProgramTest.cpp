#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramFiles.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TextLines.h"
#include "tools/LevelAssets.h"

// Every level with a kept route in scripts/routes/ is played by it through
// the program, headless, from entering the level to its results.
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

class RouteProgramTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RouteProgramTest, TheRoutePlaysItsLevelToTheResults)
{
    const std::string level = GetParam();
    const std::string route = RoutePath(level);
    const long frames = LastFrame(ReadAll(route)) + kSettleFrames;
    TempDir dir;
    const ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(frames) + " --level " +
                                      level + " --touches " + Quote(route) + " --data " + Quote(dir / "data") +
                                      " --log " + Quote(dir / "log.txt") + " --assets " + Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> events = Lines(ReadAll(dir / "data/events.log"));
    const std::string finished = "finish_level_" + std::to_string(LevelNumber(level));
    EXPECT_NE(std::find(events.begin(), events.end(), finished), events.end())
        << level << " not finished in " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteProgramTest, ::testing::ValuesIn(RoutedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.rfind('.'));
                         });

} // namespace
