/*
 * Turns the world's counters into a rating and stores the outcome in the player data. CalcStats
 * fills the weights and ratios, Rating sums them, and Stars and Bonus both derive from that sum.
 * CalcStats must therefore run first: on a fresh object all weights are zero, giving no stars and
 * no bonus.
 */
#include "world/LevelResult.h"

#include <algorithm>
#include <optional>

#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/ScoreSystem.h"

namespace {

// Each whole third of the best sum is a star.
constexpr float kThird = 0.3333f;
constexpr int kMaxStars = 3;
constexpr float kShare = 1.5f;
constexpr float kWholeShare = 3.0f;
constexpr float kNoSecretsExtra = 0.15f;
constexpr float kSecretWeight = 0.1f;
// A barrel holds this many coins until it breaks.
constexpr int32_t kBarrelCoins = 5;
constexpr float kNone = 0.0001f;
// Rating levels always show a full meter.
constexpr float kRatedKills = 1.1f;

float Ratio(int32_t part, int32_t total)
{
    return static_cast<float>(part) / (total == 0 ? kNone : static_cast<float>(total));
}

// The level number the rating prompt is asked about, counted from 1.
int RatedLevel()
{
    const LevelManager* levels = LevelManager::Instance();
    return (levels ? levels->GetCurLevelIndex() : 0) + 1;
}

}  // namespace

void LevelResult::CalcStats()
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    // Coins still inside barrels count towards the total: two remaining barrels add 10.
    totalCoins = game->coins_total + kBarrelCoins * static_cast<int32_t>(game->GetObjects("Barrel").size()) +
                 game->HeldCoins();
    coinsCollected = game->coins_collected;
    totalEnemies = game->enemies_total;
    enemiesKilled = game->enemies_killed;
    totalSecrets = game->secrets_total;
    secretsFound = game->secrets_found;
    // Coins and kills normally weigh 1.5 / 3 = 0.5 each. If a level has none of one kind, the
    // other weighs 1. Without secrets both gain 0.15 / 3 = 0.05, making up for the missing secret
    // weight of 0.1.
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
    // Replaces only the ratios, after the real counts are stored, so the counts stay true while
    // the rating is full.
    if (JNIMetods::isRateLevel(RatedLevel()) != 0) {
        coinRatio = 1.0f;
        killRatio = kRatedKills;
        secretRatio = 1.0f;
    }
}

int LevelResult::Rating() const
{
    // All kills, half the coins and all secrets give 0.5 + 0.25 + 0.1 = 0.85, or 2.55 thirds,
    // truncated to 2. Because kThird is just under a third, a sum of 1 safely reaches 3.
    return static_cast<int>((killRatio * killWeight + coinRatio * coinWeight + secretRatio * secretWeight) / kThird);
}

int LevelResult::Stars() const
{
    // The rating can exceed 3, for instance when the only kind present weighs 1 and its ratio is
    // raised to 1.1.
    return std::clamp(Rating(), 0, kMaxStars);
}

int LevelResult::Bonus() const
{
    const int e = Rating();
    // The steps add up, so a rating of 2 earns 1000 + 2000 = 3000.
    return (e >= 1 ? kBonus1 : 0) + (e >= 2 ? kBonus2 : 0) + (e >= 3 ? kBonus3 : 0);
}

void LevelResult::Save()
{
    CalcStats();
    PlayersManager* players = PlayersManager::Instance();
    const LevelManager* levels = LevelManager::Instance();
    if (!players || !levels)
        return;
    // Stays empty without a world or an answer, and then the lives already in the player data are
    // kept.
    std::optional<int32_t> lives;
    if (Game* game = Game::Instance())
        lives = game->display.lives_asked.Raise();
    ScoreSystem* score = ScoreSystem::Instance();
    const int absolute = score ? static_cast<int>(score->GetAbsolute()) : 0;
    players->SetLevelComplete(levels->GetCurLevelIndex(), lives.value_or(players->lives), absolute + Bonus(), Stars());
    if (score)
        score->resultsShown = true;
}
