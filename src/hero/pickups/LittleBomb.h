#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "graphics/Sprite.h"
#include "hero/pickups/BaseBonus.h"

// A little bomb thrown out by the many-bombs box: it rolls, and at its
// first update after any contact of its body (the hero's included) it
// bursts once with a blast of radius 60.
class LittleBomb : public BaseBonus {
public:
    static constexpr float kBlastRadius = 60.0f;

    LittleBomb(const Vector2& position, const Vector2& velocity, int z);

    void Update() override;
    void Draw() override;
    std::string GetClassName() const override { return "LittleBomb"; }
    void OnCollision(PhysicsObject* other, const Vector2& point) override;

private:
    void Explode();

    Sprite bomb;
    AILoader outline;
    float angle = 0.0f;
    bool hit = false;
    bool exploded = false;
};
