// The program's own output going to a pipe nobody reads any more: the
// failed writes change neither how the game ends nor its status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ProgramFiles.h"
#include "support/AssetFolderTest.h"
#include "support/TempDir.h"

namespace {

// Runs the program with standard output, and standard error too when asked,
// on a pipe whose reading end is closed before the program starts; answers
// the exit status, or -1 when a signal ended it.
int RunIntoClosedPipe(const std::vector<std::string>& arguments, bool errorsToo)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -2;
    close(fds[0]);
    std::vector<char*> argv;
    std::string program = TOBB_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        if (errorsToo)
            dup2(fds[1], STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using ClosedOutputProgramTest = AssetFolderTest;

TEST_F(ClosedOutputProgramTest, APlayedLevelEndsWithStatus0AndItsRecordSaved)
{
    TempDir dir;
    const std::string data = dir / "data";
    EXPECT_EQ(RunIntoClosedPipe(With(HeadlessRun(data, dir / "log.txt"), {"--level", "forest03.bin", "--frames", "300"}),
                                true),
              0);
    const std::string log = ReadAll(dir / "log.txt");
    EXPECT_NE(log.find("End LoadLevel"), std::string::npos);
    EXPECT_NE(log.find("Ck: sound stopped"), std::string::npos);
    PlayerRecord record;
    std::string why;
    ASSERT_TRUE(ReadRecord(data + "/saves.dat", record, why)) << why;
    EXPECT_EQ(record.cur_level, 2) << "entering forest03.bin saved it as the current level";
}

TEST_F(ClosedOutputProgramTest, AFatalErrorKeepsItsOwnStatus)
{
    LinkSamplePack({"forest01.bin"});
    TempDir dir;
    std::vector<std::string> run = HeadlessRun(dir / "data", dir / "log.txt");
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        if (run[i] == "--assets")
            run[i + 1] = assets.path();
    }
    EXPECT_EQ(RunIntoClosedPipe(With(run, {"--level", "forest01.bin", "--frames", "300"}), true), 1);
    EXPECT_NE(ReadAll(dir / "log.txt").find("ERROR: void Game::Load"), std::string::npos);
    EXPECT_EQ(RunIntoClosedPipe({"--headless", "--frames", "1", "--assets", dir / "nothing"}, true), 2);
}

}  // namespace
