#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "hero/pickups/FlyBonus.h"

// The doughnut: eight hearts the moment it is touched, capped at the
// player's heart slots; it never flies to the head-up display.
class PonchikBonus : public FlyBonus {
public:
    static constexpr int kHearts = 8;

    PonchikBonus(const Vector2& position, const Vector2& velocity, int z);

    std::string GetClassName() const override { return "PonchikBonus"; }
    void OnPakoCD() override;
    void OnEndFly() override {}
};
