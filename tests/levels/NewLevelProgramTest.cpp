#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/ProgramFiles.h"
#include "player/LevelTable.h"
#include "support/TempDir.h"

// A level joins the game by its source and its row in the level table
// alone: a game and a pack built from a copy of the level folder with one
// more source and row hold it, the program enters it by --level as the
// table's last level, and a source the table does not name stops the pack.
namespace {

namespace fs = std::filesystem;

const std::string kNewLevel = "forest06";

std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// Runs a shell command with its output kept in log; its exit status.
int Shell(const std::string& command, const std::string& log)
{
    const int raw = std::system((command + " >" + Quote(log) + " 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The source folder's levels, with the new level (a copy of the second
// forest level under its own name) at the end of the table.
void CopyLevelsWithOneMore(const std::string& folder)
{
    const std::string levels = std::string(TOBB_SOURCE_DIR) + "/tools/levels";
    fs::copy(levels, folder, fs::copy_options::recursive);
    fs::copy_file(folder + "/forest02.txt", folder + "/" + kNewLevel + ".txt");
    std::ofstream(folder + "/levels.table", std::ios::app) << "TOBB_LEVEL(" << kNewLevel << ", 1, 0.8f)\n";
}

}  // namespace

TEST(NewLevelProgramTest, ALevelAddedToACopyOfTheTableIsBuiltAndEnteredAsItsLastLevel)
{
    // The build sits beside the checkout's own builds, at the same depth and
    // of this build's kind, so that the compiler cache serves every source
    // the table does not reach.
    const std::string build = std::string(TOBB_SOURCE_DIR) + "/build/new-level";
    fs::remove_all(build);
    TempDir dir;
    const std::string levels = dir / "levels";
    CopyLevelsWithOneMore(levels);

    auto start = std::chrono::steady_clock::now();
    const std::string configure = "cmake -S " + Quote(TOBB_SOURCE_DIR) + " -B " + Quote(build) +
                                  " -G Ninja -DCMAKE_BUILD_TYPE=" TOBB_BUILD_TYPE " -DTOBB_SANITIZE=" TOBB_BUILD_SANITIZED
                                  " -DTOBB_TESTS=OFF -DTOBB_LEVELS_DIR=" + Quote(levels);
    ASSERT_EQ(Shell(configure, dir / "configure.txt"), 0) << ReadAll(dir / "configure.txt");
    const std::string make = "CCACHE_BASEDIR=" + Quote(TOBB_SOURCE_DIR) + " CCACHE_NOHASHDIR=true cmake --build " +
                             Quote(build) + " -j 6 --target stupendous-tobb tobb-assetgen";
    ASSERT_EQ(Shell(make, dir / "build.txt"), 0) << ReadAll(dir / "build.txt");
    std::printf("the game and the generator of %d levels built in %.0f s\n", LevelTable::kCount + 1,
                SecondsSince(start));

    start = std::chrono::steady_clock::now();
    const std::string assets = dir / "assets";
    ASSERT_EQ(Shell(Quote(build + "/tools/tobb-assetgen") + " " + Quote(assets), dir / "pack.txt"), 0)
        << ReadAll(dir / "pack.txt");
    std::printf("the pack generated in %.0f s\n", SecondsSince(start));
    EXPECT_TRUE(Exists(assets + "/" + kNewLevel + ".bin"));
    EXPECT_EQ(CountLines(ReadAll(assets + "/files.txt"), kNewLevel + ".bin"), 1);

    // Entering it unlocks it on the map as the table's last level, which
    // the game's own table counts.
    const std::string data = dir / "data";
    const std::string log = dir / "log.txt";
    const std::string run = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + Quote(build + "/host/stupendous-tobb") +
                            " --headless --dt 0.016666667 --size 320x180 --frames 300 --assets " + Quote(assets) +
                            " --data " + Quote(data) + " --log " + Quote(log) + " --level " + kNewLevel + ".bin";
    ASSERT_EQ(Shell(run, dir / "run.txt"), 0) << ReadAll(dir / "run.txt");
    const std::string played = ReadAll(log);
    const std::string last = std::to_string(LevelTable::kCount);
    EXPECT_EQ(CountLines(played, "Load Level: " + kNewLevel + ".bin"), 1) << played;
    EXPECT_EQ(CountLines(played, "OnPostLoadLevel End. "), 1) << played;
    EXPECT_GE(CountLines(played, "setSettingsValue max_level " + last), 1) << played;

    // A source beside the table that it does not name stops the generator,
    // which names the file.
    fs::copy_file(levels + "/forest02.txt", levels + "/forest08.txt");
    EXPECT_NE(Shell(Quote(build + "/tools/tobb-assetgen") + " " + Quote(dir / "unlisted"), dir / "unlisted.txt"), 0);
    EXPECT_NE(ReadAll(dir / "unlisted.txt").find("forest08.txt"), std::string::npos) << ReadAll(dir / "unlisted.txt");
    fs::remove_all(build);
}
