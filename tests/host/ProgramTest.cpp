/*
 * Runs the built program with whole command lines and judges it from outside, by its exit status,
 * stderr, captured frames and logs. Runs that are expected to succeed keep their data in a
 * TempDir, so they neither read nor leave state elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Keeps a path with spaces together as one argument in the command string. The path must not
// contain a single quote, which would end the quoting early.
std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// Width and height from a PNG file's IHDR chunk.
bool PngSize(const std::string& path, unsigned& width, unsigned& height)
{
    std::ifstream in(path, std::ios::binary);
    // A PNG opens with an 8-byte signature, then the chunk's length and type, so width starts at
    // byte 16 and height at 20, high byte first. 720 is stored as 00 00 02 D0: 2 * 256 + 208. The
    // bytes must be unsigned, or D0 could be read as a negative number.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof(header)) || header[1] != 'P' || header[12] != 'I')
        return false;
    width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
    height = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    return true;
}

TEST(ProgramTest, HeadlessRunCapturesFramesOfTheWindowSize)
{
    TempDir dir;
    ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames 120 --capture " + Quote(dir / "frames") +
                                " --capture-every 60 --data " + Quote(dir / "data") + " --assets " +
                                Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::vector<std::string> frames;
    for (const auto& entry : fs::directory_iterator(dir / "frames"))
        frames.push_back(entry.path().string());
    // Directory order is unspecified. The zero-padded numbers make the sorted names follow frame
    // order, 60 before 120.
    std::sort(frames.begin(), frames.end());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NE(frames[0].find("frame-000060.png"), std::string::npos);
    EXPECT_NE(frames[1].find("frame-000120.png"), std::string::npos);
    for (const std::string& frame : frames) {
        unsigned w = 0;
        unsigned h = 0;
        ASSERT_TRUE(PngSize(frame, w, h)) << frame;
        EXPECT_EQ(w, 1280u);
        EXPECT_EQ(h, 720u);
    }
}

TEST(ProgramTest, BadCommandLinesEndWithOneLineAndNonZeroStatus)
{
    // The one-frame limit keeps a run short should its bad option ever be accepted.
    const std::string bad[] = {
        "--no-such-option",
        "--headless --frames 1 --assets /nonexistent/assets",
        "--headless --frames 1 --touches /nonexistent/touches.txt --assets " + Quote(TOBB_SAMPLE_ASSETS),
        "--headless --frames 1 --level nothing.bin",
    };
    for (const std::string& arguments : bad) {
        ProgramRun run = RunProgram(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        // Exactly one newline means the message stands alone, with no help text or second error
        // after it.
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    }
}

TEST(ProgramTest, TheAssetsFolderComesFromTheOptionElseTheEnvironment)
{
    TempDir dir;
    // The child process inherits this variable. It points to a folder that does not exist, so the
    // second run can succeed only if the option wins over it.
    setenv("TOBB_ASSETS", "/nonexistent/tobb-assets", 1);
    const ProgramRun fromEnvironment = RunProgram("--headless --frames 1 --data " + Quote(dir / "data"));
    const ProgramRun fromOption = RunProgram("--headless --frames 1 --data " + Quote(dir / "data") + " --assets " +
                                             Quote(TOBB_SAMPLE_ASSETS));
    // Cleared before the results are judged, so later tests in this process do not inherit the bad
    // folder.
    unsetenv("TOBB_ASSETS");
    EXPECT_NE(fromEnvironment.status, 0);
    EXPECT_NE(fromEnvironment.stderrText.find("assets folder not found: /nonexistent/tobb-assets"), std::string::npos)
        << fromEnvironment.stderrText;
    EXPECT_EQ(fromOption.status, 0) << fromOption.stderrText;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ProgramTest, ALevelNamedOnTheCommandLineIsEnteredAsTheMapWouldEnterIt)
{
    TempDir dir;
    // Start-up, then the curtain's second over the map before the load.
    ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames 200 --level forest03.bin --data " +
                                Quote(dir / "data") + " --log " + Quote(dir / "log.txt") + " --assets " +
                                Quote(TOBB_SAMPLE_ASSETS));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::string log = ReadAll(dir / "log.txt");
    // The first line shows that the named level began to load, the second that the load finished
    // within the run's 200 frames, about 3.3 seconds of game time.
    EXPECT_NE(log.find("Load Level: forest03.bin"), std::string::npos);
    EXPECT_NE(log.find("End LoadLevel"), std::string::npos);
    // The ad mark a map tap sets is consumed by the load.
    EXPECT_NE(ReadAll(dir / "data/events.log").find("load_level_show_ad"), std::string::npos);
}

} // namespace
