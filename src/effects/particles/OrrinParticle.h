#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// The general-purpose sprite particle (smoke, bonuses, trails), taken from a
// fixed pool of 128 slots handed out round-robin.
class OrrinParticle : public BaseParticle {
public:
    static constexpr int kPoolSize = 128;
    enum RotationMode { kNoRotation = 0, kConstantRotation = 1, kVelocityRotation = 2 };

    // A slot of the pool, reset to the defaults, or a heap particle when every slot is in use.
    static OrrinParticle* Alloc();

    // A fade rate of -1 fades the alpha out over the life.
    void InitVel(const std::string& picture, const Vector2& position, const Vector2& velocity, float life,
                 float alpha, float fadeRate, float scale, float scaleSpeed);
    void InitVelRot(const std::string& picture, const Vector2& position, const Vector2& velocity,
                    float life, float alpha, float fadeRate, float scale, float scaleSpeed, float angle,
                    float rotationSpeed);
    void InitVelRotVel(const std::string& picture, const Vector2& position, const Vector2& velocity,
                       float life, float alpha, float fadeRate, float scale, float scaleSpeed,
                       float angle, float rotationSpeed, const Vector2& rotationFactors);
    void InitGrav(const std::string& picture, const Vector2& position, const Vector2& velocity,
                  const Vector2& acceleration, float life, float alpha, float fadeRate, float scale,
                  float scaleSpeed);
    void InitGravRot(const std::string& picture, const Vector2& position, const Vector2& velocity,
                     const Vector2& acceleration, float life, float alpha, float fadeRate, float scale,
                     float scaleSpeed, float angle, float rotationSpeed);
    void InitGravRotVel(const std::string& picture, const Vector2& position, const Vector2& velocity,
                        const Vector2& acceleration, float life, float alpha, float fadeRate,
                        float scale, float scaleSpeed, float angle, float rotationSpeed,
                        const Vector2& rotationFactors);
    // Alpha and scale follow three points over the life instead of their rates.
    void InitRev(float alphaEnd, float alphaMiddle, float alphaStart, float scaleEnd, float scaleMiddle,
                 float scaleStart);
    void SetBlendFunc(unsigned blend) { sprite.blend = blend; }
    // Restores the defaults of a fresh slot.
    void ReInit();
    // 1 at birth, 0 at the end.
    float GetLifeKoef() const;
    static void Free(BaseParticle*) {}

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    struct CurvePoint {
        float alpha = 0.0f;
        float scale = 0.0f;
    };

    float life = 0.0f;
    Vector2 velocity;
    Vector2 acceleration;
    Vector2 position;
    Vector2 draw_offset;
    float rotation_speed = 0.0f;
    float alpha = 0.0f;
    float scale = 0.0f;
    float alpha_fade_rate = 0.0f;
    float scale_speed = 0.0f;
    float angle = 0.0f;
    float color[3] = {1.0f, 1.0f, 1.0f};
    Vector2 rotation_factors;
    Sprite sprite;
    int rotation_mode = kNoRotation;
    bool face_velocity = false;
    // When false it is drawn at its draw offset alone.
    bool moves = true;
    bool three_point_curve = false;
    float initial_life = 0.0f;
    CurvePoint curve_end;
    CurvePoint curve_start;
    CurvePoint curve_middle;
    // Fraction of the velocity lost per second.
    float drag = 0.0f;
    // The particle ends when it has been drawn this many times.
    int draw_countdown = kDrawForever;

    static OrrinParticle cache[kPoolSize];
    static int counter;

private:
    static constexpr int kDrawForever = 1000000000;

    void Init(const std::string& picture, const Vector2& position, const Vector2& velocity, float life,
              float alpha, float fadeRate, float scale, float scaleSpeed);
    void UpdateCurve();
};
