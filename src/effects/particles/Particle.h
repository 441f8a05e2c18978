/*
 * Motion, spin and growth are held as values with rates per second, which Set fills and Update
 * integrates. A particle starts out not alive, so it needs a call to Set before it moves or shows.
 */
#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// A plain sprite particle: linear motion, spin, growth and an optional fade over its life.
class Particle : public BaseParticle {
public:
    void Set(const std::string& picture, const Vector2& position, const Vector2& velocity,
             const Vector2& acceleration, float life, float angle, float angularSpeed, float scale,
             float scaleSpeed, float scaleAcceleration, bool fade, bool additive, float alpha);
    void Set(const Sprite& picture, const Vector2& position, const Vector2& velocity,
             const Vector2& acceleration, float life, float angle, float angularSpeed, float scale,
             float scaleSpeed, float scaleAcceleration, bool fade, bool additive, float alpha);
    void Kill() { alive = false; }

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    Sprite sprite;
    Vector2 position;
    Vector2 velocity;
    Vector2 acceleration;
    // Degrees.
    float angle = 0.0f;
    // Degrees per second.
    float angular_speed = 0.0f;
    float scale = 1.0f;
    float scale_speed = 0.0f;
    // Changes scale_speed, so growth can turn round: a speed of -0.4 with an acceleration of 1
    // shrinks the particle for 0.4 seconds and then enlarges it.
    float scale_acceleration = 0.0f;
    bool fade = false;
    bool additive = false;
    // The alpha at full life; fading leaves it untouched and is worked out at each draw.
    float alpha = 1.0f;
    // Seconds left; the particle ends at 0 or below.
    float life = 0.0f;
    float initial_life = 0.0f;
    // Neither updated nor drawn when false.
    bool alive = false;

private:
    void SetMotion(const Vector2& position, const Vector2& velocity, const Vector2& acceleration,
                   float life, float angle, float angularSpeed, float scale, float scaleSpeed,
                   float scaleAcceleration, bool fade, bool additive, float alpha);
};
