#pragma once

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "effects/particles/ParticleSystem.h"
#include "graphics/Sprite.h"

// One particle of an effect-file emitter: drawn from the emitter's record at
// birth, it follows its emitter's offset and ends with its life or when its
// emitter is gone.
class PsParticle : public BaseParticle {
public:
    // Born from the emitter's record; the emitter counts it already.
    explicit PsParticle(const ParticleSystem::PSData& emitter);
    // Uncounts itself from its emitter.
    ~PsParticle() override;

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    float life = 0.0f;
    float initial_life = 0.0f;
    float birth_color[4] = {};
    float death_color[4] = {};
    // Degrees per second.
    float spin_birth = 0.0f;
    float spin_death = 0.0f;
    float scale_start = 0.0f;
    float scale_end = 0.0f;
    float radial_acceleration = 0.0f;
    Vector2 position;
    Vector2 birth_point;
    Vector2 velocity;
    Vector2 radial_velocity;
    Vector2 gravity;
    Vector2 emitter_offset;
    // Degrees.
    float angle = 0.0f;
    int emitter_id = 0;
    Sprite sprite;

private:
    // 0 at birth, 1 at the end of life.
    float Age() const;
};
