#include <gtest/gtest.h>

#include <vector>

#include "ProgramOptions.h"

namespace {

bool Parse(std::vector<const char*> args, ProgramOptions& options, std::string& error)
{
    args.insert(args.begin(), "stupendous-tobb");
    return options.Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(ProgramOptionsTest, ReadsEveryOption)
{
    ProgramOptions o;
    std::string error;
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
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ProgramOptionsTest, UnwritableAudioOutputFailsTheCheck)
{
    ProgramOptions o;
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

} // namespace
