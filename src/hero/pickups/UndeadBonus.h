#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "hero/pickups/FlyBonus.h"

// Immortality: for 15 s attacks do the hero no harm.
class UndeadBonus : public FlyBonus {
public:
    UndeadBonus(const Vector2& position, const Vector2& velocity, int z);

    std::string GetClassName() const override { return "UndeadBonus"; }
    void OnPakoCD() override;
    void OnEndFly() override;
};
