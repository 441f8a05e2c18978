#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "hero/pickups/BaseBonus.h"

// A crystal worth 50 points; each new crystal takes the next of six
// colours. Ready for any box or prop that wants to throw one.
class ScoreBonus : public BaseBonus {
public:
    static constexpr int kColours = 6;

    ScoreBonus(const Vector2& position, const Vector2& velocity, int z);

    void Update() override;
    std::string GetClassName() const override { return "ScoreBonus"; }
    void OnPakoCD() override;

private:
    std::string effect;
    Vector2 trail_point;

    // The colour of the crystal built last, over the whole run.
    static int colour_index;
};
