#pragma once

#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"

// Kills in a row pay more: one rising value per way of killing, paid as
// score at the kill and stepped up after it. A per-level manager.
class ComboManager : public BaseManager {
public:
    static constexpr int kFirstValue = 100;
    static constexpr int kTopValue = 1000;

    ComboManager();
    ~ComboManager() override;

    // Null while no level exists.
    static ComboManager* Instance();
    std::string GetClassName() const override;

    // The hero jumped on an enemy.
    void OnJumpOnBot(const Vector2& position);
    // The hero's belly slide hit an enemy.
    void OnNogiOnBot(const Vector2& position);
    // A rolling stone or other heavy object crushed an enemy.
    void OnStoneKillBot(const Vector2& position);
    // An explosion killed an enemy; silent.
    void OnExploreKillBot(const Vector2& position);

    void ClearJumpProghres() { jump_combo = kFirstValue; }
    void ClearNogiProghres() { kick_combo = kFirstValue; }
    void ClearStoneProgress() { stone_combo = kFirstValue; }

    // Any value but 100, 200, ..., 1000 plays nothing.
    static void PlaySndJump(int value);
    static void PlaySndNogi(int value);
    // 100 -> 200 -> ... -> 1000, which stays; anything else starts again at 100.
    static int Step(int value);

    // Explosion kills count up within one frame only.
    void Update() { explosion_combo = kFirstValue; }

    int jump_combo = kFirstValue;
    int kick_combo = kFirstValue;
    int explosion_combo = kFirstValue;
    int stone_combo = kFirstValue;

private:
    // Pays the value at the position, then steps it.
    static void Pay(int& combo, const Vector2& position, void (*sound)(int));
};
