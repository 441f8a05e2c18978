#pragma once

#include <cstdint>
#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"

class AnimatedSprite;
class Sprite;

// The head-up display of a running level: the control pads, the pause
// button, the stored bonuses and the counters. A per-level manager.
class GameInterface : public BaseManager {
public:
    GameInterface();
    ~GameInterface() override;

    // Null while no level exists.
    static GameInterface* Instance();
    std::string GetClassName() const override;

    // Clears the dying flag the hero sets in each frame of dying.
    void Update() { dying = 0; }
    void Draw() {}
    void Show(bool on) { shown = on; }
    bool IsShown() const { return shown; }
    // Refills the hearts to the player's heart slots; the count is not used.
    void SetEnergyCount(int);
    void SetLivesCount(int count) { lives = count; }
    void SetMoneyCount(int count) { money = count; }
    int GetEnergyCount() const { return hearts; }
    // One heart less; a life is lost when none is left or when killed, and
    // the hearts are refilled. Answers whether a life was lost.
    bool DelEnergy(bool killed);
    // A taken pick-up, counted at once (its icon's flight to the counter is
    // not drawn yet). A coin also adds two coins to the player's money.
    void AddCoin(const Vector2& worldPos, AnimatedSprite& picture, int value);
    void AddEnergy(const Vector2& worldPos, AnimatedSprite& picture);
    void AddLife(const Vector2& worldPos, AnimatedSprite& picture);
    // n hearts at once, up to the player's heart slots.
    void AddEnergy2(int n);
    // One active-bonus indicator of the column under the hearts; t in 0..1
    // slides it in.
    void DrawBonus(Sprite& icon, float t, float row);

    void OnTouchBeg(const Vector2&) {}
    void OnTouchMove(const Vector2&) {}
    void OnTouchEnd(const Vector2&) {}

    int32_t lives = 0;
    int32_t money = 0;
    int32_t hearts = 0;
    // Set by the hero in each frame of dying, cleared by the update.
    int32_t dying = 0;

private:
    static int HeartSlots();

    bool shown = true;

    static GameInterface* instance;
};
