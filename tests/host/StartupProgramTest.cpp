/*
 * Runs the program headless for a set number of frames and judges its start-up by what it leaves
 * behind: the log, captured frames and a sound file. Each run writes into its own temporary folder
 * through RunHeadless, and the helpers read the results back once the exit status is known to be
 * 0. The frame numbers in the tests rest on the fixed step of a sixtieth of a second, so changing
 * that step moves them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CapturedFrame.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// A headless run at 60 frames a second on the sample pack with its own data
// folder and log; extra holds the options of the case.
ProgramRun RunHeadless(const TempDir& dir, int frames, const std::string& extra)
{
    // extra goes in last and unquoted, so one string can carry several options; callers quote the
    // paths inside it.
    return RunProgram("--headless --dt 0.016666667 --frames " + std::to_string(frames) + " --data " +
                      Quote(dir / "data") + " --log " + Quote(dir / "log.txt") + " --assets " +
                      Quote(TOBB_SAMPLE_ASSETS) + " " + extra);
}

std::vector<std::string> LogLines(const TempDir& dir)
{
    // A log that can't be opened gives an empty list, which then fails the caller's comparison.
    std::ifstream in(dir / "log.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The numbers of the lines that start with prefix, in log order.
std::vector<int> Numbers(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<int> values;
    // atoi starts right after the prefix and stops at the first non-digit: "Intro progress 20"
    // yields 20, and a line with no number there yields 0.
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            values.push_back(std::atoi(line.c_str() + prefix.size()));
    return values;
}

bool IsWhite(const std::array<int, 3>& p)
{
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

TEST(StartupProgramTest, TheLogShowsEveryProgressValueInOrder)
{
    TempDir dir;
    const ProgramRun run = RunHeadless(dir, 120, "");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> lines = LogLines(dir);
    // The whole sequence is compared, so a missing, repeated or swapped value fails as well as a
    // wrong one.
    const std::vector<int> expected = {1, 20, 25, 30, 35, 40, 50, 80, 85, 86, 87, 88, 90, 97, 98, 99, 100};
    EXPECT_EQ(Numbers(lines, "Intro progress "), expected);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Init End"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Init End2"), lines.end());
}

TEST(StartupProgramTest, StageARunsInThe31stFrame)
{
    // Thirty frames log only 1 and a single frame more logs the next five values, so the pair of
    // runs pins the step to frame 31 exactly.
    const struct {
        int frames;
        std::vector<int> progress;
    } cases[] = {
        {30, {1}},
        {31, {1, 20, 25, 30, 35, 40}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const ProgramRun run = RunHeadless(dir, c.frames, "");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        EXPECT_EQ(Numbers(LogLines(dir), "Intro progress "), c.progress) << c.frames;
    }
}

TEST(StartupProgramTest, TheLogoShowsOnWhiteThenFadesIntoTheTitle)
{
    TempDir dir;
    // 120 is a multiple of 4, so the last frame is captured too and can serve as the finished
    // title.
    const ProgramRun run = RunHeadless(dir, 120, "--capture " + Quote(dir / "frames") + " --capture-every 4");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // Below the lettering of the logo's name, and a corner.
    const auto logo = [](const Frame& f) { return f.At(f.width / 2, f.height / 2 + 100); };
    const auto corner = [](const Frame& f) { return f.At(4, 4); };
    const Frame first = ReadFrame(FramePath(dir, 4));
    EXPECT_TRUE(IsWhite(corner(first)));
    EXPECT_LT(logo(first)[0], 128);
    // The title stands alone in the last frame; on the way there each frame
    // comes nearer to it, but for the title's own slow motion.
    const Frame title = ReadFrame(FramePath(dir, 120));
    const auto distance = [&title](const Frame& f) { return MeanDifference(f, title); };
    const double start = distance(first);
    // A clear gap between logo and title is needed first; without it the checks for nearing the
    // title would pass on frames that hardly change.
    EXPECT_GT(start, 20.0);
    double previous = start;
    bool between = false;
    for (int n = 8; n < 120; n += 4) {
        const double d = distance(ReadFrame(FramePath(dir, n)));
        EXPECT_LE(d, previous + 1.0) << n;
        // Some frame must be a real mixture, more than 2 from the title and more than 2 nearer to
        // it than the first; a hard cut would leave this false.
        between = between || (d > 2.0 && d < start - 2.0);
        previous = d;
    }
    EXPECT_TRUE(between);
    // After the loop previous belongs to frame 116, the last capture before the title frame
    // itself.
    EXPECT_LT(previous, 2.0);
}

TEST(StartupProgramTest, OnlyWideWindowsGetBlackSideStrips)
{
    const struct {
        const char* size;
        bool strips;
    } cases[] = {{"2400x1080", true}, {"1024x768", false}, {"1280x720", false}};
    for (const auto& c : cases) {
        TempDir dir;
        const ProgramRun run = RunHeadless(
            dir, 40, std::string("--size ") + c.size + " --capture " + Quote(dir / "frames") + " --capture-every 40");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const Frame f = ReadFrame(FramePath(dir, 40));
        // The columns are taken in from both edges: for a width of 2400 they are 0, 100, 2299 and
        // 2399.
        for (unsigned x : {0u, 100u, f.width - 101, f.width - 1}) {
            const std::array<int, 3> p = f.At(x, f.height / 2);
            if (c.strips)
                EXPECT_EQ(p, (std::array<int, 3>{0, 0, 0})) << c.size << " x " << x;
            else
                EXPECT_TRUE(IsWhite(p)) << c.size << " x " << x;
        }
        // Near the top, column 200 is white at every size, so on 2400x1080 the strip seen at
        // column 100 doesn't reach this point.
        EXPECT_TRUE(IsWhite(f.At(200, 10))) << c.size;
    }
}

TEST(StartupProgramTest, ScriptedTouchesReachTheGameInVirtualUnits)
{
    TempDir dir;
    {
        // The inner block ends the stream's life, so the script is flushed and closed before the
        // program opens it.
        std::ofstream script(dir / "touches.txt");
        script << "# dropped: the intro is still on\n"
               << "20 began 640 360\n20 ended 640 360\n"
               << "150 began 640 360\n151 moved 1280 0\n152 ended 0 720\n";
    }
    const ProgramRun run = RunHeadless(dir, 160, "--touches " + Quote(dir / "touches.txt"));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::vector<std::string> touches;
    for (const std::string& line : LogLines(dir))
        if (line.rfind("mMultiTouch", 0) == 0)
            touches.push_back(line);
    // Window pixels scale by 600/720 and y is counted from the bottom: x 640 becomes 533.33, y 0
    // becomes 600 and y 720 becomes 0.
    const std::vector<std::string> expected = {
        "mMultiTouchBeg 533.33 300.00",
        "mMultiTouchMov 1066.67 600.00",
        "mMultiTouchEnd 0.00 0.00",
    };
    EXPECT_EQ(touches, expected);
}

// Mean of the absolute 16-bit sample values of a PCM WAVE file, past its
// 44-byte header.
double MeanLevel(const std::string& path, size_t& samples)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size check keeps the unsigned subtraction from wrapping on a missing or short file,
    // which counts as no samples. Samples of both channels are counted together.
    samples = bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0;
    double sum = 0.0;
    for (size_t i = 0; i < samples; ++i) {
        // The low byte comes first, and the cast restores the sign: bytes FF FF make 65535, which
        // becomes -1.
        const int16_t v = static_cast<int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
        sum += std::abs(static_cast<int>(v));
    }
    return samples ? sum / static_cast<double>(samples) : 0.0;
}

TEST(StartupProgramTest, TheMenuMusicPlaysOnceStartUpHasFinished)
{
    TempDir dir;
    const ProgramRun run = RunHeadless(dir, 300, "--audio-out " + Quote(dir / "out.wav"));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // MeanLevel fills this in. 300 frames make 5 seconds, or 441000 samples over two channels,
    // while the bound of 352800 leaves a second to spare.
    size_t samples = 0;
    const double level = MeanLevel(dir / "out.wav", samples);
    // Five seconds of stereo at 44.1 kHz, the last four of them with music.
    EXPECT_GT(samples, 44100u * 2 * 4);
    // The mean runs over the whole file, the quiet start included; pure silence would give 0.
    EXPECT_GT(level, 100.0);
}

} // namespace
