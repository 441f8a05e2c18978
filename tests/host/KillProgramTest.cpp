#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "ChildProgram.h"
#include "ProgramFiles.h"
#include "platform/AtomicFile.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

namespace {

constexpr double kPatience = 240.0;
const char* const kSaveBegins = " PlayersManager::SaveState ";
const char* const kSaveEnds = " PlayersManager::SaveState End ";

// Play in forest01.bin in the 320 x 180 window (y down): Skip ends the
// intro story, then every 200 frames the pause corner, the pause window's
// restart button (each restart saves the record a few times), then a run
// to the right.
std::string PlayingScript()
{
    std::ostringstream script;
    script << "400 began 32 164\n403 ended 32 164\n";
    for (long f = 600; f < 200000; f += 200)
        script << f << " began 308 10\n" << f + 3 << " ended 308 10\n"
               << f + 40 << " began 64 90\n" << f + 43 << " ended 64 90\n"
               << f + 100 << " began 88 162\n" << f + 160 << " ended 88 162\n";
    return script.str();
}

long FromEnvironment(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// The "version" of the settings store, which every save raises before it
// writes the record; -1 when the store holds none. Every line must be one
// of the store's own.
int StoredVersion(const std::string& path)
{
    std::istringstream lines(ReadAll(path));
    int version = -1;
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        EXPECT_NE(equals, std::string::npos) << "a torn settings line: " << line;
        if (line.compare(0, equals, "version") == 0)
            version = std::atoi(line.c_str() + equals + 1);
    }
    return version;
}

// Kills the program at a random moment around one of its saves, many times
// over one data folder (TOBB_KILL_RUNS times, 3 by default, seeded by
// TOBB_KILL_SEED); after every kill the record reads back whole and is the
// last one saved or the one before, and the next start reads it.
TEST(KillProgramTest, KillsDuringPlayNeverLeaveATornOrEmptyRecord)
{
    const long runs = FromEnvironment("TOBB_KILL_RUNS", 3);
    const auto seed = static_cast<uint32_t>(FromEnvironment("TOBB_KILL_SEED", 38));
    std::mt19937 random(seed);
    TempDir dir;
    const std::string data = dir / "data";
    const std::string save = data + "/saves.dat";
    const std::string settings = data + "/" + SettingsStore::kFileName;
    std::ofstream(dir / "touches.txt") << PlayingScript();

    int last = 0;
    int midSave = 0;
    int previousOne = 0;
    int leftTemp = 0;
    for (long run = 0; run < runs; ++run) {
        // The first save of a run completes before the second begins, so
        // every kill finds at least one record written.
        const int saves = 2 + static_cast<int>(random() % 6);
        const int delay = random() % 2 ? static_cast<int>(random() % 2000) : static_cast<int>(random() % 100000);
        SCOPED_TRACE("run " + std::to_string(run) + ": killed " + std::to_string(delay) + " us after save " +
                     std::to_string(saves) + " began");
        const std::string log = dir / ("log-" + std::to_string(run) + ".txt");
        {
            ChildProgram child(With(HeadlessRun(data, log),
                                    {"--level", "forest01.bin", "--touches", dir / "touches.txt"}));
            ASSERT_TRUE(WaitForLines(log, kSaveBegins, saves, kPatience)) << child.ErrorText();
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            child.Signal(SIGKILL);
            ASSERT_TRUE(child.Wait(kPatience));
            ASSERT_EQ(child.TermSignal(), SIGKILL) << child.ErrorText();
        }
        const std::string text = ReadAll(log);
        if (run > 0) {
            EXPECT_NE(text.find("Load State Verions of save " + std::to_string(last) + " "), std::string::npos)
                << "the start read the record the last run left";
        }
        EXPECT_EQ(text.find("not a record"), std::string::npos);
        midSave += CountLines(text, kSaveBegins) > CountLines(text, kSaveEnds);
        leftTemp += Exists(AtomicFile::TempPath(save)) || Exists(AtomicFile::TempPath(settings));

        PlayerRecord record;
        std::string why;
        ASSERT_TRUE(ReadRecord(save, record, why)) << why;
        EXPECT_TRUE(record.IsNormal());
        const int stored = StoredVersion(settings);
        EXPECT_TRUE(record.version == stored || record.version == stored - 1)
            << "record " << record.version << ", store " << stored;
        previousOne += record.version == stored - 1;
        EXPECT_GE(record.version, last) << "a save was lost";
        last = record.version;
        EXPECT_FALSE(Exists(data + "/" + PlayersManager::BadSaveName(1)));
    }

    ChildProgram after(With(HeadlessRun(data, dir / "after.txt"), {"--frames", "60"}));
    ASSERT_TRUE(after.Wait(kPatience));
    EXPECT_EQ(after.ExitStatus(), 0) << after.ErrorText();
    EXPECT_NE(ReadAll(dir / "after.txt").find("Load State Verions of save " + std::to_string(last) + " "),
              std::string::npos);
    std::printf("kill test, seed %u: %ld kills, %d during a save, %d left the record before the last "
                "begun save, %d left a temporary file; last record save %d\n",
                seed, runs, midSave, previousOne, leftTemp, last);
}

} // namespace
