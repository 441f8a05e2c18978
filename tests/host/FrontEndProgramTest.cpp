#include <gtest/gtest.h>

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

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Window pixels (1280 x 720, y down): the title's Play button, the world
// map's first level button and its Menu button.
const char* const kPlay = "640 420";
const char* const kFirstLevel = "169 310";
const char* const kMenu = "76 648";

// A tap held for three frames.
std::string Tap(int frame, const char* at)
{
    return std::to_string(frame) + " began " + at + "\n" + std::to_string(frame + 3) + " ended " + at + "\n";
}

// A click whose press and release come in one frame.
std::string QuickClick(int frame, const char* at)
{
    return std::to_string(frame) + " began " + at + "\n" + std::to_string(frame) + " ended " + at + "\n";
}

// A headless run at 60 frames a second with the touches, capturing every
// 20th frame.
ProgramRun RunWithTouches(const TempDir& dir, int frames, const std::string& touches)
{
    std::ofstream(dir / "touches.txt") << touches;
    return RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(frames) + " --touches " +
                      Quote(dir / "touches.txt") + " --capture " + Quote(dir / "frames") +
                      " --capture-every 20 --data " + Quote(dir / "data") + " --log " + Quote(dir / "log.txt") +
                      " --assets " + Quote(TOBB_SAMPLE_ASSETS));
}

int Luminance(const std::array<int, 3>& p)
{
    return (p[0] + p[1] + p[2]) / 3;
}

// Play at 120: the curtain closes over the title for a second and opens
// over the map for another; the map is idle from about frame 245.
constexpr int kTitleFrame = 100;
constexpr int kMapFrame = 280;

TEST(FrontEndProgramTest, PlayAndTheFirstLevelsButtonLeadFromTheTitleOverTheMapIntoTheLevel)
{
    TempDir dir;
    const ProgramRun run = RunWithTouches(dir, 560, Tap(120, kPlay) + Tap(300, kFirstLevel));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_NE(ReadAll(dir / "data/events.log").find("load_level"), std::string::npos);
    EXPECT_NE(ReadAll(dir / "log.txt").find("Load Level: forest01.bin"), std::string::npos);
    const Frame title = ReadFrame(FramePath(dir, kTitleFrame));
    const Frame map = ReadFrame(FramePath(dir, kMapFrame));
    const Frame level = ReadFrame(FramePath(dir, 540));
    EXPECT_GT(MeanDifference(title, map), 15.0);
    EXPECT_GT(MeanDifference(map, level), 15.0);
    EXPECT_GT(MeanDifference(title, level), 15.0);
    // At the map's left edge: the white line over the band of buttons, and
    // the band darkening the page's background.
    EXPECT_EQ(map.At(2, 174), (std::array<int, 3>{255, 255, 255}));
    EXPECT_LE(Luminance(map.At(2, 349)), Luminance(title.At(2, 349)) / 2 + 8);
}

TEST(FrontEndProgramTest, AQuickClickOnPlayLeavesTheTitle)
{
    TempDir dir;
    const ProgramRun run = RunWithTouches(dir, 560, QuickClick(120, kPlay) + QuickClick(300, kFirstLevel));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_GT(MeanDifference(ReadFrame(FramePath(dir, kTitleFrame)), ReadFrame(FramePath(dir, kMapFrame))), 15.0);
    EXPECT_NE(ReadAll(dir / "log.txt").find("Load Level: forest01.bin"), std::string::npos);
}

TEST(FrontEndProgramTest, TheMapsMenuButtonBringsTheTitleBack)
{
    TempDir dir;
    const ProgramRun run = RunWithTouches(dir, 460, Tap(120, kPlay) + Tap(300, kMenu));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Frame title = ReadFrame(FramePath(dir, kTitleFrame));
    const double away = MeanDifference(title, ReadFrame(FramePath(dir, kMapFrame)));
    EXPECT_GT(away, 15.0);
    // Two curtain seconds after the tap the title stands as before, but for
    // the slow sway of its background.
    const double back = MeanDifference(title, ReadFrame(FramePath(dir, 460)));
    EXPECT_LT(back, away / 3.0) << away;
    EXPECT_EQ(ReadAll(dir / "data/events.log").find("load_level"), std::string::npos);
}

} // namespace
