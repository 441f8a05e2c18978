/*
 * Owns the world of the level being played and replaces it on loading, while the restart commands
 * reload it in place. Commands are only stored when posted and run later by CallCommand. Progress
 * such as lives, score and checkpoint is kept in PlayersManager rather than in the world, so it
 * outlasts a deleted world and is pushed to the displays again after a load.
 */
#include "world/LevelManager.h"

#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "player/LevelTable.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "world/ScoreSystem.h"
#include "world/Game.h"
#include "world/LevelWindows.h"

LevelManager::LevelManager(const std::string&)
{
    for (int32_t i = 0; i < kLevelCount; ++i)
        levels.push_back(LevelEntry{LevelTable::kRows[i].file, LevelTable::kRows[i].theme, i,
                                    LevelTable::kRows[i].gamma});
    Current<LevelManager>::Set(this);
}

LevelManager::~LevelManager()
{
    // Unregisters before the world is deleted, so the world's destructor runs with the manager
    // already withdrawn.
    Current<LevelManager>::Clear(this);
    delete game;
}

LevelManager* LevelManager::Instance()
{
    return Current<LevelManager>::Get();
}

bool LevelManager::IsInit()
{
    return Current<LevelManager>::Get() != nullptr;
}

LevelManager::LevelEntry LevelManager::GetCurLevelData() const
{
    // Throws std::out_of_range when the index has run past the last level, which IncLevel allows.
    // The entry is returned as a copy.
    return levels.at(static_cast<size_t>(cur_level));
}

namespace {

void ShowScore(int score)
{
    if (ScoreSystem* display = ScoreSystem::Instance())
        display->Set(static_cast<unsigned>(score));
}

void RefillHearts(int count)
{
    if (DisplayEvents* display = DisplayEvents::Current())
        display->energy_set.Raise(count);
}

} // namespace

void LevelManager::LoadLevel(int n)
{
    // The old world goes first, so two never exist at once, and an invalid index still ends the
    // current level.
    ClearLevel();
    JNIMetods::showLoadingProgress();
    JNIMetods::addEvent("load_level");
    // Tests n itself, so that no caller can read past the table.
    if (n >= kLevelCount || n < 0)
        return;
    if (n != 0 && show_ad) {
        if (JNIMetods::showAdLevel2())
            DXRenderSystem::clearCache();
        JNIMetods::addEvent("load_level_show_ad");
    }
    // Cleared for level 0 as well, though no ad is shown there; an invalid index returns earlier
    // and leaves the flag set.
    show_ad = false;
    LevelWindows::HideAll();
    DXRenderSystem::FF = levels[static_cast<size_t>(n)].gamma;
    // The world picks the level's music by this index while it loads.
    cur_level = n;
    // The pointer is stored before Load runs, so GetCurlevel already returns the new world while
    // its objects are being loaded.
    game = new Game();
    game->Load(levels[static_cast<size_t>(n)].file_name);
    PlayersManager* players = PlayersManager::Instance();
    if (players) {
        players->SetCurLevelNum(n);
        ShowScore(players->score);
    }
    JNIMetods::hideLoadingProgress();
    AddToLog("End LoadLevel");
}

void LevelManager::LoadState(bool)
{
    PlayersManager* players = PlayersManager::Instance();
    // Without player data the current index is loaded again, and no saved values are shown.
    LoadLevel(players ? players->cur_level : cur_level);
    if (!players)
        return;
    ShowScore(players->score);
    if (DisplayEvents* display = DisplayEvents::Current()) {
        display->energy_set.Raise(players->energy);
        display->lives_set.Raise(players->lives);
        display->money_set.Raise(players->score);
    }
}

void LevelManager::ReloadLevel()
{
    ClearLevel();
    if (PlayersManager* players = PlayersManager::Instance()) {
        cur_level = players->cur_level;
        // These values are reset before LoadLevel, so the new world loads with them already in
        // place.
        players->check_point = 0;
        players->lives = 5;
        players->energy = 5;
    }
    LoadLevel(cur_level);
}

void LevelManager::LoadFirstLevel()
{
    cur_level = 0;
    LoadLevel(0);
    // The arguments are in the order LevelResult::Save uses: level index, lives, score, stars.
    // This passes -1 as the level, 5 lives, no score and one star.
    if (PlayersManager* players = PlayersManager::Instance())
        players->SetLevelComplete(-1, 5, 0, 1);
}

// Needs an exact match, including case, and searches the fixed table, so a name set by
// ChangeFirstLevel is not found.
int LevelManager::FindLevel(const std::string& fileName)
{
    for (int32_t i = 0; i < kLevelCount; ++i) {
        if (fileName == LevelTable::kRows[i].file)
            return i;
    }
    return -1;
}

void LevelManager::ClearLevel()
{
    delete game;
    // Nulling the pointer lets ClearLevel run twice in a row, as ReloadLevel causes, without a
    // double delete.
    game = nullptr;
}

// Only the file name changes; theme and gamma stay those of the first level. The new name is used
// at the next load of level 0.
void LevelManager::ChangeFirstLevel(const std::string& fileName)
{
    levels.front().file_name = fileName;
}

void LevelManager::CallCommand()
{
    const int32_t command = pending_command;
    // Cleared before the command runs, so a command posted by the handler itself survives until
    // the next CallCommand.
    pending_command = kNone;
    switch (command) {
    case kLoadSaved: LoadState(true); break;
    case kRestartCheckpoint: RestartFromCheckpoint(); break;
    // After the last level the index equals kLevelCount: LoadLevel then leaves no world and
    // IsTheEnd becomes true.
    case kNextLevel:
        IncLevel();
        LoadLevel(cur_level);
        break;
    case kRestartLevel: RestartLevel(); break;
    case kDeleteWorld: ClearLevel(); break;
    case kQuitToTitle: QuitToTitle(); break;
    case kContinueSaveMe:
        if (game)
            game->ReloadLevelSaveMe();
        break;
    default: break;
    }
}

// Keeps the lives and the score reached so far.
void LevelManager::RestartFromCheckpoint()
{
    PlayersManager* players = PlayersManager::Instance();
    if (!game || !players)
        return;
    // An empty answer leaves the stored lives as they were.
    if (const std::optional<int32_t> lives = game->display.lives_asked.Raise())
        players->lives = *lives;
    if (ScoreSystem* score = ScoreSystem::Instance())
        players->score = static_cast<int32_t>(score->GetAbsolute());
    // Saved only after lives and score have been copied in, so the stored state holds both.
    players->SaveState();
    game->ReloadLevel(false);
    ShowScore(players->score);
    if (DisplayEvents* display = DisplayEvents::Current())
        display->lives_set.Raise(players->lives);
    RefillHearts(5);
}

void LevelManager::RestartLevel()
{
    PlayersManager* players = PlayersManager::Instance();
    if (!game || !players)
        return;
    // Reset ahead of the reload, so the level does not resume from an old checkpoint. The score is
    // left alone, and unlike ReloadLevel this keeps the same Game object.
    players->check_point = 0;
    players->lives = 5;
    players->energy = 5;
    JNIMetods::addEvent("restart_level");
    game->ReloadLevel(true);
    ShowScore(players->score);
    RefillHearts(5);
    players->SaveState();
}

void LevelManager::QuitToTitle()
{
    ClearLevel();
    LevelWindows::Activate();
    // Must come before ShowWindow, or the main window would be hidden again.
    LevelWindows::HideAll();
    LevelWindows::ShowWindow("MainWindow");
}
