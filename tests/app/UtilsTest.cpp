/*
 * Checks two timers that report through the log, and the writer of TGA images. TimeLog and
 * Profiler keep their measurements in static maps that outlive a test, so each test clears the
 * maps it uses first. Where exact output is compared, durations are put into the maps by hand,
 * because measured ones differ from run to run. The log goes to a temporary file that is read back
 * after the report.
 */
#include "app/log/Profiler.h"
#include "app/files/SaveTga.h"
#include "app/log/TimeLog.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/log/Globals.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace {

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes as they are, which the image checks rely on as well as the log.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends the log to a file for the test's lifetime.
class LoggedTest : public ::testing::Test {
protected:
    void SetUp() override { SetLogFile(log.c_str()); }
    void TearDown() override { SetLogFile(nullptr); }

    TempDir dir;
    std::string log = dir / "log.txt";
};

using TimeLogTest = LoggedTest;

TEST_F(TimeLogTest, KeepsTheLastWindowPlusOneDurations)
{
    TimeLog::times.clear();
    // With a window of 2, six rounds leave the last three durations. Each End also writes a line,
    // so the log still has six.
    for (int i = 0; i < 6; ++i) {
        TimeLog::Start("frame", 2);
        TimeLog::End("frame");
    }
    const auto& entry = TimeLog::times["frame"];
    EXPECT_EQ(entry.durations.size(), 3u);
    for (float d : entry.durations)
        EXPECT_GE(d, 0.0f);
    const auto lines = Lines(ReadFile(log));
    ASSERT_EQ(lines.size(), 6u);
    // Searching backwards from position 0 can only match at the start, so this checks the
    // beginning of each line.
    for (const auto& line : lines)
        EXPECT_EQ(line.rfind("frame\tMAX: ", 0), 0u) << line;
    EXPECT_NE(lines.back().find("  AVG: "), std::string::npos);
}

TEST_F(TimeLogTest, EndReportsTheMaximumAndTheAverage)
{
    TimeLog::times.clear();
    TimeLog::times["t"].durations = {0.5f, 1.5f};
    // The new duration is about -1000, so the largest stays 1.5.
    TimeLog::times["t"].start = GetTime() + 1000.0f; // makes the new duration negative
    TimeLog::End("t");
    const auto lines = Lines(ReadFile(log));
    ASSERT_EQ(lines.size(), 1u);
    // The first 13 characters end with the maximum. The average behind it includes the measured
    // duration and is not the same in each run.
    EXPECT_EQ(lines[0].substr(0, 13), "t\tMAX: 1.5000");
}

TEST_F(TimeLogTest, PrintAddLogsSumsWithARunningTotalThenForgets)
{
    TimeLog::add_times.clear();
    // b is filled before a, but the report goes by name. The number after the equals sign runs on
    // from line to line: 0.25, then 3.25, then 3.75.
    TimeLog::add_times["b"].durations = {1.0f, 2.0f};
    TimeLog::add_times["a"].durations = {0.25f};
    TimeLog::AddStart("c", 10);
    TimeLog::AddEnd("c");
    ASSERT_EQ(TimeLog::add_times["c"].durations.size(), 1u);
    // The real duration has shown that the pair stores one entry; a fixed one replaces it so that
    // the totals can be compared exactly.
    TimeLog::add_times["c"].durations = {0.5f};
    TimeLog::PrintAdd();
    EXPECT_TRUE(TimeLog::add_times.empty());
    EXPECT_EQ(ReadFile(log), "a\tS:0.2500 C:1 = 0.2500\n"
                             "b\tS:3.0000 C:2 = 3.2500\n"
                             "c\tS:0.5000 C:1 = 3.7500\n");
}

using ProfilerTest = LoggedTest;

TEST_F(ProfilerTest, SumsElapsedMillisecondsPerName)
{
    Profiler::starts.clear();
    Profiler::times.clear();
    // Taken before Start, so the time summed for "work" cannot be larger than the time passed
    // since this point.
    const double before = Profiler::GetTime();
    Profiler::Start("work");
    EXPECT_EQ(Profiler::times["work"], 0.0);
    Profiler::End("work");
    // Without a start the whole clock reading is added, which is why this entry comes out above
    // zero.
    Profiler::End("never started");
    EXPECT_GE(Profiler::times["work"], 0.0);
    EXPECT_LE(Profiler::times["work"], Profiler::GetTime() - before);
    EXPECT_GT(Profiler::times["never started"], 0.0) << "a missing start counts as 0";
}

TEST_F(ProfilerTest, PrintGivesPercentOfTheReferencesAndForgets)
{
    Profiler::starts.clear();
    Profiler::times.clear();
    // Print does not need a start for its figures; this one is here to show that both maps are
    // emptied.
    Profiler::starts["x"] = 1.0;
    Profiler::times["x"] = 5.0;
    Profiler::times["_main2"] = 10.0;
    Profiler::times["_main3"] = 20.0;
    Profiler::Print();
    EXPECT_TRUE(Profiler::starts.empty());
    EXPECT_TRUE(Profiler::times.empty());
    const std::string dashes(37, '-');
    // Each column is the time as a percentage of one of the three _main entries. For x that is 5 /
    // 1, 5 / 10 and 5 / 20, giving 500, 50 and 25.
    const std::vector<std::string> expected = {
        dashes,
        dashes,
        "_main1\t\t\t ] 0.0  0.0  0.0",
        "_main2\t\t\t ] 1000.0  100.0  50.0",
        "_main3\t\t\t ] 2000.0  200.0  100.0",
        "x\t\t\t ] 500.0  50.0  25.0", // an empty "_main1" divides by 1
        dashes,
        dashes,
    };
    EXPECT_EQ(Lines(ReadFile(log)), expected);
}

TEST(SaveTgaTest, WritesHeaderAndBlueGreenRedPixels)
{
    TempDir dir;
    // The pixels are given as red, green, blue, three bytes each. The width of 300 needs both
    // bytes of its header field: 300 is 1 * 256 + 44, stored as 44 and then 1.
    const struct {
        int16_t width, height;
        std::vector<unsigned char> pixels;
    } cases[] = {
        {1, 1, {10, 20, 30}},
        {2, 1, {1, 2, 3, 4, 5, 6}},
        {300, 2, std::vector<unsigned char>(300 * 2 * 3, 7)},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        // The same path is used for each row, so a save must replace the old file whole: the empty
        // image leaves 18 bytes where 1818 were before.
        const std::string path = dir / "out.tga";
        // save_tga swaps red and blue in the buffer it is given, so it gets a copy and the row
        // keeps the original order for the comparison.
        std::vector<unsigned char> pixels = c.pixels;
        EXPECT_EQ(save_tga(path.c_str(), c.width, c.height, pixels.data()), 0);
        const std::string file = ReadFile(path);
        ASSERT_EQ(file.size(), 18u + c.pixels.size());
        const unsigned char header[18] = {
            0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            static_cast<unsigned char>(c.width & 0xFF), static_cast<unsigned char>(c.width >> 8),
            static_cast<unsigned char>(c.height & 0xFF), static_cast<unsigned char>(c.height >> 8),
            24, 0};
        EXPECT_EQ(file.substr(0, 18), std::string(reinterpret_cast<const char*>(header), 18));
        for (size_t i = 0; i < c.pixels.size(); i += 3) {
            const unsigned char bgr[3] = {c.pixels[i + 2], c.pixels[i + 1], c.pixels[i]};
            EXPECT_EQ(file.substr(18 + i, 3), std::string(reinterpret_cast<const char*>(bgr), 3));
            EXPECT_EQ(pixels[i], c.pixels[i + 2]) << "the buffer is swapped in place";
        }
    }
}

TEST(SaveTgaTest, OnePixelIsTwentyOneBytes)
{
    TempDir dir;
    unsigned char pixel[3] = {255, 0, 0};
    ASSERT_EQ(save_tga((dir / "1.tga").c_str(), 1, 1, pixel), 0);
    // The header takes 18 bytes and the pixel 3.
    EXPECT_EQ(ReadFile(dir / "1.tga").size(), 21u);
}

TEST(SaveTgaTest, NothingIsTouchedWhenTheFileCannotBeWritten)
{
    TempDir dir;
    unsigned char pixel[3] = {1, 2, 3};
    EXPECT_NE(save_tga((dir / "no/such/folder.tga").c_str(), 1, 1, pixel), 0);
    EXPECT_NE(save_tga((dir / "neg.tga").c_str(), -1, -1, pixel), 0);
    // Still 1 and not 3: the colours are swapped only once the size is accepted and the file is
    // open, so a failed save leaves the caller's pixels in their order.
    EXPECT_EQ(pixel[0], 1);
    EXPECT_EQ(pixel[2], 3);
}

} // namespace
