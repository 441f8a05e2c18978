#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// A splash drop of a water or lava surface, taken from a fixed pool of 128
// slots handed out round-robin.
class WaterParticle : public BaseParticle {
public:
    static constexpr int kPoolSize = 128;

    // A slot of the pool (holding its old values until Init), or a heap
    // particle when every slot is in use.
    static WaterParticle* Alloc();

    // keep1 and keep2 are kept for the caller.
    void Init(float keep1, float keep2, const std::string& picture, const Vector2& position, int z,
              const Vector2& velocity, const Vector2& acceleration, float life, float alphaStart,
              float alphaEnd, float scaleStart, float scaleEnd, int blend);

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    float life = 0.0f;
    Vector2 velocity;
    Vector2 acceleration;
    Vector2 position;
    float alpha_start = 0.0f;
    float alpha_end = 0.0f;
    float scale_start = 0.0f;
    float scale_end = 0.0f;
    Sprite sprite;
    float initial_life = 0.0f;
    float keep1 = 0.0f;
    float keep2 = 0.0f;

    static WaterParticle cache[kPoolSize];
    static int counter;
};
