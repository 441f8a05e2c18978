#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "ChildProgram.h"
#include "ProgramFiles.h"
#include "support/TempDir.h"

namespace {

// Room for start-up and a level load of the sanitizer build on a busy machine.
constexpr double kPatience = 240.0;
// The level of forest03.bin in the level table.
constexpr int kForest03 = 2;

TEST(LifecycleProgramTest, ClosingTheWindowCtrlCSigtermAndSighupAllLeaveByTheOrdinaryWayOut)
{
    const struct {
        const char* name;
        int signal;  // 0: the window closes
    } cases[] = {{"the window closes", 0}, {"Ctrl-C", SIGINT}, {"SIGTERM", SIGTERM}, {"the terminal closes", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string log = dir / "log.txt";
        const std::string save = dir / "data/saves.dat";
        std::vector<std::string> run = With(HeadlessRun(dir / "data", log), {"--level", "forest03.bin"});
        if (c.signal == 0) {
            // Well after the level has come in.
            std::ofstream(dir / "touches.txt") << "600 close\n";
            run = With(run, {"--touches", dir / "touches.txt"});
        }
        ChildProgram child(run);
        ASSERT_TRUE(WaitForLines(log, "End LoadLevel", 1, kPatience)) << child.ErrorText();
        // Entering the level saved the record; nothing saves it again while
        // the level plays untouched.
        const std::string saved = ReadAll(save);
        if (c.signal != 0)
            child.Signal(c.signal);
        ASSERT_TRUE(child.Wait(kPatience));
        EXPECT_TRUE(child.Exited());
        EXPECT_EQ(child.ExitStatus(), 0) << child.ErrorText();

        const std::string text = ReadAll(log);
        EXPECT_NE(text.find("Ck: sound stopped"), std::string::npos);
        EXPECT_EQ(text.find("Shell: stopped by a signal") != std::string::npos, c.signal != 0);
        EXPECT_EQ(ReadAll(save), saved) << "the way out writes nothing of its own";
        PlayerRecord record;
        std::string why;
        ASSERT_TRUE(ReadRecord(save, record, why)) << why;
        EXPECT_EQ(record.cur_level, kForest03);
    }
}

TEST(LifecycleProgramTest, ASecondStopRequestOnTheWayOutEndsTheProgramAtOnce)
{
    TempDir dir;
    const std::string log = dir / "log.txt";
    ChildProgram child(HeadlessRun(dir / "data", log));
    ASSERT_TRUE(WaitForLines(log, "Init End2", 1, kPatience)) << child.ErrorText();
    // Two signals, so that neither is merged into the other while pending.
    child.Signal(SIGTERM);
    child.Signal(SIGINT);
    ASSERT_TRUE(child.Wait(kPatience));
    ASSERT_TRUE(child.Signalled()) << "exit status " << child.ExitStatus();
    EXPECT_TRUE(child.TermSignal() == SIGINT || child.TermSignal() == SIGTERM) << child.TermSignal();
    EXPECT_EQ(ReadAll(log).find("Ck: sound stopped"), std::string::npos);
}

} // namespace
