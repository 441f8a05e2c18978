// What the program cannot do it refuses at once: one line on standard error
// and the usage status, before any window or level.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Single quotes make the shell take a path as one word with nothing in it expanded; s must hold no
// single quote itself, as that would end the quoting early.
std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

TEST(RefusalProgramTest, AWindowWithoutADisplayIsRefusedWithTheWayOut)
{
    TempDir dir;
    const std::string err = dir / "stderr.txt";
    // No display and no video driver named: nothing could show the window.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + std::string(TOBB_PROGRAM) +
                                "' --frames 10 --data " + Quote(dir / "data") + " --assets " +
                                Quote(TOBB_SAMPLE_ASSETS) + " >/dev/null 2>" + Quote(err);
    // std::system returns a raw wait status, not an exit code, so WIFEXITED has to hold before
    // WEXITSTATUS means anything.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    EXPECT_EQ(text.str(), "stupendous-tobb: no display: set DISPLAY, or run with --headless\n");
}

TEST(RefusalProgramTest, OptionsTheProgramCannotFollowAreUsageErrors)
{
    TempDir dir;
    const std::string bad = dir / "bad.txt";
    std::ofstream(bad) << "12 began 10 10\nsoon ended\n";
    const struct {
        std::string options;
        std::string says;
    } cases[] = {
        {"--log /nonexistent/folder/log.txt",
         "cannot write log /nonexistent/folder/log.txt: No such file or directory"},
        {"--capture-every 20", "--capture-every needs --capture DIR"},
        {"--touches " + Quote(dir / "none.txt"),
         "cannot read touch script " + dir / "none.txt" + ": No such file or directory"},
        {"--touches " + Quote(bad), bad + ": line 2: expected"},
        {"--lang 12", "bad value for --lang: 12 (takes a language id 0-10)"},
        {"--level /some/where/nowhere.bin",
         "bad value for --level: /some/where/nowhere.bin (takes a level name of the level table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const ProgramRun run = RunProgram("--headless --frames 10 --data " + Quote(dir / "data") + " --assets " +
                                          Quote(TOBB_SAMPLE_ASSETS) + " " + c.options);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.stderrText.rfind("stupendous-tobb: " + c.says, 0), 0u) << run.stderrText;
        // The first newline must be the last character, which means exactly one line. Empty output
        // would pass here, since both sides become npos, but it already fails the prefix check
        // above.
        EXPECT_EQ(run.stderrText.find('\n'), run.stderrText.size() - 1) << run.stderrText;
    }
}

}  // namespace
