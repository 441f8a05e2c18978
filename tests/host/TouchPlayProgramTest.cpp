#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CapturedFrame.h"
#include "ProgramFiles.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace {

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A screen of a kept script and the frame at which it stands.
struct Screen {
    const char* screen;
    int frame;
    // How much at least it differs from the screen before it.
    double difference;
    // The windows the stack shows after the screen before, up to this one,
    // in the order the log names them.
    std::vector<std::string> shown;
};

// The screens of the front-end script.
const Screen kScreens[] = {
    {"title", 100, 0.0, {"MainWindow"}},
    {"options over the title", 180, 8.0, {"OptionsWindow"}},
    {"world map", 400, 8.0, {"MapWindow"}},
    {"shop", 480, 8.0, {"ShopWindow"}},
    // The level's intro story comes up and is skipped.
    {"first level", 740, 8.0, {"DialogWindow"}},
    {"pause window", 980, 8.0, {"GameMenuWindow"}},
    {"options in the level", 1060, 8.0, {"OptionsWindow"}},
    {"level resumed", 1240, 8.0, {}},
};

// Runs the program headless on a kept touch script, capturing every 20th
// frame into dir/frames, its data in dir/data and its log in dir/log.txt.
ProgramRun PlayScript(const TempDir& dir, const std::string& script, int frames)
{
    const std::string path = std::string(TOBB_SOURCE_DIR) + "/scripts/touches/" + script;
    return RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(frames) + " --touches " +
                      Quote(path) + " --capture " + Quote(dir / "frames") + " --capture-every 20 --data " +
                      Quote(dir / "data") + " --log " + Quote(dir / "log.txt") + " --assets " +
                      Quote(TOBB_SAMPLE_ASSETS));
}

// The log names the windows of the table's screens in order, and each
// screen shows something else than the one before it.
template <size_t N>
void ExpectScreens(const TempDir& dir, const Screen (&screens)[N])
{
    std::vector<std::string> expected;
    for (const Screen& screen : screens)
        expected.insert(expected.end(), screen.shown.begin(), screen.shown.end());
    const std::string show = "ShowWindow ";
    std::vector<std::string> shown;
    for (const std::string& line : Lines(ReadAll(dir / "log.txt")))
        if (line.rfind(show, 0) == 0)
            shown.push_back(line.substr(show.size()));
    EXPECT_EQ(shown, expected);
    for (size_t i = 1; i < N; ++i) {
        SCOPED_TRACE(screens[i].screen);
        const Frame before = ReadFrame(FramePath(dir, screens[i - 1].frame));
        const Frame now = ReadFrame(FramePath(dir, screens[i].frame));
        EXPECT_GT(MeanDifference(before, now), screens[i].difference);
    }
}

// The kept touch script plays the front end by touch: the title and its
// options, the map, the shop and back, the first level (its intro story
// skipped), its pause window, the options over it and back into the level.
// The log names each screen's window in turn, and each screen shows
// something else than the one before it.
TEST(TouchPlayProgramTest, TheKeptScriptGoesFromTheTitleThroughTheShopIntoTheLevelAndItsPause)
{
    TempDir dir;
    const ProgramRun run = PlayScript(dir, "title-shop-level-pause.txt", 1240);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(Count(ReadAll(dir / "data/events.log"), "load_level"), 1u);
    EXPECT_NE(ReadAll(dir / "log.txt").find("Load Level: forest01.bin"), std::string::npos);
    ExpectScreens(dir, kScreens);
}

// The screens of the whole-game script: the closing dialog adds only its
// buttons and line to the reunion's scene.
const Screen kWholeGameScreens[] = {
    {"title", 100, 0.0, {"MainWindow"}},
    {"options over the title", 180, 8.0, {"OptionsWindow"}},
    {"world map", 400, 8.0, {"MapWindow"}},
    {"shop", 480, 8.0, {"ShopWindow"}},
    {"intro story", 760, 8.0, {"DialogWindow"}},
    {"first level, running", 1100, 8.0, {}},
    {"reunion", 2460, 8.0, {}},
    {"closing dialog", 2720, 3.0, {"DialogWindow"}},
    {"results", 3200, 8.0, {"LevelCompleteWindow"}},
    {"second level", 3500, 8.0, {}},
    {"pause window", 3560, 8.0, {"GameMenuWindow"}},
    {"options over the pause window", 3640, 8.0, {"OptionsWindow"}},
    {"second level resumed", 3800, 8.0, {}},
};

// The kept whole-game script plays from the title into the second level:
// the first level is run through by holding the right pad and tapping the
// jump point up to the family member, its dialog skipped and the results'
// Next taken. The first level is finished with its stars kept, and the
// second one entered.
TEST(TouchPlayProgramTest, TheWholeGameScriptFinishesTheFirstLevelByRunningAndEntersTheSecond)
{
    TempDir dir;
    const ProgramRun run = PlayScript(dir, "title-to-second-level.txt", 3810);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // Levels entered and finished, in order; the other events may come between.
    std::vector<std::string> events = Lines(ReadAll(dir / "data/events.log"));
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) {
                                    return e != "load_level" && e.rfind("finish_level_", 0) != 0;
                                }),
                 events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"load_level", "finish_level_1", "load_level"}));
    const std::string log = ReadAll(dir / "log.txt");
    const size_t first = log.find("Load Level: forest01.bin");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(log.find("Load Level: forest02.bin", first), std::string::npos);

    PlayerRecord record;
    std::string why;
    ASSERT_TRUE(ReadRecord(dir / ("data/" + std::string(PlayersManager::kSaveFile)), record, why)) << why;
    EXPECT_GE(record.stars[0], 0);
    EXPECT_EQ(record.stars[1], -1);

    ExpectScreens(dir, kWholeGameScreens);
}

}  // namespace
