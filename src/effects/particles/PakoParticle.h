#pragma once

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// A star that circles the hero until told to fly off, then fades away.
class PakoParticle : public BaseParticle {
public:
    explicit PakoParticle(const Vector2& offset);

    // Makes every star fly off (or stops later ones from doing so).
    static void EnableFly(bool enable) { enable_fly = enable; }
    static bool enable_fly;

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    Sprite sprite;
    // 1 at birth; the star ends at 0.
    float brightness = 1.0f;
    bool flying = false;
    // Radians.
    float phase = 0.0f;
    // Radians per second.
    float orbit_speed = 0.0f;
    Vector2 offset;
    Vector2 velocity;
    Vector2 position;

private:
    void Fly(float dt);
    void Circle();
};
