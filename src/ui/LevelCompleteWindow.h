#pragma once

#include <cstdint>
#include <string>

#include "ui/FlyWindow.h"

// The results of a finished level: when shown it gathers the level's
// statistics, turns them into stars and a score bonus and records the
// completion in the player data. Its tally and buttons are not built yet:
// the window only flies in and out under its name.
class LevelCompleteWindow : public FlyWindow {
public:
    LevelCompleteWindow();
    ~LevelCompleteWindow() override;

    // Null until the window stack has made it.
    static LevelCompleteWindow* Instance();
    std::string GetClassName() const override;
    // The level's music fades, the head-up display slides out and the result
    // is saved.
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    // The result step, also taken by a level that ends without the window:
    // the statistics, the stars and bonus, and the completion saved in the
    // player data (which empties the boss record).
    void SaveLevelResult();
    // The statistics, weights and ratios of the level being finished.
    void CalcStats();
    // 0 to 3, and the bonus of 0, 1000, 3000 or 8000 points they earn.
    int Stars() const;
    int Bonus() const;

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
    // Seconds the level was played, taken when shown.
    float levelTime = 0.0f;

private:
    // The weighted sum of the ratios in thirds, truncated.
    int Rating() const;

    static LevelCompleteWindow* ok_cancel_window;
};
