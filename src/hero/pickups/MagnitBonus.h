#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "hero/pickups/FlyBonus.h"

// The magnet: for 15 s coins and pick-ups near the hero fly to him.
class MagnitBonus : public FlyBonus {
public:
    MagnitBonus(const Vector2& position, const Vector2& velocity, int z);

    std::string GetClassName() const override { return "MagnitBonus"; }
    void OnPakoCD() override;
    void OnEndFly() override;
};
