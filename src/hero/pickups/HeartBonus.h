#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "hero/pickups/BaseBonus.h"

// A heart: taking it sends one heart of energy to the head-up display. It
// leaves a faint trail as it moves.
class HeartBonus : public BaseBonus {
public:
    HeartBonus(const Vector2& position, const Vector2& velocity, int z);

    void Update() override;
    std::string GetClassName() const override { return "HeartBonus"; }
    void OnPakoCD() override;

private:
    AILoader outline;
    Vector2 trail_point;
};
