#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "hero/pickups/FlyBonus.h"

// The swim ring: for 15 s the hero floats on water. Only the stored-bonus
// buttons make it.
class KrugBonus : public FlyBonus {
public:
    KrugBonus(const Vector2& position, const Vector2& velocity, int z);

    std::string GetClassName() const override { return "KrugBonus"; }
    void OnPakoCD() override;
    void OnEndFly() override;
};
