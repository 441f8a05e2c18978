#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "hero/pickups/BaseBonus.h"

// An extra life: taking it sends one life to the head-up display.
class LifeBonus : public BaseBonus {
public:
    LifeBonus(const Vector2& position, const Vector2& velocity, int z);

    void Update() override;
    std::string GetClassName() const override { return "LifeBonus"; }
    void OnPakoCD() override;
    // Goes up in smoke and breaks apart.
    void OnEndLifeTime() override;

private:
    AILoader outline;
};
