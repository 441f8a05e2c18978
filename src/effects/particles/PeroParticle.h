#pragma once

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// A feather: thrown out, it sways from side to side as it falls and fades.
class PeroParticle : public BaseParticle {
public:
    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    float phase = 0.0f;
    // 1 at birth, falling to 0.
    float k = 1.0f;
    Sprite sprite;
    Vector2 position;
    Vector2 drift_velocity;
    Vector2 acceleration;
    // Accumulated acceleration.
    Vector2 fall_velocity;
    // The initial outward throw, decaying.
    Vector2 burst_velocity;
    float alpha = 0.0f;
    float start_alpha = 0.0f;
    float end_alpha = 0.0f;
    float size = 0.0f;
    float start_size = 0.0f;
    float end_size = 0.0f;
    // Per second.
    float decay_rate = 0.0f;
};
