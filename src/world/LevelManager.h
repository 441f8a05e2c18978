#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "player/LevelTable.h"

class Game;

// The game's levels in play order, the world of the level being played, and
// the level commands that windows and transitions post during a frame.
class LevelManager {
public:
    struct LevelEntry {
        std::string file_name;
        int32_t theme = 0;
        int32_t index = 0;
        // Exponent of the renderer's picture gamma while the level is played.
        float gamma = 1.0f;
    };

    // Level commands, run by CallCommand.
    enum Command : int32_t {
        kNone = 0,
        kLoadSaved = 1,
        kRestartCheckpoint = 2,
        kNextLevel = 3,
        kRestartLevel = 4,
        kDeleteWorld = 5,
        kQuitToTitle = 6,
        kContinueSaveMe = 7,
    };

    static constexpr int32_t kLevelCount = LevelTable::kCount;

    // The path is not read.
    explicit LevelManager(const std::string& path);
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    static LevelManager* Instance();
    static bool IsInit();

    // The world of the loaded level; null while none is loaded.
    Game* GetCurlevel() const { return game; }
    LevelEntry GetCurLevelData() const;
    const std::deque<LevelEntry>& GetLevels() const { return levels; }
    int32_t GetCurLevelIndex() const { return cur_level; }

    // Replaces the world by a new one for level n; an index outside the
    // table leaves no world.
    void LoadLevel(int n);
    void LoadLevel() { LoadLevel(cur_level); }
    // Continues the saved game; the flag has no effect.
    void LoadState(bool);
    // Starts the player's saved level afresh: checkpoint 0, full lives and energy.
    void ReloadLevel();
    void LoadFirstLevel();
    // The play-order index of a level file; -1 when the game has no such level.
    static int FindLevel(const std::string& fileName);
    void IncLevel() { ++cur_level; }
    bool IsTheEnd() const { return cur_level >= kLevelCount || cur_level < 0; }
    void ClearLevel();
    void ChangeFirstLevel(const std::string& fileName);

    // Queues a command for the next CallCommand; nothing happens before.
    void SetCommad(int32_t command) { pending_command = command; }
    int32_t GetCommand() const { return pending_command; }
    // Runs the queued command and clears it; unknown commands do nothing.
    void CallCommand();

    // Set when the player picks a level; the next load consumes it.
    bool show_ad = false;

private:
    void RestartFromCheckpoint();
    void RestartLevel();
    void QuitToTitle();

    std::deque<LevelEntry> levels;
    Game* game = nullptr;
    int32_t cur_level = 0;
    int32_t pending_command = kNone;
};
