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

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The frames of the kept script at which each screen stands.
const struct {
    const char* screen;
    int frame;
} kScreens[] = {
    {"title", 100},          {"options over the title", 180}, {"world map", 400},
    {"shop", 480},           {"first level", 740},            {"pause window", 980},
    {"options in the level", 1060}, {"level resumed", 1240},
};

// The kept touch script plays the front end by touch: the title and its
// options, the map, the shop and back, the first level (its intro story
// skipped), its pause window, the options over it and back into the level.
// Each screen shows something else than the one before it.
TEST(TouchPlayProgramTest, TheKeptScriptGoesFromTheTitleThroughTheShopIntoTheLevelAndItsPause)
{
    TempDir dir;
    const std::string script = std::string(TOBB_SOURCE_DIR) + "/scripts/touches/title-shop-level-pause.txt";
    const ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames 1240 --touches " + Quote(script) +
                                      " --capture " + Quote(dir / "frames") + " --capture-every 20 --data " +
                                      Quote(dir / "data") + " --log " + Quote(dir / "log.txt") + " --assets " +
                                      Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(Count(ReadAll(dir / "data/events.log"), "load_level"), 1u);
    EXPECT_NE(ReadAll(dir / "log.txt").find("Load Level: forest01.bin"), std::string::npos);
    for (size_t i = 1; i < std::size(kScreens); ++i) {
        SCOPED_TRACE(kScreens[i].screen);
        const Frame before = ReadFrame(FramePath(dir, kScreens[i - 1].frame));
        const Frame now = ReadFrame(FramePath(dir, kScreens[i].frame));
        EXPECT_GT(MeanDifference(before, now), 8.0);
    }
}

}  // namespace
