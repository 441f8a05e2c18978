#pragma once

#include <deque>
#include <string>

#include "app/events/BaseManager.h"
#include "graphics/Sprite.h"

// A column of timed bonus icons, each fading out in its last second and
// gone when its time is up. Nothing in the game makes one.
class BonusLPManager : public BaseManager {
public:
    struct LPStruct {
        Sprite icon;
        float seconds_left = 0.0f;
    };

    BonusLPManager();
    ~BonusLPManager() override;

    std::string GetClassName() const override { return "BonusLPManager"; }

    // Restarts the time of the icon with that picture, or adds the icon.
    void AddBonus(const std::string& picture, float seconds);
    void Update();
    void Draw();

    const std::deque<LPStruct>& GetBonuses() const { return bonuses; }

private:
    std::deque<LPStruct> bonuses;
};
