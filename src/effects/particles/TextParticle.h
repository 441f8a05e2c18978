#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"

// A moving text with a life; it draws nothing.
class TextParticle : public BaseParticle {
public:
    // The three floats are kept and not read.
    void Set(const std::string& text, const Vector2& position, const Vector2& velocity, float life,
             float p1, float p2, float p3);
    // Stops it; it keeps its life and stays until the level's particles are cleared.
    void Kill() { active = false; }

    void Update() override;
    void Draw() override {}
    bool IsEndOfLife() override;

    std::string text;
    Vector2 position;
    Vector2 velocity;
    float life = 0.0f;
    float initial_life = 0.0f;
    bool active = false;
    float p1 = 0.0f;
    float p2 = 0.0f;
    float p3 = 0.0f;
};
