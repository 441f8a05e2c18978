/*
 * Keeps the player's progress in step between memory, the save file and the settings store.
 * Construction loads the file over the new-record values, raises fields to what the store holds
 * and then normalizes the result. A save goes the other way: it mirrors the listed fields into the
 * store, raises the version counter and writes a copy of the record to the file. The version tells
 * whether the store is in step, which decides if stored coins may fall. A separate text form is
 * merged in or taken over, depending on the new-game count.
 */
#include "player/PlayersManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "graphics/FontHelper.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/SettingsStore.h"

// A data member added to the class would fail here, so state that must stay out of the save lives
// in file variables such as save_failure_told.
static_assert(sizeof(PlayersManager) == sizeof(PlayerRecord), "the manager is the record");

namespace {

// The progress fields mirrored into the settings store, in the order a save
// writes them, with the least value a save stores and the range a stored
// value must lie in to be taken. Bonus counts are taken from the store even
// when it holds 0; the others only when it holds more.
constexpr int32_t kMaxCount = PlayerRecord::kMaxCount;
constexpr int32_t kLastLevel = PlayerRecord::kLastLevel;
const struct {
    const char* key;
    int32_t PlayerRecord::*field;
    // The least value written, apart from the range for reading: a max_level of 0 with nothing
    // stored goes out as max(1, -1, 0) = 1.
    int32_t floor;
    bool bonus;
    int32_t low, high;
} kMirrored[] = {
    {"score", &PlayerRecord::score, 0, false, 0, kMaxCount},
    {"max_level", &PlayerRecord::max_level, 1, false, 0, kLastLevel},
    {"tcoins", &PlayerRecord::tcoins, 0, false, 0, kMaxCount},
    {"level_num", &PlayerRecord::cur_level, 0, false, 0, kLastLevel},
    {"magnet_c", &PlayerRecord::magnet_c, 0, true, 0, kMaxCount},
    {"acc_c", &PlayerRecord::acc_c, 0, true, 0, kMaxCount},
    {"imm_c", &PlayerRecord::imm_c, 0, true, 0, kMaxCount},
    {"krug_c", &PlayerRecord::krug_c, 0, true, 0, kMaxCount},
    {"hslots", &PlayerRecord::hslots, 3, false, PlayerRecord::kMinSlots, PlayerRecord::kMaxSlots},
    {"wslots", &PlayerRecord::wslots, 3, false, PlayerRecord::kMinSlots, PlayerRecord::kMaxSlots},
};
// StoredValue passes this through unclamped, so an unset key is not mistaken for a real value at
// the low bound; hslots would otherwise read as 3.
constexpr int kUnsetValue = -1;

const float kGCInterval = 60.0f;
float last_gc_time = 0.0f;

const char* const kTextStart = "[[[[[";
const char* const kTextMarker = "]]]]]";
const char* const kTextEnd = "]";

// Calls f with the same field of every record, for each field of the text
// form in its order.
template <typename F, typename... Records>
void ForTextFields(F&& f, Records&... records)
{
    // Position alone identifies a value in the text, so reordering or inserting a field here would
    // shift the later values of texts already written. krug_c is absent because it follows the
    // marker.
    f(records.new_game_count...);
    f(records.max_level...);
    f(records.cur_level...);
    f(records.coins_collected...);
    f(records.enemies_defeated...);
    f(records.play_time...);
    f(records.secrets_found...);
    f(records.score...);
    f(records.always_one[2]...);
    f(records.reserved_flag...);
    f(records.always_one[1]...);
    f(records.shop_video_item...);
    f(records.always_one[0]...);
    f(records.imm_c...);
    f(records.acc_c...);
    f(records.magnet_c...);
    f(records.tcoins...);
    f(records.wslots...);
    f(records.hslots...);
    f(records.free_save_me...);
    for (int i = 0; i < PlayerRecord::kStarSlots; ++i)
        f(records.stars[i]...);
}

struct WriteField {
    std::ostringstream& out;
    void operator()(int32_t value) const { out << value << ' '; }
    void operator()(float value) const { out << value << ' '; }
    void operator()(uint8_t value) const { out << (value ? 1 : 0) << ' '; }
};

struct ReadField {
    std::istringstream& in;
    void operator()(int32_t& value) const { in >> value; }
    void operator()(float& value) const { in >> value; }
    void operator()(uint8_t& value) const
    {
        // Extraction straight into a uint8_t would take one character, turning '1' into 49. When
        // no number can be read, value keeps what it had.
        int flag = 0;
        if (in >> flag)
            value = flag != 0;
    }
};

// Merges records of the same new-game count. The -1 of an uncompleted level loses to any earned
// stars, and a flag set on either side stays set.
struct TakeLarger {
    void operator()(int32_t& mine, int32_t text) const { mine = std::max(mine, text); }
    void operator()(float& mine, float text) const { mine = std::max(mine, text); }
    void operator()(uint8_t& mine, uint8_t text) const { mine = (mine || text) ? 1 : 0; }
};

struct TakeText {
    template <typename T>
    void operator()(T& mine, T text) const { mine = text; }
};

void CopyText(char (&field)[PlayerRecord::kTextSize], const std::string& text)
{
    const size_t length = std::min(text.size(), sizeof field - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Uses Instance() unchecked, so it may be registered with FontHelper only while a manager is
// current.
int CurrentLanguage()
{
    return PlayersManager::Instance()->lang_id;
}

// The fields a comma-separated list of field names names.
int FieldCount(const std::string& names)
{
    return names.empty() ? 0 : 1 + static_cast<int>(std::count(names.begin(), names.end(), ','));
}

// A failed save is told on standard error once a run; the log has each one.
bool save_failure_told = false;

// Whether anything, even a file nobody may read, stands under the name.
bool Taken(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

} // namespace

PlayersManager::PlayersManager()
{
    Current<PlayersManager>::Set(this);
    FontHelper::SetLanguageQuery(CurrentLanguage);
    const int device_language = JNIMetods::getLangId();
    AddToLog("Lang: %d", device_language);
    if (!LoadFile())
        lang_id = device_language;
    // Loading overwrites the whole record, so the store can be merged only afterwards; Normalize
    // comes last to cover values from both.
    MergeSettings();
    Normalize();
}

PlayersManager::~PlayersManager()
{
    // When another manager has become current since, its registrations must survive the end of
    // this one.
    if (Current<PlayersManager>::Get() != this)
        return;
    Current<PlayersManager>::Set(nullptr);
    FontHelper::SetLanguageQuery(nullptr);
}

std::string PlayersManager::SavePath()
{
    return FileUtils::GetWritablePath() + kSaveFile;
}

// Writes record only on Whole; on any other result it keeps its values and why holds the cause.
PlayersManager::SaveFile PlayersManager::ReadSaveFile(const std::string& path, PlayerRecord& record,
                                                      std::string& why)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        const int error = errno;
        why = std::strerror(error);
        return error == ENOENT ? SaveFile::Missing : SaveFile::Unreadable;
    }
    // One byte more than a record tells a longer file from a record.
    unsigned char bytes[sizeof(PlayerRecord) + 1];
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    const bool failed = std::ferror(file);
    const int error = errno;
    std::fclose(file);
    if (failed) {
        why = std::strerror(error);
        return SaveFile::Unreadable;
    }
    if (got != sizeof(PlayerRecord)) {
        // A 700-byte file gives "holds 700 bytes"; one longer than 728 fills the extra byte and
        // gives "holds more than 728 bytes".
        why = "holds " + std::string(got > sizeof(PlayerRecord) ? "more than " : "") +
              std::to_string(std::min(got, sizeof(PlayerRecord))) + " bytes";
        return SaveFile::NotARecord;
    }
    std::memcpy(&record, bytes, sizeof(PlayerRecord));
    return SaveFile::Whole;
}

// Returns whether a record was read, even one needing repair. Only a file whose contents proved
// bad is moved aside, not one that cannot be read.
bool PlayersManager::LoadFile()
{
    const std::string path = SavePath();
    std::string why;
    switch (ReadSaveFile(path, *this, why)) {
    case SaveFile::Whole:
        why = OutOfRange();
        if (why.empty())
            return true;
        KeepBadFile(path, "has fields out of their ranges (" + why + "), brought into range",
                    std::to_string(FieldCount(why)) + " fields out of range", "play goes on from the repaired record");
        // The rest come into range with the settings merged.
        check_point = 0;
        return true;
    case SaveFile::Missing:
        AddToLog("Not Open %s", path.c_str());
        return false;
    case SaveFile::Unreadable:
        AddToLog("Not Open %s: %s", path.c_str(), why.c_str());
        return false;
    case SaveFile::NotARecord:
        break;
    }
    KeepBadFile(path, why + ", not a record", why + ", not a record", "play starts from a new record");
    return false;
}

void PlayersManager::KeepBadFile(const std::string& path, const std::string& what, const std::string& damage,
                                 const char* playGoesOn)
{
    // Every damaged file is kept for a look: none overwrites an earlier one.
    std::string kept;
    // The empty name forces a first pass, and each further pass tests the name made before it:
    // with -1 and -2 taken, the third pass makes -3 and the loop ends.
    for (int n = 1; kept.empty() || Taken(kept); ++n)
        kept = FileUtils::GetWritablePath() + BadSaveName(n);
    const bool moved = std::rename(path.c_str(), kept.c_str()) == 0;
    AddToLog("Save file %s %s: %s %s", path.c_str(), what.c_str(), moved ? "kept as" : "could not be moved to",
             kept.c_str());
    std::fprintf(stderr, "the saved game was damaged: %s; %s %s; %s\n", damage.c_str(),
                 moved ? "kept as" : "could not be moved to", kept.c_str(), playGoesOn);
    std::fflush(stderr);
}

int PlayersManager::StoredValue(const char* key, int32_t low, int32_t high)
{
    const int stored = JNIMetods::getSettingsValue(key);
    if (stored == kUnsetValue || (stored >= low && stored <= high))
        return stored;
    const int clamped = std::clamp(stored, low, high);
    AddToLog("Settings value %s %d out of range %d..%d: clamped to %d", key, stored, low, high, clamped);
    return clamped;
}

void PlayersManager::MergeSettings()
{
    const int stored_version = JNIMetods::getSettingsValue("version");
    AddToLog("Load State Verions of save %d %d", version, stored_version);
    for (const auto& mirrored : kMirrored) {
        const int stored = StoredValue(mirrored.key, mirrored.low, mirrored.high);
        int32_t& field = this->*mirrored.field;
        if (mirrored.bonus)
            field = std::max({field, stored, 0});
        else if (stored > 0)
            field = std::max(field, stored);
    }
    // Taking the larger counter means a store that was level or ahead counts as in step at the
    // next save. If the file was ahead, that save still keeps the larger stored coins.
    version = std::max(version, stored_version);
}

void PlayersManager::SaveState()
{
    AddToLog(" PlayersManager::SaveState ");
    if (!Current<PlayersManager>::Get())
        return;
    {
        // The mirrored values go into the store's file in one write.
        SettingsStore::Batch batch;
        // This raises version, so it runs before WriteFile and the file carries the same counter
        // as the store.
        MirrorSettings();
    }
    WriteFile();
}

void PlayersManager::MirrorSettings()
{
    int stored_version = JNIMetods::getSettingsValue("version");
    // A new record starts at version 1 too, so its first save into an empty store counts as in
    // step.
    if (stored_version < 0)
        stored_version = 1;
    // In step with the store, spent coins may lower the stored coins.
    const bool in_step = version == stored_version;
    for (const auto& mirrored : kMirrored) {
        const int stored = StoredValue(mirrored.key, mirrored.low, mirrored.high);
        const int32_t field = this->*mirrored.field;
        const bool coins = mirrored.field == &PlayerRecord::tcoins;
        // With both versions at 7, 300 coins over a stored 500 writes 300, so spending sticks.
        // With the store at 9 it writes 500. Other fields take the larger value, and the record's
        // own fields stay untouched either way.
        const int value = coins && in_step ? std::max(0, field)
                                           : std::max({mirrored.floor, stored, field});
        JNIMetods::setSettingsValue(mirrored.key, value);
    }
    const int32_t newest = std::max(version, stored_version);
    // The counter stops at INT32_MAX, since adding 1 there would be undefined signed overflow.
    version = newest == INT32_MAX ? newest : newest + 1;
    JNIMetods::setSettingsValue("version", version);
}

void PlayersManager::WriteFile()
{
    const std::string path = SavePath();
    AddToLog("Writable PATH: %s", path.c_str());
    // A restarted game begins the current level from its start.
    PlayerRecord saved = *this;
    saved.check_point = 0;
    std::string reason;
    if (AtomicFile::Replace(path, &saved, sizeof saved, &reason))
        AddToLog(" PlayersManager::SaveState End ");
    else
        TellSaveFailure(path, reason);
}

void PlayersManager::TellSaveFailure(const std::string& path, const std::string& reason)
{
    AddToLog("Not Save %s: %s", path.c_str(), reason.c_str());
    if (save_failure_told)
        return;
    save_failure_told = true;
    std::fprintf(stderr, "the game could not be saved to %s: %s; play goes on unsaved\n", path.c_str(),
                 reason.c_str());
    std::fflush(stderr);
}

int PlayersManager::GetLevelStars(int level) const
{
    return level >= 0 && level < kStarSlots ? stars[level] : -1;
}

void PlayersManager::SetCurLevelNum(int level)
{
    cur_level = level;
    check_point = 0;
    energy = 5;
    SaveState();
}

void PlayersManager::SetLevelComplete(int level, int newLives, int newScore, int earned)
{
    // The stars go to the slot of cur_level, so they must be stored before it moves on: with
    // cur_level and level both 4, stars[4] is set and cur_level becomes 5.
    if (cur_level >= 0 && cur_level < kStarSlots)
        stars[cur_level] = earned;
    ClearExtData();
    cur_level = level + 1;
    check_point = 0;
    energy = 5;
    lives = newLives;
    score = newScore;
    level_start_score = newScore;
    max_level = std::max(max_level, level + 1);
    SaveState();
}

// Changes memory only. Unlike the setters that choose or finish a level it does not save, and a
// later save writes check_point as 0 anyway.
void PlayersManager::SetCheckPoint(int level, int checkpoint, int newLives, int newEnergy,
                                   int newScore, int levelStartScore)
{
    cur_level = level;
    check_point = checkpoint;
    lives = newLives;
    energy = newEnergy;
    score = newScore;
    level_start_score = levelStartScore;
}

// Clears the current run but leaves stars, max_level, coins and slots. Lives return to 5, not the
// 15 of a new record, and nothing is saved here.
void PlayersManager::ClearCurPlayerData()
{
    cur_level = 0;
    check_point = 0;
    score = 0;
    level_start_score = 0;
    lives = 5;
    energy = 5;
    ClearExtData();
}

void PlayersManager::ResetGame()
{
    std::fill(std::begin(stars), std::end(stars), -1);
    max_level = kLastLevel;
    score = 0;
    cur_level = 0;
    free_save_me = 0;
    play_time = 0;
    // A text form written with another count no longer merges field by field; StringToData then
    // takes its values whole.
    ++new_game_count;
    SaveState();
}

void PlayersManager::SetExtData(float value1, float value2, float int1, float int2,
                                const std::string& text1, const std::string& text2)
{
    ext_float1 = value1;
    ext_float2 = value2;
    ext_int1 = int1;
    ext_int2 = int2;
    CopyText(ext_text1, text1);
    CopyText(ext_text2, text2);
    SaveState();
}

void PlayersManager::ClearExtData()
{
    ext_float1 = ext_float2 = ext_int1 = ext_int2 = 0;
    ext_text1[0] = '\0';
    ext_text2[0] = '\0';
}

void PlayersManager::UpdateGC(bool force)
{
    const float now = GameEngine::GetGameTime();
    if (force || now - last_gc_time >= kGCInterval)
        last_gc_time = now;
}

std::string PlayersManager::DataToString() const
{
    std::ostringstream out;
    out << kTextStart << ' ';
    ForTextFields(WriteField{out}, *this);
    // The ring count stands behind the marker with its own end token, so StringToData can accept
    // the other fields even when this tail is missing.
    out << kTextMarker << ' ' << krug_c << ' ' << kTextEnd;
    return out.str();
}

bool PlayersManager::StringToData(const std::string& text)
{
    AddToLog("Load STR %s", text.c_str());
    std::istringstream in(text);
    // Reading goes into a separate record, so a rejected text leaves this one as it was.
    PlayerRecord read;
    std::string start, marker, end;
    in >> start;
    ForTextFields(ReadField{in}, read);
    in >> marker >> read.krug_c >> end;
    AddToLog("NEW: %d %s", read.krug_c, end.c_str());
    // After a failed read the stream gives nothing more, so marker stays empty and a text cut
    // short among the fields is rejected here too.
    if (start != kTextStart || marker != kTextMarker)
        return false;
    const bool rings = end == kTextEnd;
    if (read.new_game_count == new_game_count) {
        AddToLog("icloud Normal");
        // Taken before the merge, which would overwrite free_save_me with the larger count: 2 here
        // and 5 in the text must end as 2.
        const int32_t fewest_save_mes = std::min(free_save_me, read.free_save_me);
        ForTextFields(TakeLarger{}, *this, read);
        free_save_me = fewest_save_mes;
        if (rings)
            krug_c = std::max(krug_c, read.krug_c);
    } else {
        AddToLog("icloud Reset");
        ForTextFields(TakeText{}, *this, read);
        if (rings)
            krug_c = read.krug_c;
    }
    // The text comes from outside, so its values are brought into range; saving is left to the
    // caller.
    Normalize();
    return true;
}

// Unlike Taken this needs the file to open for reading, so an unreadable one counts as absent, as
// does a null path.
bool PlayersManager::MFileExists(const char* path)
{
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return false;
    std::fclose(file);
    return true;
}
