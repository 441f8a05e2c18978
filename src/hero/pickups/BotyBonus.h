#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "hero/pickups/FlyBonus.h"

// The speed boots: 15 s of running half as fast again.
class BotyBonus : public FlyBonus {
public:
    BotyBonus(const Vector2& position, const Vector2& velocity, int z);

    std::string GetClassName() const override { return "BotyBonus"; }
    void OnPakoCD() override;
    void OnEndFly() override;
};
