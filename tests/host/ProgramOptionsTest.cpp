/*
 * Tests the command line's handling in-process, without starting the program. Parse turns
 * arguments into fields or a one-line error, Check then holds paths against the file system, and
 * Usage gives the help text. The parsing tests go through a helper that supplies the program name,
 * while the Check tests set fields directly on a fresh object so that parsing plays no part. Many
 * messages and help lines are compared word for word, so rewording one means changing its test
 * too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "ProgramOptions.h"
#include "support/TempDir.h"

namespace {

bool Parse(std::vector<const char*> args, ProgramOptions& options, std::string& error)
{
    // Slot 0 is the program's name, as in main's argv, so the tests list options only and an empty
    // list still gives a count of 1. Unlike main's argv, no null pointer follows the last
    // argument, so the parser has to stop by the count.
    args.insert(args.begin(), "stupendous-tobb");
    return options.Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(ProgramOptionsTest, ReadsEveryOption)
{
    ProgramOptions o;
    std::string error;
    // The numbers differ from the defaults the next test expects (800x600 against 1280x720, 3
    // threads against 0), so an option that was accepted but ignored would show. Short paths such
    // as /a are only stored here; whether they exist is a matter for Check.
    ASSERT_TRUE(Parse({"--headless", "--dt", "0.016", "--frames", "120", "--size", "800x600",
                       "--assets", "/a", "--data", "/d", "--lang", "1", "--log", "/l",
                       "--touches", "/t", "--capture", "/c", "--capture-every", "60",
                       "--audio-out", "/w.wav", "--check-save", "/s.dat", "--videos", "--physics-threads", "3"},
                      o, error))
        << error;
    EXPECT_TRUE(o.shell.headless);
    EXPECT_DOUBLE_EQ(o.shell.fixedDt, 0.016);
    EXPECT_EQ(o.shell.frames, 120);
    EXPECT_EQ(o.shell.width, 800);
    EXPECT_EQ(o.shell.height, 600);
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.data, "/d");
    EXPECT_EQ(o.lang, 1);
    EXPECT_EQ(o.log, "/l");
    EXPECT_EQ(o.shell.touchScript, "/t");
    EXPECT_EQ(o.shell.captureDir, "/c");
    EXPECT_EQ(o.shell.captureEvery, 60);
    EXPECT_EQ(o.audioOut, "/w.wav");
    EXPECT_EQ(o.checkSave, "/s.dat");
    EXPECT_TRUE(o.videos);
    EXPECT_EQ(o.physicsThreads, 3);
}

TEST(ProgramOptionsTest, DefaultsToAWindowOf1280By720)
{
    ProgramOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_FALSE(o.shell.headless);
    EXPECT_EQ(o.shell.width, 1280);
    EXPECT_EQ(o.shell.height, 720);
    // The options refuse these defaults as given values: --frames takes 0 or more, --dt must be
    // above 0 and --physics-threads starts at 1. So -1, 0.0 and 0 can only mean that the option
    // was left out.
    EXPECT_EQ(o.shell.frames, -1);
    EXPECT_EQ(o.shell.fixedDt, 0.0);
    EXPECT_FALSE(o.videos) << "no videos on the desktop by default";
    EXPECT_EQ(o.physicsThreads, 0);
}

TEST(ProgramOptionsTest, CaptureWithoutEveryCapturesEachFrame)
{
    ProgramOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--capture", "/c"}, o, error));
    EXPECT_EQ(o.shell.captureEvery, 1);
}

TEST(ProgramOptionsTest, RejectsBadCommandLines)
{
    // An unknown option, a missing value, text for a number, and values just past a range, such as
    // 11 for languages 0-10. "nan" needs its own case because every ordering comparison with it is
    // false, so a test for "too small or too large" alone would let it through.
    const std::vector<std::vector<const char*>> bad = {
        {"--fullscreen"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"},
        {"--dt", "0"}, {"--dt", "nan"}, {"--dt", "2"}, {"--size", "1280"},
        {"--size", "0x720"}, {"--size", "1280x720x3"}, {"--lang", "11"}, {"--capture-every", "0"},
        {"--physics-threads", "0"}, {"--physics-threads", "9"}, {"--physics-threads", "two"},
    };
    for (const auto& args : bad) {
        ProgramOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
        // The program's own test expects exactly one newline on stderr after a bad command line,
        // so a message must not bring one inside it.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ProgramOptionsTest, UnwritableAudioOutputFailsTheCheck)
{
    ProgramOptions o;
    // With a real assets folder, the audio path is what is left to fail. Its parent folder does
    // not exist, so the file cannot be created whatever rights the tests run with.
    o.assets = TOBB_SAMPLE_ASSETS;
    o.audioOut = "/nonexistent/folder/out.wav";
    std::string error;
    EXPECT_FALSE(o.Check(error));
    EXPECT_NE(error.find("/nonexistent/folder/out.wav"), std::string::npos);
}

TEST(ProgramOptionsTest, MissingAssetsFolderFailsTheCheck)
{
    ProgramOptions o;
    o.assets = "/nonexistent/assets";
    std::string error;
    EXPECT_FALSE(o.Check(error));
    EXPECT_NE(error.find("/nonexistent/assets"), std::string::npos);
}

TEST(ProgramOptionsTest, ABadValueSaysWhatTheOptionTakes)
{
    // A message names the option, the value as typed and, in brackets, what the option takes. The
    // last case breaks a rule between two options, so it quotes no value. The --capture-every 0
    // case passes --capture as well, to reach the range error and not that rule.
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--lang", "11"}, "bad value for --lang: 11 (takes a language id 0-10)"},
        {{"--frames", "-3"}, "bad value for --frames: -3 (takes a whole number of frames, 0 or more)"},
        {{"--dt", "2"}, "bad value for --dt: 2 (takes seconds above 0 and at most 1)"},
        {{"--size", "8x8"}, "bad value for --size: 8x8 (takes WxH pixels, each 16-16384)"},
        {{"--physics-threads", "9"}, "bad value for --physics-threads: 9 (takes a whole number of threads, 1-8)"},
        {{"--capture", "/c", "--capture-every", "0"},
         "bad value for --capture-every: 0 (takes a whole number of frames, 1 or more)"},
        {{"--level", "nowhere.bin"},
         "bad value for --level: nowhere.bin (takes a level name of the level table, forest01.bin .. "
         "hell09.bin)"},
        {{"--capture-every", "5"}, "--capture-every needs --capture DIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ProgramOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error));
        EXPECT_EQ(error, c.says);
    }
}

TEST(ProgramOptionsTest, ALevelGivenByAPathIsTakenByItsName)
{
    // Only the part after the last slash is kept, so "/abs/forest02.bin" and the bare name end up
    // the same. The name is what gets looked up in the level table.
    for (const char* value : {"forest02.bin", "build/release/assets/forest02.bin", "/abs/forest02.bin"}) {
        ProgramOptions o;
        std::string error;
        ASSERT_TRUE(Parse({"--level", value}, o, error)) << value << ": " << error;
        EXPECT_EQ(o.level, "forest02.bin");
    }
}

TEST(ProgramOptionsTest, AnUnwritableLogAndAMissingOrBadTouchScriptFailTheCheck)
{
    TempDir dir;
    const std::string bad = dir / "bad.txt";
    // A script line starts with a frame number, so "ten" makes the very first line unreadable.
    std::ofstream(bad) << "ten began 1 2\n";
    const struct {
        const char* log;
        std::string touches;
        std::string says;
    } cases[] = {
        {"/nonexistent/folder/log.txt", "", "cannot write log /nonexistent/folder/log.txt: No such file or directory"},
        {"", "/nonexistent/touches.txt", "cannot read touch script /nonexistent/touches.txt: No such file or directory"},
        {"", bad, bad + ": line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ProgramOptions o;
        o.assets = TOBB_SAMPLE_ASSETS;
        o.log = c.log;
        o.shell.touchScript = c.touches;
        std::string error;
        EXPECT_FALSE(o.Check(error));
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
    }
}

TEST(ProgramOptionsTest, TheHelpGivesEachOptionsMeaningDefaultAndRange)
{
    const std::string usage = ProgramOptions::Usage();
    // The column spacing is part of the match, so realigning the help means editing these strings.
    for (const char* line : {"  --lang ID             language id 0-10 (default: from the locale)",
                             "  --size WxH            window size in pixels, each 16-16384 (default 1280x720)",
                             "  --physics-threads N   run the physics on N threads, 1-8 (default: the machine's",
                             "  --capture-every N     with --capture, write only frames N, 2N, ..., N >= 1 (default 1)"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    // The newline and two spaces require the option to begin a help line of its own, not just be
    // mentioned in another's text. The space after "--capture " keeps the --capture-every line
    // from standing in for it.
    for (const char* option : {"--assets", "--data", "--headless", "--frames", "--dt", "--touches", "--capture ",
                               "--log", "--audio-out", "--check-save", "--level", "--videos", "--help"})
        EXPECT_NE(usage.find(std::string("\n  ") + option), std::string::npos) << option;
}

} // namespace
