/*
 * Starts the program on data folders whose settings file, save file or path is spoilt, and checks
 * its exit status, standard error, log and the files it leaves behind. Each test writes the damage
 * into its own temporary folder before the start and reads the results after the program has
 * ended. Runs that should get through a level go through ChildProgram with a time limit; refused
 * starts and --check-save go through RunProgram. A refused data folder gives status 2, a save that
 * fails the check gives 1, and damage the game can repair gives 0.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildProgram.h"
#include "ProgramFiles.h"
#include "platform/SettingsStore.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Handed to each Wait in these tests; a child that has not ended by then fails its test.
constexpr double kPatience = 240.0;

// RunProgram takes one command line, so paths are quoted for it, while ChildProgram is given its
// arguments as a list. The string must hold no single quote itself, as nothing is escaped.
std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

TEST(BrokenFilesProgramTest, ABrokenSettingsFileStartsTheGameWithDefaultsForItsBadKeysAndClampsItsNumbers)
{
    TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(mkdir(data.c_str(), 0755), 0);
    const std::string settings = data + "/" + SettingsStore::kFileName;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the child starts.
    std::ofstream(settings, std::ios::binary) << "\x01\x02 garbage \xff\n"              // line 1
                                              << "score=" << std::string(400, '7') << "\n"  // 2: too long
                                              << "hslots=5\nhslots=6\n"                     // 3, 4: twice
                                              << "level_num=99\n"                           // 5: clamped
                                              << "tcoins=2147483647\n"                      // 6: clamped
                                              << "wslots=-20\n"                             // 7: clamped
                                              << "version=12abc\n"                          // 8: no number
                                              << "krug_c=4\n";                              // 9: taken
    ChildProgram child(With(HeadlessRun(data, dir / "log.txt"), {"--level", "forest01.bin", "--frames", "300"}));
    ASSERT_TRUE(child.Wait(kPatience));
    ASSERT_EQ(child.ExitStatus(), 0) << child.ErrorText();

    const std::string log = ReadAll(dir / "log.txt");
    // A braced list in a range for needs one element type, so the plain literals are wrapped in
    // std::string.
    for (const std::string& line : {
             "Settings: " + settings +
                 ": ignored line 1 not key=integer, line 2 too long, line 4 key given twice, line 8 not key=integer",
             std::string("Settings value level_num 99 out of range 0..42: clamped to 42"),
             std::string("Settings value tcoins 2147483647 out of range 0..999999999: clamped to 999999999"),
             std::string("Settings value wslots -20 out of range 3..8: clamped to 3"),
             std::string("End LoadLevel"),
         })
        EXPECT_NE(log.find(line), std::string::npos) << line;

    // Entering the level saved the record: defaults for the bad keys, clamped
    // numbers, the good one taken; entering forest01 made it the current level.
    PlayerRecord record;
    std::string why;
    ASSERT_TRUE(ReadRecord(data + "/saves.dat", record, why)) << why;
    EXPECT_EQ(record.cur_level, 0);
    // 2147483647 still fits a 32-bit int, so it is read as a number and then clamped to 999999999.
    EXPECT_EQ(record.tcoins, PlayerRecord::kMaxCount);
    // Given twice, as 5 and 6, hslots takes neither value and stays at 3, while wslots reaches 3
    // by the clamp from -20.
    EXPECT_EQ(record.hslots, 3);
    EXPECT_EQ(record.wslots, 3);
    // The score line is 406 characters long and dropped whole, not cut to a shorter number.
    EXPECT_EQ(record.score, 0);
    EXPECT_EQ(record.krug_c, 4);
    // The store was written anew with the game's own lines only.
    const std::string stored = ReadAll(settings);
    EXPECT_NE(stored.find("tcoins=999999999\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("hslots=3\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("krug_c=4\n"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("garbage"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("777"), std::string::npos) << stored;
}

TEST(BrokenFilesProgramTest, ASaveTheCheckRejectsIsKeptAsideAndTheGameGoesOnFromItsFieldsInRange)
{
    TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(mkdir(data.c_str(), 0755), 0);
    const std::string save = data + "/saves.dat";
    // The size is right, so the file passes as a whole record and only its field values are wrong:
    // four 0xff bytes read as a signed int give -1.
    const std::string filled(sizeof(PlayerRecord), '\xff');
    std::ofstream(save, std::ios::binary) << filled;
    // Has to run before the game, which replaces this file with a repaired record.
    EXPECT_EQ(RunProgram("--check-save " + Quote(save)).status, 1);

    ChildProgram child(With(HeadlessRun(data, dir / "log.txt"), {"--level", "forest01.bin", "--frames", "300"}));
    ASSERT_TRUE(child.Wait(kPatience));
    ASSERT_EQ(child.ExitStatus(), 0) << child.ErrorText();
    EXPECT_EQ(ReadAll(data + "/" + PlayersManager::BadSaveName(1)), filled);
    const std::string log = ReadAll(dir / "log.txt");
    // The text stops after a comma because the list of fields goes on.
    EXPECT_NE(log.find("Save file " + save + " has fields out of their ranges (cur_level, check_point,"),
              std::string::npos)
        << log;
    // Entering the level saved a record the check takes.
    const ProgramRun check = RunProgram("--check-save " + Quote(save));
    EXPECT_EQ(check.status, 0) << check.stderrText;
    PlayerRecord record;
    std::string why;
    ASSERT_TRUE(ReadRecord(save, record, why)) << why;
    EXPECT_EQ(record.cur_level, 0);
    // The spoilt hslots comes back as the lowest number allowed.
    EXPECT_EQ(record.hslots, PlayerRecord::kMinSlots);
}

TEST(BrokenFilesProgramTest, ADataPathThatIsNoFolderIsAOneLineErrorWithANonZeroStatus)
{
    TempDir dir;
    std::ofstream(dir / "file") << "not a folder";
    // The first path is a file itself, the second would lie beneath that file; both end in the
    // same system error.
    for (const std::string& data : {dir / "file", dir / "file/data"}) {
        SCOPED_TRACE(data);
        const ProgramRun run =
            RunProgram("--headless --frames 10 --data " + Quote(data) + " --assets " + Quote(TOBB_SAMPLE_ASSETS));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find("cannot use data folder " + data + "/: Not a directory"), std::string::npos)
            << run.stderrText;
    }
}

TEST(BrokenFilesProgramTest, TheSaveCheckTellsAWholeRecordFromABrokenOne)
{
    TempDir dir;
    PlayerRecord good;
    good.version = 17;
    // A save file is the bytes of PlayerRecord as they lie in memory, so a change to its layout
    // changes the file and the 728 in the message below.
    const std::string bytes(reinterpret_cast<const char*>(&good), sizeof good);
    PlayerRecord outside = good;
    // The one field out of range, so the message has to name cur_level and nothing else.
    outside.cur_level = 50;
    const struct {
        const char* name;
        std::string content;
        // Tells a file that does not exist from one that exists with no bytes in it.
        bool write;
        int status;
        const char* says;  // on standard error
    } cases[] = {
        {"a record", bytes, true, 0, ""},
        {"no file", "", false, 1, "No such file or directory"},
        {"empty", "", true, 1, "holds 0 bytes"},
        {"torn", bytes.substr(0, 500), true, 1, "holds 500 bytes"},
        {"longer", bytes + "x", true, 1, "holds more than 728 bytes"},
        {"out of range", std::string(reinterpret_cast<const char*>(&outside), sizeof outside), true, 1,
         "a record with fields out of their ranges (cur_level)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / (std::string(c.name) + ".dat");
        if (c.write)
            std::ofstream(path, std::ios::binary) << c.content;
        const ProgramRun run = RunProgram("--check-save " + Quote(path));
        EXPECT_EQ(run.status, c.status) << run.stderrText;
        if (c.status == 0)
            EXPECT_EQ(run.stderrText, "");
        else
            EXPECT_NE(run.stderrText.find(path + ": " + c.says), std::string::npos) << run.stderrText;
    }
}

TEST(BrokenFilesProgramTest, ASaveDamagedTwiceIsKeptTwiceAndThePlayerIsToldEachTimeInOneLine)
{
    TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(mkdir(data.c_str(), 0755), 0);
    const std::string save = data + "/saves.dat";
    // Two fields are spoilt, cur_level and lives, which gives the count of 2 expected from the
    // first run.
    PlayerRecord outside;
    outside.cur_level = 50;
    outside.lives = -3;
    const std::string damaged[] = {std::string(reinterpret_cast<const char*>(&outside), sizeof outside),
                                   std::string(sizeof(PlayerRecord), '\xff')};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Overwrites the record the previous run repaired. The data folder stays the same, so the
        // second damaged save meets the first kept copy and has to take number 2.
        std::ofstream(save, std::ios::binary) << damaged[run];
        ChildProgram child(With(HeadlessRun(data, dir / "log.txt"), {"--level", "forest01.bin", "--frames", "60"}));
        ASSERT_TRUE(child.Wait(kPatience));
        EXPECT_EQ(child.ExitStatus(), 0) << child.ErrorText();
        const std::string kept = data + "/" + PlayersManager::BadSaveName(run + 1);
        const std::string text = child.ErrorText();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        // rfind with position 0 can match only at the start, so this checks how the text begins.
        EXPECT_EQ(text.rfind("the saved game was damaged: ", 0), 0u) << text;
        EXPECT_NE(text.find(" fields out of range; kept as " + kept + "; play goes on from the repaired record\n"),
                  std::string::npos)
            << text;
        if (run == 0) {
            EXPECT_EQ(text.rfind("the saved game was damaged: 2 fields out of range;", 0), 0u) << text;
        }
    }
    // Compared after both runs, so a second copy written over the first would show here.
    EXPECT_EQ(ReadAll(data + "/" + PlayersManager::BadSaveName(1)), damaged[0]);
    EXPECT_EQ(ReadAll(data + "/" + PlayersManager::BadSaveName(2)), damaged[1]);
}

TEST(BrokenFilesProgramTest, ASaveFileThatIsAFolderIsRefusedAtStartAndASaveThatFailsIsToldOnce)
{
    TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(mkdir(data.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((data + "/saves.dat").c_str(), 0755), 0);
    const ProgramRun refused = RunProgram("--headless --frames 10 --data " + Quote(data) + " --assets " +
                                          Quote(TOBB_SAMPLE_ASSETS));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.stderrText, "stupendous-tobb: " + data + "/saves.dat is a folder, where the game keeps its "
                                  "save file: move it away\n");

    // A save that cannot even open its temporary file fails every time.
    ASSERT_EQ(rmdir((data + "/saves.dat").c_str()), 0);
    // With a folder under the temporary name each open for writing fails, even for root, whom
    // permission bits would not stop.
    ASSERT_EQ(mkdir((data + "/saves.dat.tmp").c_str(), 0755), 0);
    ChildProgram child(With(HeadlessRun(data, dir / "log.txt"), {"--level", "forest01.bin", "--frames", "300"}));
    ASSERT_TRUE(child.Wait(kPatience));
    EXPECT_EQ(child.ExitStatus(), 0) << child.ErrorText();
    // Equality with the whole text, not a search in it, is what proves that the failure is told
    // once.
    EXPECT_EQ(child.ErrorText(), "the game could not be saved to " + data + "/saves.dat: open " + data +
                                     "/saves.dat.tmp: Is a directory; play goes on unsaved\n");
    const std::string log = ReadAll(dir / "log.txt");
    EXPECT_NE(log.find("Not Save " + data + "/saves.dat: open"), std::string::npos) << log;
}

} // namespace
