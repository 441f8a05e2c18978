#pragma once

#include <string>

#include "app/events/Current.h"
#include "player/PlayerRecord.h"

// The player's persistent data: the record itself, saved whole as
// "saves.dat" in the data path, with its progress mirrored into the Java
// settings store so that a lost save file does not lose the progress.
class PlayersManager : public PlayerRecord {
public:
    static constexpr const char* kSaveFile = "saves.dat";
    // A damaged save file is kept as this name with "-1", "-2", ... added:
    // the first that no earlier one took.
    static constexpr const char* kBadSaveFile = "saves.dat.bad";
    static std::string BadSaveName(int n) { return std::string(kBadSaveFile) + "-" + std::to_string(n); }

    // New-record values, then the save file, then the settings store.
    PlayersManager();
    ~PlayersManager();
    PlayersManager(const PlayersManager&) = delete;
    PlayersManager& operator=(const PlayersManager&) = delete;

    static PlayersManager* Instance() { return Current<PlayersManager>::Get(); }

    // How a save file reads back with the game's own reader.
    enum class SaveFile { Missing, Unreadable, NotARecord, Whole };
    // Reads the file at path into record when it is one whole record; why
    // tells what is wrong otherwise.
    static SaveFile ReadSaveFile(const std::string& path, PlayerRecord& record, std::string& why);

    // Mirrors the progress into the settings store and replaces the save
    // file; a save that fails leaves the previous file and is logged.
    void SaveState();

    int GetCurLevelNum() const { return cur_level; }
    int GetMaxLevelNum() const { return max_level; }
    int GetMaxScore() const { return score; }
    // -1 for a level never completed and for indices outside the record.
    int GetLevelStars(int level) const;

    void SetCurLevelNum(int level);
    void SetLevelComplete(int level, int lives, int score, int stars);
    void SetCheckPoint(int level, int checkpoint, int lives, int energy, int score,
                       int levelStartScore);
    void ClearCurPlayerData();
    void ResetGame();
    bool IsFirstLevel() const { return cur_level == 0 && check_point == 0; }

    // The boss checkpoint; texts are cut to 63 characters.
    void SetExtData(float value1, float value2, float int1, float int2, const std::string& text1,
                    const std::string& text2);
    float GetFloat1() const { return ext_float1; }
    float GetFloat2() const { return ext_float2; }
    float GetInt1() const { return ext_int1; }
    float GetInt2() const { return ext_int2; }
    std::string GetString1() const { return ext_text1; }
    std::string GetString2() const { return ext_text2; }

    void IncC() { ++coins_collected; }
    void IncFR() { ++enemies_defeated; }
    void IncSC() { ++secrets_found; }
    void IncT(float seconds) { play_time += seconds; }
    void UpdateGC(bool force);

    void iCloudSave() {}
    void iCloudLoadStart() {}
    bool iCloudLoadEnd() { return false; }
    void BuyLives(int) {}

    // The text form of the progress, and its merge back into the record.
    std::string DataToString() const;
    bool StringToData(const std::string& text);

    static bool MFileExists(const char* path);

private:
    static std::string SavePath();
    bool LoadFile();
    // Moves the save file aside under the next free bad-save name, logs
    // what it holds and tells the player on stderr how play goes on.
    static void KeepBadFile(const std::string& path, const std::string& what, const std::string& damage,
                            const char* playGoesOn);
    // A mirrored value of the store, clamped into the field's range; a
    // clamp is logged.
    static int StoredValue(const char* key, int32_t low, int32_t high);
    void MergeSettings();
    void MirrorSettings();
    void WriteFile();
    // Logs a failed save, and tells the player of the first one.
    static void TellSaveFailure(const std::string& path, const std::string& reason);
    void ClearExtData();
};
