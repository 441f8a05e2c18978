#pragma once

#include <cstdint>

// The result of the level being finished: its statistics, the 0 to 3 stars
// and the score bonus they earn, and the completion saved in the player
// data. The results window shows it; a level that ends without the window
// saves it all the same, so no level code needs a window for its result.
class LevelResult {
public:
    // The points each of the three stars adds to the bonus.
    static constexpr int kBonus1 = 1000;
    static constexpr int kBonus2 = 2000;
    static constexpr int kBonus3 = 5000;

    // The statistics, weights and ratios of the level being finished; left
    // as they were without a world.
    void CalcStats();
    // 0 to 3, and the bonus of 0, 1000, 3000 or 8000 points they earn.
    int Stars() const;
    int Bonus() const;
    // The statistics, then the completion saved in the player data (which
    // empties the boss record) with the run's score and the bonus. The score
    // saved stands: the level's score counter no longer writes the run score.
    void Save();

    int32_t totalEnemies = 0;
    int32_t enemiesKilled = 0;
    int32_t totalCoins = 0;
    int32_t coinsCollected = 0;
    int32_t totalSecrets = 0;
    int32_t secretsFound = 0;
    float coinWeight = 0.0f;
    float coinRatio = 0.0f;
    float killWeight = 0.0f;
    float killRatio = 0.0f;
    float secretWeight = 0.0f;
    float secretRatio = 0.0f;

private:
    // The weighted sum of the ratios in thirds, truncated.
    int Rating() const;
};
