#pragma once

#include <cstdint>
#include <string>

#include "app/BaseManager.h"
#include "app/Vector2.h"

// The head-up display of a running level: the control pads, the pause
// button, the stored bonuses and the counters. A per-level manager.
class GameInterface : public BaseManager {
public:
    GameInterface();
    ~GameInterface() override;

    // Null while no level exists.
    static GameInterface* Instance();
    std::string GetClassName() const override;

    void Update() {}
    void Draw() {}
    void Show(bool on) { shown = on; }
    bool IsShown() const { return shown; }
    // Refills the hearts to the player's heart slots; the count is not used.
    void SetEnergyCount(int);
    void SetLivesCount(int count) { lives = count; }
    void SetMoneyCount(int count) { money = count; }
    int GetEnergyCount() const { return energy; }

    void OnTouchBeg(const Vector2&) {}
    void OnTouchMove(const Vector2&) {}
    void OnTouchEnd(const Vector2&) {}

    int32_t lives = 0;
    int32_t money = 0;

private:
    int32_t energy = 0;
    bool shown = true;

    static GameInterface* instance;
};
