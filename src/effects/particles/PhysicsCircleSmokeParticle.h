#pragma once

#include "effects/particles/PhysicsCircleParticle.h"

// A bouncing circle that leaves smoke puffs behind as it moves.
class PhysicsCircleSmokeParticle : public PhysicsCircleParticle {
public:
    PhysicsCircleSmokeParticle(const std::string& pictureName, Vector2 position, Vector2 velocity, float radius,
                               int zLevel, float life);

    void Update() override;
    void Draw() override;
    std::string GetClassName() const override;

    Vector2 last_puff;
    float puff_timer = 0.0f;

private:
    void Puff(float k);
};
