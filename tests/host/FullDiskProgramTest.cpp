/*
 * Plays one level normally, keeps the bytes of the three files it wrote, then plays another on the
 * same data folder with file sizes limited to 16 bytes. The second run must log each failed write,
 * still load its level and end with status 0, leaving the files as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "ChildProgram.h"
#include "ProgramFiles.h"
#include "platform/AtomicFile.h"
#include "platform/JavaHost.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

namespace {

constexpr double kPatience = 240.0;
// Smaller than any of the files the game writes, so every write fails.
constexpr long kFileSizeLimit = 16;

TEST(FullDiskProgramTest, WithWritesFailingTheFilesStayAsTheyWereAndTheRunGoesOnToItsLastFrame)
{
    TempDir dir;
    const std::string data = dir / "data";
    const std::vector<std::string> files = {PlayersManager::kSaveFile, SettingsStore::kFileName, JavaHost::kEventsFile};
    {
        ChildProgram first(With(HeadlessRun(data, dir / "log.txt"), {"--level", "forest03.bin", "--frames", "300"}));
        ASSERT_TRUE(first.Wait(kPatience));
        ASSERT_EQ(first.ExitStatus(), 0) << first.ErrorText();
    }
    std::vector<std::string> before;
    for (const std::string& name : files) {
        before.push_back(ReadAll(data + "/" + name));
        // A file of 16 bytes or fewer would fit under the limit, and its write might not fail.
        ASSERT_GT(before.back().size(), size_t(kFileSizeLimit)) << name;
    }

    // Another level: its entry saves a record that differs from the first.
    // The log goes to the pipe, which the limit does not reach.
    ChildProgram second(With(HeadlessRun(data, "/dev/stderr"), {"--level", "forest05.bin", "--frames", "300"}),
                        kFileSizeLimit);
    ASSERT_TRUE(second.Wait(kPatience));
    // The default action of SIGXFSZ ends a process, so this shows whether the program survived the
    // signal and got a write error instead.
    ASSERT_TRUE(second.Exited()) << "ended by signal " << second.TermSignal();
    EXPECT_EQ(second.ExitStatus(), 0);

    const std::string log = second.ErrorText();
    const std::string save = data + "/" + PlayersManager::kSaveFile;
    const std::string settings = data + "/" + SettingsStore::kFileName;
    const std::string events = data + "/" + JavaHost::kEventsFile;
    // The save and the settings fail on their temporary files, the events on the file itself.
    for (const std::string& line : {
             "Not Save " + save + ": write " + AtomicFile::TempPath(save) + ": File too large",
             "Settings: score not stored: write " + AtomicFile::TempPath(settings) + ": File too large",
             "JavaHost: event not written to " + events + ": write " + events + ": File too large",
             std::string("Load Level: forest05.bin"),
             std::string("End LoadLevel"),
         })
        EXPECT_NE(log.find(line), std::string::npos) << line;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string path = data + "/" + files[i];
        EXPECT_EQ(ReadAll(path), before[i]) << files[i];
        // A failed write must also leave no temporary file behind.
        EXPECT_FALSE(Exists(AtomicFile::TempPath(path))) << files[i];
    }
}

} // namespace
