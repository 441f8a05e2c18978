/*
 * Tests process-wide helpers: fatal errors and exit, the log sink, the pass flags, small memory
 * and text functions, random numbers and the clock. Much of this is global state that lasts as
 * long as the process, so tests that end the program or need untouched counters run in a child
 * through EXPECT_EXIT. Inside a child, results travel back as the exit status or through a file,
 * because its memory is gone afterwards. The threadsafe style starts the test binary anew, while
 * the fast style only forks.
 */
#include "app/log/Globals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/log/LogFile.h"
#include "support/ExitStatus.h"
#include "support/TempDir.h"

namespace {


// A file that cannot be opened reads as an empty text, so a missing log shows up as a failed
// comparison.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AppErrorTest, EndsWithAFailureStatusAndTellsStandardError)
{
    EXPECT_EXIT(AppError("%s not open", "level10.bin"), ExitedNonZero, "level10.bin not open");
    EXPECT_EXIT(AppError("Section %s not found\n", "Main"), ExitedNonZero, "Section Main not found");
}

TEST(AppErrorTest, LogsTheMessageWhenTheLogHasAFile)
{
    // A forked child writes into the folder this process made; a fresh one
    // would make its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    TempDir dir;
    const std::string log = dir / "log.txt";
    EXPECT_EXIT(
        {
            SetLogFile(log.c_str());
            AppError("bad count %d", 3);
        },
        ExitedNonZero, "bad count 3");
    // The file gets a prefix and a closing blank line, which the pattern for standard error does
    // not ask for.
    EXPECT_EQ(ReadFile(log), "ERROR: bad count 3\n\n");
}

TEST(AppErrorTest, LongMessagesAreCutToTheBuffer)
{
    // A fresh process: nothing that other tests left may reach standard error.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string name(3000, 'n');
    // 1023 characters plus the terminator fill a buffer of 1024. The anchors prove that the rest
    // of the name and the exclamation mark are gone, while the line break is still written.
    EXPECT_EXIT(AppError("%s!", name.c_str()), ExitedNonZero, "^n{1023}\n$");
}

TEST(AppExitTest, EndsWithSuccess)
{
    // A fresh process, so that no leak of other tests changes the status.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AppExit(), ::testing::ExitedWithCode(0), "");
}

class LogSinkTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the log is detached before its folder goes away.
    void TearDown() override { SetLogFile(nullptr); }

    // Must stay above path, whose initialiser uses it; members are initialised in the order of
    // declaration.
    TempDir dir;
    std::string path = dir / "game.log";
};

TEST_F(LogSinkTest, EveryTextGoesToTheFileOneLineEach)
{
    SetLogFile(path.c_str());
    AddToLog("File Not Exists: %s", "a.tga");
    // A text that already ends in a line break gets no second one.
    AddToLog("buff: %d\n", 12);
    LogFile::AddToLog("App %s", "Exit");
    EXPECT_EQ(ReadFile(path), "File Not Exists: a.tga\nbuff: 12\nApp Exit\n");
}

TEST_F(LogSinkTest, AppendsToAnExistingFileAndFallsSilentWhenCleared)
{
    // The temporary stream closes at the end of this statement, so the old line is on disk before
    // the log is set.
    std::ofstream(path) << "before\n";
    SetLogFile(path.c_str());
    AddToLog("during");
    SetLogFile(nullptr);
    AddToLog("after");
    SetLogFile("");
    AddToLog("after too");
    EXPECT_EQ(ReadFile(path), "before\nduring\n");
}

TEST_F(LogSinkTest, MessagesAreCutToTheirBuffers)
{
    SetLogFile(path.c_str());
    const std::string text(200000, 'x');
    AddToLog("%s", text.c_str());
    LogFile::AddToLog("%s", text.c_str());
    // The two functions cut at different lengths, 102399 and 255 characters, and the line break
    // comes on top of that.
    EXPECT_EQ(ReadFile(path), std::string(102399, 'x') + "\n" + std::string(255, 'x') + "\n");
}

TEST(LogEnvironmentTest, ChoosesTheFileInAFreshProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this body again and must use the parent's path.
    const char* inherited = std::getenv("TOBB_TEST_ENV_LOG");
    const std::string path = inherited ? inherited
                                       : ::testing::TempDir() + "tobb-env-" +
                                             std::to_string(getpid()) + ".log";
    // Both variables must be set before EXPECT_EXIT, since the child inherits the environment as
    // it is then. Without the first one the child would build another path from its own process
    // id.
    setenv("TOBB_TEST_ENV_LOG", path.c_str(), 1);
    setenv("TOBB_LOG", path.c_str(), 1);
    EXPECT_EXIT(
        {
            AddToLog("from the environment");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    unsetenv("TOBB_LOG");
    unsetenv("TOBB_TEST_ENV_LOG");
    const std::string text = ReadFile(path);
    std::remove(path.c_str());
    EXPECT_EQ(text, "from the environment\n");
}

TEST(LogFileTest, SaveLogEmptiesBothLogs)
{
    LogFile::error_log.push_back("e");
    LogFile::level_log.push("l");
    LogFile::SaveLog();
    EXPECT_TRUE(LogFile::error_log.empty());
    EXPECT_TRUE(LogFile::level_log.empty());
}

// Runs six passes from a zero counter; true when every flag was as expected.
bool FirstSixPassesAreInOrder()
{
    // Frame n sets the 1-in-3 flag of n mod 3 and the 1-in-2 flag of n mod 2.
    const bool expected3[3][3] = {{false, true, false}, {false, false, true}, {true, false, false}};
    // Collected in a flag rather than by EXPECT, because the caller turns the answer into the exit
    // status of a child. Six passes cover each pairing of the 1-in-2 and 1-in-3 flags once.
    bool ok = true;
    for (int frame = 0; frame < 6; ++frame) {
        updatePass();
        const bool* e3 = expected3[frame % 3];
        ok = ok && IS_PASS_1_3 == e3[0] && IS_PASS_2_3 == e3[1] && IS_PASS_3_3 == e3[2];
        for (int k = 0; k < 3; ++k)
            ok = ok && IS_PASS_X_3[k] == e3[k];
        // Pass numbers start at 1 and frame at 0, so an even frame is an odd pass. Frame 0 is pass
        // 1 and sets IS_PASS_2_3 and IS_PASS_2_2.
        const bool odd = frame % 2 == 0;
        ok = ok && IS_PASS_1_2 == !odd && IS_PASS_2_2 == odd;
        ok = ok && IS_PASS_X_2[0] == !odd && IS_PASS_X_2[1] == odd;
    }
    return ok;
}

TEST(PassFlagsTest, FirstPassesSetTheFlagsInOrder)
{
    // The counter starts at zero only in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(FirstSixPassesAreInOrder() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(PassFlagsTest, EachOneInThreeFlagIsSetOncePerThreeFrames)
{
    // Three passes in a row hold one full cycle wherever the counter stands, so this needs no
    // fresh process.
    int counts[3] = {0, 0, 0};
    for (int frame = 0; frame < 3; ++frame) {
        updatePass();
        counts[0] += IS_PASS_1_3;
        counts[1] += IS_PASS_2_3;
        counts[2] += IS_PASS_3_3;
        EXPECT_NE(IS_PASS_1_2, IS_PASS_2_2);
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 1);
}

TEST(MemoryHelpersTest, ZeroMemoryFillsOnlyPositiveLengths)
{
    // The expected texts with zero bytes need an explicit length, as building a string from a
    // plain literal stops at the first zero.
    const struct {
        int length;
        std::string expected;
    } cases[] = {{-1, "abcd"}, {0, "abcd"}, {1, std::string("\0bcd", 4)}, {3, std::string("\0\0\0d", 4)}};
    for (const auto& c : cases) {
        std::string buffer = "abcd";
        ZeroMemory(&buffer[0], c.length);
        EXPECT_EQ(buffer, c.expected) << c.length;
    }
}

TEST(MemoryHelpersTest, Strcpy2CopiesWholeOrCutToFit)
{
    char whole[8];
    EXPECT_EQ(strcpy2(whole, "abc"), whole);
    EXPECT_STREQ(whole, "abc");

    char small[5] = "####";
    // The size counts the terminator: 4 leaves room for three characters. A size of 0 writes
    // nothing, not even a terminator, so the old text survives below.
    EXPECT_EQ(strcpy2(small, "abcdefgh", 4), small);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(small[4], 0);
    strcpy2(small, "zz", 0);
    EXPECT_STREQ(small, "abc");
}

TEST(FolderHelpersTest, FoldersAreEmptyTexts)
{
    EXPECT_EQ(GetAppDir(), "");
    EXPECT_EQ(GetSaveDir(), "");
    EXPECT_EQ(save_dir, "?");
    EXPECT_EQ(GetAppDir() + "/levels.xml", "/levels.xml");
    // Cleared first, so that the 1 can only come from ReinitThrow().
    can_use_throw = 0;
    ReinitThrow();
    EXPECT_EQ(can_use_throw, 1);
    EXPECT_TRUE(trace_log.empty());
}

TEST(GetFileExtTest, TakesTheTextFromTheLastDotUnlessABackslashFollowsIt)
{
    // Only a backslash separates folders here: dir.x\name has no extension, but dir.d/name yields
    // .d/name. The size includes the terminator, so 4 cuts .jpeg to .jp and 1 leaves an empty
    // text.
    const struct {
        const char* name;
        size_t size;
        const char* expected;
    } cases[] = {
        {"pic.jpg.tga", 16, ".tga"},
        {"dir.x\\name", 16, ""},
        {"dir\\name.png", 16, ".png"},
        {"name", 16, ""},
        {"", 16, ""},
        {".tga", 16, ".tga"},
        {"dir.d/name", 16, ".d/name"},
        {"name.", 16, "."},
        {"name.jpeg", 4, ".jp"},
        {"name.tga", 1, ""},
    };
    for (const auto& c : cases) {
        char ext[16];
        // The filler makes a write beyond the given size visible at ext[c.size].
        std::memset(ext, '#', sizeof ext);
        GetFileExt(c.name, ext, c.size);
        EXPECT_STREQ(ext, c.expected) << c.name;
        if (c.size < sizeof ext) {
            EXPECT_EQ(ext[c.size], '#') << "written past the size for " << c.name;
        }
    }
    char untouched[2] = "x";
    GetFileExt("a.b", untouched, 0);
    EXPECT_STREQ(untouched, "x");
}

TEST(RandomTest, FRandomStaysInRangeOnItsSteps)
{
    // A fixed seed makes the draws repeatable, so the check on the largest value cannot fail by
    // chance.
    SeedRandom(12345);
    EXPECT_EQ(fRandom(0.0f), 0.0f);
    float largest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = fRandom(1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // Values are multiples of 1/10000, so scaling by 10000 must land near a whole number, and
        // the largest possible value is 0.9999.
        const float steps = v * 10000.0f;
        ASSERT_NEAR(steps, std::round(steps), 1e-2f);
        largest = std::max(largest, v);
    }
    EXPECT_LE(largest, 0.9999f);
    EXPECT_GT(largest, 0.99f);
    for (int i = 0; i < 1000; ++i) {
        // A negative limit mirrors the range: 0 is included and -8 is not.
        const float v = fRandom(-8.0f);
        ASSERT_LE(v, 0.0f);
        ASSERT_GT(v, -8.0f);
    }
}

TEST(RandomTest, SeedingRepeatsTheSequence)
{
    SeedRandom(99);
    std::vector<unsigned> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(rand2());
    SeedRandom(99);
    for (unsigned expected : first)
        EXPECT_EQ(rand2(), expected);
    for (int i = 0; i < 1000; ++i)
        ASSERT_LE(rand2(), 0x7FFFFFFFu);
}

TEST(ClockTest, FirstReadingAddsTheFullStepThenTimeAccumulates)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const float first = GetTime();
            const float second = GetTime();
            std::exit(first == 100.0f && second >= first && second < first + 1.0f ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
