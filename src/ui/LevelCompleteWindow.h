#pragma once

#include <cstdint>
#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"
#include "world/LevelResult.h"

class Button;
class ShopButton;

// The results of a finished level. Shown, it gathers the level's
// statistics, turns them into 0 to 3 stars and a score bonus and records
// the completion in the player data; then, once it has flown in, it plays
// the tally: five rows pop in, the coin, enemy and secret counts run up
// while a meter of five stars fills and its last three stars flash their
// points, and the Shop, Restart, Menu and Next buttons fade in. The tally
// runs in Draw, which the stack calls for every stacked window. The window
// never flies out.
class LevelCompleteWindow : public FlyWindow {
public:
    // phase values: rows popping in, then counting, then done.
    static constexpr int kPopScore = 0;
    static constexpr int kPopSecrets = 400;
    static constexpr int kCountCoins = 201;
    static constexpr int kCountKills = 301;
    static constexpr int kCountSecrets = 401;
    static constexpr int kDone = 1000;
    static constexpr int kRows = 5;
    static constexpr int kStars = 5;

    LevelCompleteWindow();
    ~LevelCompleteWindow() override;

    // Null until the window stack has made it.
    static LevelCompleteWindow* Instance();
    std::string GetClassName() const override;
    // The layout for the level, the result saved, the tally from its start.
    void OnShowWindow() override;
    // The tally's frame, then the backdrop, the buttons, the meter and the rows.
    void Draw(const Vector2& v) override;
    // Next; on the last level, which has none, Menu.
    void OnBackButton() override;

    // The level's result step, which the window shows: the statistics, the
    // stars and bonus, and the completion saved in the player data.
    void SaveLevelResult() { result.Save(); }
    void CalcStats() { result.CalcStats(); }
    int Stars() const { return result.Stars(); }
    int Bonus() const { return result.Bonus(); }
    // One meter star filled to fill (0 to 1) from below.
    void DrawStarClippd(const Vector2& pos, float scale, float fill);
    // The meter star's place, 0 to 4, at the window offset.
    Vector2 StarPos(int i, const Vector2& offset) const;

    void OnShop();
    void OnRestart();
    void OnMenu();
    void OnNext();

    Button* next = nullptr;
    Button* menu = nullptr;
    Button* restart = nullptr;
    ShopButton* shop = nullptr;
    Sprite emptyStar;
    Sprite partStar;
    Sprite fullStar;
    Sprite starGlow;

    LevelResult result;
    // Seconds the level was played, taken when shown.
    float levelTime = 0.0f;

    int phase = kPopScore;
    // Falls from 1 to 0 in each phase.
    float phaseTimer = 1.0f;
    // Falls from 1 to 0 while a meter star flashes its points.
    float flashTimer = 0.0f;
    // 0 to just above 1.
    float meter = 0.0f;
    // The counts the rows show while they run up.
    int shownCoins = 0;
    int shownKills = 0;
    int shownSecrets = 0;
    // The popping row's alpha.
    float popAlpha = 0.0f;

    // Set in every frame before the tally ends, so that the banner is
    // hidden once when it does.
    static bool hideBanner;
    // The pops of the running counts, shared by every showing: the tick
    // falls from 1 to 0 and restarts, the counter picks the sound.
    static float popTick;
    static int popCounter;

private:
    void LayOutButtons();
    void HideButtons();
    void DrawBackdrop(float s);
    // The tally's frame: the rows popping in, the counts and the meter, the
    // buttons fading in.
    void Tally(float dt);
    void PopRow(float dt);
    void Count(int p0, float dt);
    void RunPhaseTimer(int p0, float dt);
    void Pop(bool skipped, float dt);
    // Skips the counting rows with nothing to count; true when any was.
    bool SkipEmptyRows();
    // The meter's thresholds crossed since the last frame.
    void CrossThresholds(float before);
    void EnterDone();
    void FadeButtonsIn(float dt);
    void DrawMeter(const Vector2& offset);
    void DrawFlash(const Vector2& offset);
    void DrawRows(const Vector2& offset);
    float RowAlpha(int row) const;
};
