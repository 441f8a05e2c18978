#include "ui/LevelCompleteWindow.h"

#include <algorithm>

#include "app/player/JNIMetods.h"
#include "app/player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "ui/GameInterface.h"
#include "ui/Menu.h"
#include "ui/ScoreSystem.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// Each whole third of the best sum is a star.
constexpr float kThird = 0.3333f;
constexpr int kMaxStars = 3;
constexpr int kBonus1 = 1000;
constexpr int kBonus2 = 2000;
constexpr int kBonus3 = 5000;
constexpr float kShare = 1.5f;
constexpr float kWholeShare = 3.0f;
constexpr float kNoSecretsExtra = 0.15f;
constexpr float kSecretWeight = 0.1f;
// A barrel holds this many coins until it breaks.
constexpr int32_t kBarrelCoins = 5;
constexpr float kNone = 0.0001f;

float Ratio(int32_t part, int32_t total)
{
    return static_cast<float>(part) / (total == 0 ? kNone : static_cast<float>(total));
}

}  // namespace

LevelCompleteWindow* LevelCompleteWindow::ok_cancel_window = nullptr;

LevelCompleteWindow::LevelCompleteWindow()
{
    ok_cancel_window = this;
}

LevelCompleteWindow::~LevelCompleteWindow()
{
    if (ok_cancel_window == this)
        ok_cancel_window = nullptr;
}

LevelCompleteWindow* LevelCompleteWindow::Instance()
{
    return ok_cancel_window;
}

std::string LevelCompleteWindow::GetClassName() const
{
    return "LevelCompleteWindow";
}

void LevelCompleteWindow::OnShowWindow()
{
    const Game* game = Game::Instance();
    levelTime = game ? game->level_time : 0.0f;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("");
    if (GameInterface* hud = GameInterface::Instance())
        hud->Show(false);
    SaveLevelResult();
    PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return;
    players->IncT(levelTime);
    players->UpdateGC(true);
    JNIMetods::addEvent("finish_level_" + std::to_string(players->GetCurLevelNum()));
}

void LevelCompleteWindow::SaveLevelResult()
{
    CalcStats();
    PlayersManager* players = PlayersManager::Instance();
    const LevelManager* levels = LevelManager::Instance();
    if (!players || !levels)
        return;
    const GameInterface* hud = GameInterface::Instance();
    const ScoreSystem* score = ScoreSystem::Instance();
    const int absolute = score ? static_cast<int>(score->GetAbsolute()) : 0;
    players->SetLevelComplete(levels->GetCurLevelIndex(), hud ? hud->lives : players->lives, absolute + Bonus(),
                              Stars());
}

void LevelCompleteWindow::CalcStats()
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    totalCoins = game->coins_total + kBarrelCoins * static_cast<int32_t>(game->GetObjects("Barrel").size());
    coinsCollected = game->coins_collected;
    totalEnemies = game->enemies_total;
    enemiesKilled = game->enemies_killed;
    totalSecrets = game->secrets_total;
    secretsFound = game->secrets_found;
    coinWeight = killWeight = kShare;
    if (totalCoins == 0)
        killWeight = kWholeShare;
    if (totalEnemies == 0)
        coinWeight = kWholeShare;
    if (totalSecrets == 0) {
        coinWeight += kNoSecretsExtra;
        killWeight += kNoSecretsExtra;
    }
    coinWeight /= kWholeShare;
    killWeight /= kWholeShare;
    secretWeight = kSecretWeight;
    coinRatio = Ratio(coinsCollected, totalCoins);
    killRatio = Ratio(enemiesKilled, totalEnemies);
    secretRatio = Ratio(secretsFound, totalSecrets);
    const LevelManager* levels = LevelManager::Instance();
    if (levels && JNIMetods::isRateLevel(levels->GetCurLevelIndex() + 1) != 0) {
        coinRatio = 1.0f;
        killRatio = 1.1f;
        secretRatio = 1.0f;
    }
}

int LevelCompleteWindow::Rating() const
{
    return static_cast<int>((killRatio * killWeight + coinRatio * coinWeight + secretRatio * secretWeight) / kThird);
}

int LevelCompleteWindow::Stars() const
{
    return std::clamp(Rating(), 0, kMaxStars);
}

int LevelCompleteWindow::Bonus() const
{
    const int e = Rating();
    return (e >= 1 ? kBonus1 : 0) + (e >= 2 ? kBonus2 : 0) + (e >= 3 ? kBonus3 : 0);
}

void LevelCompleteWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("LevelCompleteWindow");
}
