/*
 * Checks the player record from creation through saving, loading and merging. A PlayersManager
 * builds its record when constructed, from the save file if there is a usable one, then raises it
 * with values from the settings store; saving writes both back and advances a counter that tells
 * whether the two are in step. The tests therefore prepare the files first, construct a manager,
 * and then read its fields or the raw bytes on disk. Other tests cover level progress, starting a
 * new game and the text form used to merge two records.
 */
#include "player/PlayersManager.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/log/Globals.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

namespace {

// The save file is the record's memory image, so this size and the offsets used below are the file
// format. The last checked field is the int at 724, which ends at 728.
const size_t kRecordSize = 728;

// Gives an empty string for a missing file; use Exists where the difference matters.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole file. The stream is a temporary, so the bytes are flushed and the file closed
// before the next statement, which is often a manager that loads it.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// True for a directory as well as for a file, as only stat has to succeed.
bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Copies the bytes instead of casting the pointer, which avoids alignment and aliasing trouble.
// The offset is not checked, so the string must hold at least four bytes from there.
int32_t IntAt(const std::string& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

float FloatAt(const std::string& bytes, size_t offset)
{
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Builds what a save file would contain. This works only while PlayerRecord stays a plain type
// without pointers or owned memory.
std::string RecordBytes(const PlayerRecord& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Lowers the largest file this process may write, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default the signal sent when a write passes the limit ends the process. When it is
        // ignored the write fails with an error instead, which is what the code under test has to
        // handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        // Starts from the old limits so that the hard limit stays as it was. Only the soft one is
        // lowered, and the destructor may raise that again without special rights.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_;
};

// Gives each test an empty data folder and a device language of 3, which is why new records are
// expected to have lang_id 3.
class PlayersManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::SetDataPath(data.path());
        SetLogFile(log_path.c_str());
        JavaHost::RestoreAll();
        // Must come before a manager is constructed, since a new record takes its language at that
        // point.
        JavaHost::SetLanguage(3);
    }
    void TearDown() override
    {
        SetLogFile(nullptr);
        FileUtils::SetDataPath("");
        JavaHost::SetLanguage(-1);
    }

    std::string SavePath() const { return data / PlayersManager::kSaveFile; }
    std::string Log() const { return ReadBytes(log_path); }
    std::string Settings() const { return ReadBytes(data / SettingsStore::kFileName); }

    // Declared before log_path, which is built from logs. The log has its own folder so that it
    // does not mix with the save and settings files.
    TempDir data, logs;
    std::string log_path = logs / "log.txt";
};

TEST_F(PlayersManagerTest, TwoSavesFromNothingLeaveTheNewRecord)
{
    PlayersManager players;
    // The constructor registers the object as the instance.
    EXPECT_EQ(PlayersManager::Instance(), &players);
    players.SaveState();
    // A new record starts its counter at 1 and each save adds one, so the file holds 2 here and 3
    // after the next save.
    EXPECT_EQ(IntAt(ReadBytes(SavePath()), 0), 2) << "the save counter after the first save";

    // Set to a value that must not reach the file: the bytes below hold 0 at offset 264, between
    // the current level and the highest level, while the object keeps 3.
    players.check_point = 3;
    players.SaveState();
    EXPECT_EQ(players.check_point, 3) << "the checkpoint survives saves within a run";

    const std::string bytes = ReadBytes(SavePath());
    // Has to be an ASSERT, because the reads below do not check their offsets.
    ASSERT_EQ(bytes.size(), kRecordSize);
    // Pins the layout as well as the starting values. Among them are the counter at 0, the current
    // level at 260, the highest level at 268, both slot counts at 684 and 688, the coins at 692
    // and the language at 720.
    const struct {
        size_t offset;
        int32_t value;
    } ints[] = {
        {0, 3},    {260, 0}, {264, 0}, {268, 42}, {272, 0}, {276, 0}, {280, 15}, {284, 5},
        {288, 0},  {292, 0}, {644, 0}, {648, 0},  {652, 0}, {656, 0}, {660, 0},  {668, 0},
        {672, 0},  {676, 0}, {680, 0}, {684, 3},  {688, 3}, {692, 1000},       {696, 0},
        {700, 0},  {704, 0}, {708, 0}, {720, 3},  {724, 0},
    };
    for (const auto& field : ints)
        EXPECT_EQ(IntAt(bytes, field.offset), field.value) << "offset " << field.offset;
    for (size_t offset : {296, 300, 304, 308, 664})
        EXPECT_EQ(FloatAt(bytes, offset), 0.0f) << "offset " << offset;
    // Fifty ints from 444 on: the last one starts at 640 and ends at 644, where the next group of
    // ints begins. A value of -1 stands for a level without a result.
    for (size_t level = 0; level < 50; ++level)
        EXPECT_EQ(IntAt(bytes, 444 + 4 * level), -1) << "stars of level " << level;
    // These fields are one byte each, so they are compared as single characters and not through
    // IntAt.
    const std::map<size_t, int> flags = {{440, 1}, {441, 1}, {442, 0}, {443, 0}, {712, 1}, {713, 1},
                                         {714, 1}, {715, 0}, {716, 0}, {717, 0}, {718, 0}, {719, 0}};
    for (const auto& [offset, value] : flags)
        EXPECT_EQ(bytes[offset], value) << "offset " << offset;
    EXPECT_EQ(bytes.substr(4, 256), std::string(256, '\0')) << "reserved text area";
    // Two texts of 64 bytes each, from 312 to 376 and from 376 to 440, right before the flags.
    EXPECT_EQ(bytes.substr(312, 128), std::string(128, '\0')) << "boss checkpoint texts";

    // The store keeps its keys sorted, one to a line. Its version equals the counter in the save
    // file, which marks the two as being in step.
    EXPECT_EQ(Settings(), "acc_c=0\nhslots=3\nimm_c=0\nkrug_c=0\nlevel_num=0\nmagnet_c=0\n"
                          "max_level=42\nscore=0\ntcoins=1000\nversion=3\nwslots=3\n");
    // A save goes through this temporary file, and nothing of it may remain after a success.
    EXPECT_FALSE(Exists(SavePath() + ".tmp"));
}

TEST_F(PlayersManagerTest, ASavedRecordIsReadBackWithTheCheckpointAtZero)
{
    {
        PlayersManager players;
        players.tcoins = 730;
        players.cur_level = 17;
        players.check_point = 2;
        players.stars[16] = 3;
        players.sound_on = 0;
        // Comes last because it saves the whole record, including the fields assigned above. It is
        // the only save in this block, and the version of 2 checked at the end shows that
        // destroying the manager adds none.
        players.SetExtData(1.5f, 2.5f, 3, 4, "boss", "phase2");
    }
    // The destructor clears the instance pointer.
    EXPECT_EQ(PlayersManager::Instance(), nullptr);
    // Changed between the two managers so that a language taken from the device would show up as
    // 8.
    JavaHost::SetLanguage(8);
    PlayersManager players;
    EXPECT_EQ(players.tcoins, 730);
    EXPECT_EQ(players.GetCurLevelNum(), 17);
    EXPECT_EQ(players.check_point, 0);
    EXPECT_EQ(players.GetLevelStars(16), 3);
    EXPECT_EQ(players.sound_on, 0);
    EXPECT_EQ(players.GetFloat2(), 2.5f);
    EXPECT_EQ(players.GetInt1(), 3.0f);
    EXPECT_EQ(players.GetString2(), "phase2");
    EXPECT_EQ(players.lang_id, 3) << "the saved language, not the device's";
    EXPECT_EQ(players.version, 2);
}

// There is no save file here, so each row shows what the store does to a new record. Larger values
// are taken up to the field's limit; smaller, zero or negative ones leave the starting value. For
// example, 5000 coins replace 1000, but 200 do not.
TEST_F(PlayersManagerTest, TheSettingsStoreRaisesTheLoadedRecord)
{
    const struct {
        std::map<std::string, int> stored;
        // A pointer to member lets each row name the field it checks, so one loop can serve them
        // all.
        int32_t PlayerRecord::*field;
        int32_t expected;
        const char* what;
    } cases[] = {
        {{{"tcoins", 5000}, {"max_level", 12}}, &PlayerRecord::tcoins, 5000, "coins raised"},
        {{{"tcoins", 5000}, {"max_level", 12}}, &PlayerRecord::max_level, 42, "all levels open"},
        {{{"max_level", 60}}, &PlayerRecord::max_level, 42, "clamped"},
        {{{"tcoins", 200}}, &PlayerRecord::tcoins, 1000, "only raised"},
        {{{"level_num", 7}}, &PlayerRecord::cur_level, 7, "level raised"},
        {{{"level_num", 60}}, &PlayerRecord::cur_level, 42, "level clamped"},
        {{{"score", 900}}, &PlayerRecord::score, 900, "score raised"},
        {{{"hslots", 5}, {"wslots", 8}}, &PlayerRecord::hslots, 5, "heart slots"},
        {{{"hslots", 5}, {"wslots", 8}}, &PlayerRecord::wslots, 8, "water slots"},
        {{{"hslots", 0}}, &PlayerRecord::hslots, 3, "zero is not taken"},
        {{{"magnet_c", 2}}, &PlayerRecord::magnet_c, 2, "bonus taken"},
        {{{"krug_c", -4}}, &PlayerRecord::krug_c, 0, "negative bonus"},
        {{{"imm_c", 1}, {"acc_c", 6}}, &PlayerRecord::acc_c, 6, "boots"},
        {{{"version", 7}}, &PlayerRecord::version, 7, "counter raised"},
        {{{"version", -1}}, &PlayerRecord::version, 1, "counter kept"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each row, as the store lives in the data folder and values of the
        // previous row would otherwise still count. The path has to be set before
        // SettingsStore::Set, and the values before the manager is built.
        TempDir folder;
        FileUtils::SetDataPath(folder.path());
        for (const auto& [key, value] : c.stored)
            SettingsStore::Set(key, value);
        PlayersManager players;
        EXPECT_EQ(players.*c.field, c.expected) << c.what;
    }
}

// The comparison is made for each field, not for the source as a whole: the coins come from the
// save file (8000 over 5000) and the heart slots from the store (7 over 6).
TEST_F(PlayersManagerTest, TheLargerOfSaveFileAndStoreWins)
{
    PlayerRecord saved;
    saved.tcoins = 8000;
    saved.hslots = 6;
    WriteBytes(SavePath(), RecordBytes(saved));
    SettingsStore::Set("tcoins", 5000);
    SettingsStore::Set("hslots", 7);
    PlayersManager players;
    EXPECT_EQ(players.tcoins, 8000);
    EXPECT_EQ(players.hslots, 7);
}

// The store normally only rises, so that an older record cannot take coins away. Spending has to
// lower it, which is allowed when the record's counter equals the stored version before the save.
TEST_F(PlayersManagerTest, SpentCoinsLowerTheStoreOnlyWhenRecordAndStoreAreInStep)
{
    PlayersManager players;
    players.SaveState();  // counter 2, stored version 2
    players.tcoins = 400;
    players.SaveState();
    EXPECT_EQ(SettingsStore::Get("tcoins"), 400);

    // The record's counter is 3 by now, so 9 puts the two out of step. The 100 coins are then not
    // stored, and the counter becomes the larger of the two plus one, 10.
    SettingsStore::Set("version", 9);  // another record saved meanwhile
    players.tcoins = 100;
    players.SaveState();
    EXPECT_EQ(SettingsStore::Get("tcoins"), 400);
    EXPECT_EQ(players.version, 10);
}

// The floors apply to what goes into the store: 3 for both slot counts, 1 for the highest level
// and 0 for the others checked here.
TEST_F(PlayersManagerTest, SavesNeverStoreLessThanTheFloors)
{
    PlayersManager players;
    players.score = -3;
    players.max_level = 0;
    players.hslots = 1;
    players.wslots = 2;
    players.magnet_c = -1;
    players.cur_level = -2;
    players.SaveState();
    const std::map<std::string, int> expected = {{"score", 0},  {"max_level", 1}, {"hslots", 3},
                                                 {"wslots", 3}, {"magnet_c", 0},  {"level_num", 0}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(SettingsStore::Get(key), value) << key;
}

// The new counter is the larger of the two plus one, so 3 and 9 give 10. At INT32_MAX it stays put
// instead of overflowing.
TEST_F(PlayersManagerTest, EverySaveCountsOnePastTheLargerCounter)
{
    const struct {
        int32_t record;
        int stored;  // 0x7fff... none
        int32_t expected;
    } cases[] = {
        {1, -1, 2}, {1, -5, 2}, {5, 3, 6}, {3, 9, 10}, {0, 0, 1}, {INT32_MAX, 4, INT32_MAX},
    };
    for (const auto& c : cases) {
        PlayersManager players;
        // Both counters are set after construction, because the constructor loads the file and the
        // store left by the previous row and would change them.
        SettingsStore::Set("version", c.stored);
        players.version = c.record;
        players.SaveState();
        EXPECT_EQ(players.version, c.expected) << c.record << " " << c.stored;
        EXPECT_EQ(SettingsStore::Get("version"), c.expected);
        EXPECT_EQ(IntAt(ReadBytes(SavePath()), 0), c.expected);
    }
}

// The new record goes to a temporary file and takes the place of the old one only when it is
// complete. A failure at either step must leave the old save byte for byte.
TEST_F(PlayersManagerTest, ASaveThatCannotBeWrittenLeavesThePreviousFile)
{
    PlayersManager players;
    players.tcoins = 1234;
    players.SaveState();
    const std::string before = ReadBytes(SavePath());
    players.tcoins = 99;

    {
        // Room for the settings file but not for a whole record (nor for
        // much of the log).
        FileSizeLimit full_disk(300);
        players.SaveState();
    }
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_FALSE(Exists(SavePath() + ".tmp"));
    EXPECT_EQ(players.tcoins, 99) << "the record in memory stays";

    // The temporary file cannot even be opened.
    ASSERT_EQ(mkdir((SavePath() + ".tmp").c_str(), 0755), 0);
    players.SaveState();
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_NE(Log().find("Not Save " + SavePath() + ": open"), std::string::npos);
    EXPECT_EQ(Log().find("/sdcard"), std::string::npos) << "nothing is written elsewhere";
}

// The size must match exactly. Each file that does not is moved under the next free number, which
// is why kept runs along with the loop and earlier copies survive.
TEST_F(PlayersManagerTest, ASaveFileOfTheWrongSizeIsKeptAsideForANewRecord)
{
    int kept = 0;
    for (size_t size : {size_t(0), size_t(100), kRecordSize - 1, kRecordSize + 1, size_t(4000)}) {
        PlayerRecord other;
        other.tcoins = 77;
        // A record followed by padding and cut to size: 727 bytes lack only the last byte, and 729
        // have the whole record plus one. Reading the record anyway would show 77 coins instead of
        // 1000.
        const std::string broken = (RecordBytes(other) + std::string(4000, 'x')).substr(0, size);
        WriteBytes(SavePath(), broken);

        PlayersManager players;
        EXPECT_EQ(players.tcoins, 1000) << size;
        EXPECT_EQ(players.lives, 15) << size;
        EXPECT_EQ(players.lang_id, 3) << "a new record takes the device language";
        EXPECT_FALSE(Exists(SavePath())) << size;
        EXPECT_EQ(ReadBytes(data / PlayersManager::BadSaveName(++kept)), broken) << size;
    }
    EXPECT_NE(Log().find("not a record"), std::string::npos);
}

// Loading brings fields into range one by one: the level to 0 through 42, stars to -1 through 3.
// The highest level becomes 42 even from 5.
TEST_F(PlayersManagerTest, FieldsReadBackAreClampedToTheirRanges)
{
    PlayerRecord outside;
    outside.cur_level = 99;
    outside.max_level = 5;
    outside.check_point = 4;
    outside.stars[0] = 7;
    outside.stars[1] = -5;
    outside.stars[2] = 2;
    outside.always_one[1] = 0;
    // Fills all 64 bytes and leaves no terminator. Loading has to end the text in its last byte,
    // which leaves 63 characters.
    std::memset(outside.ext_text1, 'a', sizeof outside.ext_text1);
    // The language wraps around modulo 11 instead of being cut off: 13 gives 2, -1 and -12 both
    // give 10, 11 gives 0. INT32_MIN leaves a remainder of -2 and so gives 9.
    const struct {
        int32_t saved, expected;
    } languages[] = {{13, 2}, {-1, 10}, {-12, 10}, {10, 10}, {11, 0}, {INT32_MIN, 9}};
    for (const auto& language : languages) {
        outside.lang_id = language.saved;
        WriteBytes(SavePath(), RecordBytes(outside));
        PlayersManager players;
        EXPECT_EQ(players.lang_id, language.expected) << language.saved;
        EXPECT_EQ(players.GetCurLevelNum(), 42);
        EXPECT_EQ(players.GetMaxLevelNum(), 42);
        EXPECT_EQ(players.GetLevelStars(0), 3);
        EXPECT_EQ(players.GetLevelStars(1), -1);
        EXPECT_EQ(players.GetLevelStars(2), 2);
        EXPECT_EQ(players.always_one[1], 1);
        EXPECT_EQ(players.GetString1(), std::string(63, 'a'));
    }
    outside.cur_level = -4;
    WriteBytes(SavePath(), RecordBytes(outside));
    EXPECT_EQ(PlayersManager().GetCurLevelNum(), 0);
}

// Such a file has the right size, so its record is still used after the bad fields are corrected,
// while the original bytes are moved aside for inspection.
TEST_F(PlayersManagerTest, ASaveWithFieldsOutOfRangeIsKeptAsideAndItsTrustedFieldsStay)
{
    PlayerRecord outside;
    outside.tcoins = 555;
    outside.stars[3] = 2;
    outside.lives = -1;
    outside.hslots = 200;
    // Not a number fails every comparison, so a plain check against a lower and an upper bound
    // would not correct it.
    outside.play_time = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        // Every int in this record reads as -1 and every float as not a number. The expected text
        // is only the start of the field list, so it has no closing bracket.
        std::string bytes;
        const char* fields;
    } cases[] = {
        {"three fields", RecordBytes(outside), "(lives, play_time, hslots)"},
        {"all bytes 0xFF", std::string(kRecordSize, '\xff'), "(cur_level, check_point, max_level, score, lives, ext_float1"},
    };
    int kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(SavePath(), c.bytes);
        const std::string bad = data / PlayersManager::BadSaveName(++kept);
        PlayersManager players;
        // Checked on the record after loading, so it is empty although the log names the fields
        // that were wrong in the file.
        EXPECT_TRUE(players.OutOfRange().empty()) << players.OutOfRange();
        EXPECT_FALSE(Exists(SavePath()));
        EXPECT_EQ(ReadBytes(bad), c.bytes);
        EXPECT_NE(Log().find("Save file " + SavePath() + " has fields out of their ranges " + c.fields),
                  std::string::npos)
            << Log();
        EXPECT_NE(Log().find("brought into range: kept as " + bad), std::string::npos);
    }
    // Written again because the first copy was moved aside. In range, coins and stars keep their
    // values; out of range, lives go up to 0 and slots down to the maximum.
    WriteBytes(SavePath(), RecordBytes(outside));
    PlayersManager players;
    EXPECT_EQ(players.tcoins, 555);
    EXPECT_EQ(players.GetLevelStars(3), 2);
    EXPECT_EQ(players.lives, 0);
    EXPECT_EQ(players.hslots, PlayerRecord::kMaxSlots);
    EXPECT_EQ(players.play_time, 0.0f);
}

TEST_F(PlayersManagerTest, TheDeviceLanguageIsClampedToo)
{
    // The same wrap as for a saved language: 14 - 11 gives 3. A new folder each time means there
    // is no saved language to use instead.
    for (const auto& [device, expected] : std::map<int, int>{{14, 3}, {10, 10}, {0, 0}}) {
        TempDir folder;
        FileUtils::SetDataPath(folder.path());
        JavaHost::SetLanguage(device);
        EXPECT_EQ(PlayersManager().lang_id, expected) << device;
    }
}

TEST_F(PlayersManagerTest, LevelProgressOperations)
{
    PlayersManager players;
    players.SetCurLevelNum(5);
    EXPECT_EQ(IntAt(ReadBytes(SavePath()), 260), 5) << "SetCurLevelNum saves";
    players.check_point = 2;
    players.energy = 1;
    players.SetExtData(1, 2, 3, 4, "a", "b");

    // The arguments are level, lives, score and stars. Finishing level 5 moves on to 6, refills
    // the energy from 1 to 5, and clears the checkpoint and the boss data set above.
    players.SetLevelComplete(5, 4, 1234, 2);
    EXPECT_EQ(players.GetLevelStars(5), 2);
    EXPECT_EQ(players.GetCurLevelNum(), 6);
    EXPECT_EQ(players.check_point, 0);
    EXPECT_EQ(players.energy, 5);
    EXPECT_EQ(players.lives, 4);
    EXPECT_EQ(players.GetMaxScore(), 1234);
    EXPECT_EQ(players.level_start_score, 1234);
    EXPECT_EQ(players.GetMaxLevelNum(), 42);
    EXPECT_EQ(players.GetFloat1(), 0.0f);
    EXPECT_EQ(players.GetInt2(), 0.0f);
    EXPECT_EQ(players.GetString1(), "");
    EXPECT_EQ(IntAt(ReadBytes(SavePath()), 260), 6) << "SetLevelComplete saves";

    // The first level's start records level -1 as done.
    players.cur_level = 0;
    // The next level is the argument plus one, here 0, but the stars go to the current level. That
    // is why level 0 gets the 1 although -1 was passed.
    players.SetLevelComplete(-1, 5, 0, 1);
    EXPECT_EQ(players.GetCurLevelNum(), 0);
    EXPECT_EQ(players.GetLevelStars(0), 1);
    EXPECT_TRUE(players.IsFirstLevel());

    // A current level outside the stars array writes no stars.
    players.cur_level = 50;
    // Watched for an overwrite: the stars array has 50 entries, so index 50 lies just past its end
    // and must not be written.
    players.coins_collected = 11;
    players.SetLevelComplete(50, 5, 0, 3);
    EXPECT_EQ(players.coins_collected, 11);
    for (int level : {-1, 50, 1000})
        EXPECT_EQ(players.GetLevelStars(level), -1) << level;
}

TEST_F(PlayersManagerTest, CheckpointAndClearingTheRunDoNotSave)
{
    PlayersManager players;
    // The arguments are level, checkpoint, lives, energy, score and the score at the level's
    // start.
    players.SetCheckPoint(9, 2, 7, 3, 500, 450);
    EXPECT_FALSE(Exists(SavePath()));
    EXPECT_EQ(players.cur_level, 9);
    EXPECT_EQ(players.check_point, 2);
    EXPECT_EQ(players.lives, 7);
    EXPECT_EQ(players.energy, 3);
    EXPECT_EQ(players.score, 500);
    EXPECT_EQ(players.level_start_score, 450);
    EXPECT_FALSE(players.IsFirstLevel());

    players.SetExtData(1, 2, 3, 4, "x", "y");
    // SetExtData has just saved. Its file is removed so that one found afterwards could only come
    // from ClearCurPlayerData.
    std::remove(SavePath().c_str());
    players.ClearCurPlayerData();
    EXPECT_FALSE(Exists(SavePath()));
    EXPECT_EQ(players.cur_level, 0);
    EXPECT_EQ(players.score, 0);
    EXPECT_EQ(players.level_start_score, 0);
    // Clearing a run gives 5 lives, while a new record starts with 15.
    EXPECT_EQ(players.lives, 5);
    EXPECT_EQ(players.energy, 5);
    EXPECT_EQ(players.GetString2(), "");
    EXPECT_EQ(players.GetMaxLevelNum(), 42);
    EXPECT_TRUE(players.IsFirstLevel());
}

// Progress and statistics go back to their start, while coins, slots and bonuses stay.
// new_game_count goes up by one, which lets the text merge tell one game from another.
TEST_F(PlayersManagerTest, ResetGameStartsANewGameAndKeepsPurchases)
{
    PlayersManager players;
    players.stars[3] = 2;
    players.score = 800;
    players.cur_level = 12;
    players.free_save_me = 2;
    players.play_time = 90;
    players.tcoins = 3000;
    players.hslots = 5;
    players.magnet_c = 4;
    players.ResetGame();
    for (int level = 0; level < PlayerRecord::kStarSlots; ++level)
        EXPECT_EQ(players.GetLevelStars(level), -1);
    EXPECT_EQ(players.score, 0);
    EXPECT_EQ(players.cur_level, 0);
    EXPECT_EQ(players.free_save_me, 0);
    EXPECT_EQ(players.play_time, 0.0f);
    EXPECT_EQ(players.new_game_count, 1);
    EXPECT_EQ(players.GetMaxLevelNum(), 42);
    EXPECT_EQ(players.tcoins, 3000);
    EXPECT_EQ(players.hslots, 5);
    EXPECT_EQ(players.magnet_c, 4);
    EXPECT_EQ(IntAt(ReadBytes(SavePath()), 660), 1) << "saved";
}

// A text field holds 64 bytes, one of them for the terminator. The 100 characters are cut to 63,
// and the second text of exactly 63 fits whole.
TEST_F(PlayersManagerTest, BossTextsAreCutTo63Characters)
{
    PlayersManager players;
    const std::string longText(100, 'q');
    players.SetExtData(0.5f, 0.25f, 7, 8, longText, std::string(63, 'r'));
    EXPECT_EQ(players.GetString1(), longText.substr(0, 63));
    EXPECT_EQ(players.GetString2(), std::string(63, 'r'));
    EXPECT_EQ(players.GetFloat1(), 0.5f);
    EXPECT_EQ(players.GetFloat2(), 0.25f);
    EXPECT_EQ(players.GetInt1(), 7.0f);
    EXPECT_EQ(players.GetInt2(), 8.0f);
    EXPECT_EQ(ReadBytes(SavePath()).substr(312, 64), longText.substr(0, 63) + '\0') << "saved";
}

// The counters change only the record in memory; the next save, for whatever reason, writes them.
TEST_F(PlayersManagerTest, StatisticsCountWithoutSaving)
{
    PlayersManager players;
    players.IncC();
    players.IncC();
    players.IncFR();
    players.IncSC();
    players.IncT(1.5f);
    players.IncT(2.0f);
    EXPECT_EQ(players.coins_collected, 2);
    EXPECT_EQ(players.enemies_defeated, 1);
    EXPECT_EQ(players.secrets_found, 1);
    EXPECT_EQ(players.play_time, 3.5f);
    EXPECT_FALSE(players.iCloudLoadEnd());
    EXPECT_FALSE(Exists(SavePath()));
}

// The expected text of an untouched record: an opening marker, the fields, fifty star values, a
// closing marker, and then the krug_c count with its own closing bracket.
std::string NewRecordText()
{
    std::string stars;
    for (int i = 0; i < 50; ++i)
        stars += "-1 ";
    return "[[[[[ 0 42 0 0 0 0 0 0 1 0 1 0 1 0 0 0 1000 3 3 0 " + stars + "]]]]] 0 ]";
}

TEST_F(PlayersManagerTest, TheTextFormListsTheProgressInItsOrder)
{
    PlayersManager players;
    EXPECT_EQ(players.DataToString(), NewRecordText());

    players.new_game_count = 2;
    players.play_time = 12.5f;
    players.shop_video_item = 5;
    players.reserved_flag = 1;
    players.stars[0] = 3;
    players.krug_c = 4;
    players.tcoins = 20;
    const std::string text = players.DataToString();
    // The first 30 characters run from the opening marker through the tenth field, with
    // new_game_count first and play_time sixth.
    EXPECT_EQ(text.substr(0, 30), "[[[[[ 2 42 0 0 0 12.5 0 0 1 1 ");
    EXPECT_NE(text.find(" 1 1 1 0 0 0 20 3 3 0 3 -1 "), std::string::npos) << text;
    // The last nine characters hold the closing marker, krug_c and the final bracket.
    EXPECT_EQ(text.substr(text.size() - 9), "]]]]] 4 ]");
}

TEST_F(PlayersManagerTest, TheTextFormMergesIntoTheRecord)
{
    PlayersManager text_source;
    text_source.tcoins = 5000;
    text_source.cur_level = 9;
    text_source.stars[2] = 3;
    text_source.free_save_me = 4;
    text_source.krug_c = 6;
    text_source.reserved_flag = 1;
    const std::string text = text_source.DataToString();

    PlayersManager players;
    players.tcoins = 7000;
    players.stars[2] = 1;
    players.stars[3] = 2;
    players.free_save_me = 2;
    // Both records have a new_game_count of 0 and so belong to the same game. The merge then takes
    // the larger coins and the better stars for each level, but the smaller free_save_me.
    ASSERT_TRUE(players.StringToData(text));
    EXPECT_EQ(players.tcoins, 7000) << "the larger";
    EXPECT_EQ(players.cur_level, 9);
    EXPECT_EQ(players.GetLevelStars(2), 3);
    EXPECT_EQ(players.GetLevelStars(3), 2);
    EXPECT_EQ(players.free_save_me, 2) << "the smaller";
    EXPECT_EQ(players.krug_c, 6);
    EXPECT_EQ(players.reserved_flag, 1);
    EXPECT_NE(Log().find("icloud Normal"), std::string::npos);

    // Another game's text replaces the values; without the closing "]" the
    // rings are not taken.
    players.new_game_count = 3;
    players.krug_c = 1;
    std::string unclosed = text;
    unclosed.back() = 'x';
    ASSERT_TRUE(players.StringToData(unclosed));
    EXPECT_EQ(players.tcoins, 5000);
    EXPECT_EQ(players.free_save_me, 4);
    EXPECT_EQ(players.GetLevelStars(3), -1);
    EXPECT_EQ(players.new_game_count, 0);
    EXPECT_EQ(players.krug_c, 1);
    EXPECT_EQ(players.GetMaxLevelNum(), 42);
    EXPECT_NE(Log().find("icloud Reset"), std::string::npos);
}

TEST_F(PlayersManagerTest, TextsWithoutTheMarkersChangeNothing)
{
    PlayersManager players;
    const std::string good = NewRecordText();
    // In turn: no text, an opening marker one bracket short, a closing marker one bracket short, a
    // text cut off before its closing marker, and letters in place of numbers.
    const std::string texts[] = {
        "",
        "[[[[ " + good.substr(6),
        good.substr(0, good.size() - 9) + "]]]] 0 ]",
        good.substr(0, 40),
        "[[[[[ a b c",
    };
    // The good text holds 1000 coins, so a merge that had begun before the fault was noticed would
    // raise this 1.
    players.tcoins = 1;
    for (const auto& text : texts) {
        EXPECT_FALSE(players.StringToData(text)) << text;
        EXPECT_EQ(players.tcoins, 1);
        EXPECT_EQ(players.max_level, 42);
    }
}

TEST_F(PlayersManagerTest, FileExistsWhenItCanBeOpened)
{
    WriteBytes(data / "a.txt", "x");
    EXPECT_TRUE(PlayersManager::MFileExists((data / "a.txt").c_str()));
    EXPECT_FALSE(PlayersManager::MFileExists((data / "b.txt").c_str()));
    // A null path is accepted and counts as a file that does not exist.
    EXPECT_FALSE(PlayersManager::MFileExists(nullptr));
}

} // namespace
