/*
 * Both Set overloads fill the sprite and pass the rest to SetMotion, which also brings the
 * particle to life. Update then advances motion and life by the frame time, and Draw works out the
 * faded alpha from the life left.
 */
#include "effects/particles/Particle.h"

#include "world/FrameStep.h"

void Particle::Set(const std::string& picture, const Vector2& position_, const Vector2& velocity_,
                   const Vector2& acceleration_, float life_, float angle_, float angularSpeed,
                   float scale_, float scaleSpeed, float scaleAcceleration, bool fade_,
                   bool additive_, float alpha_)
{
    sprite.Load(picture, 0);
    // Comes after the sprite is filled, because SetMotion writes the blend mode into it.
    SetMotion(position_, velocity_, acceleration_, life_, angle_, angularSpeed, scale_, scaleSpeed,
              scaleAcceleration, fade_, additive_, alpha_);
}

void Particle::Set(const Sprite& picture, const Vector2& position_, const Vector2& velocity_,
                   const Vector2& acceleration_, float life_, float angle_, float angularSpeed,
                   float scale_, float scaleSpeed, float scaleAcceleration, bool fade_,
                   bool additive_, float alpha_)
{
    // Takes over a loaded sprite, so no picture has to be looked up by name.
    sprite = picture;
    SetMotion(position_, velocity_, acceleration_, life_, angle_, angularSpeed, scale_, scaleSpeed,
              scaleAcceleration, fade_, additive_, alpha_);
}

void Particle::SetMotion(const Vector2& position_, const Vector2& velocity_,
                         const Vector2& acceleration_, float life_, float angle_, float angularSpeed,
                         float scale_, float scaleSpeed, float scaleAcceleration, bool fade_,
                         bool additive_, float alpha_)
{
    sprite.blend = additive_ ? 1 : 2;
    position = position_;
    velocity = velocity_;
    acceleration = acceleration_;
    life = life_;
    // Kept as the divisor for the fade, since life itself counts down.
    initial_life = life_;
    angle = angle_;
    angular_speed = angularSpeed;
    scale = scale_;
    scale_speed = scaleSpeed;
    scale_acceleration = scaleAcceleration;
    fade = fade_;
    additive = additive_;
    alpha = alpha_;
    alive = true;
}

void Particle::Update()
{
    if (!alive)
        return;
    const float dt = FrameDeltaTime();
    // Position, angle and scale each advance with the rate from before this step; the rates change
    // afterwards.
    position += velocity * dt;
    velocity += acceleration * dt;
    angle += angular_speed * dt;
    scale += scale_speed * dt;
    scale_speed += scale_acceleration * dt;
    life -= dt;
    if (life < 0.0f)
        alive = false;
}

void Particle::Draw()
{
    // With fading on, an alpha of 0.8 and 0.5 seconds left of 2 are drawn at 0.2.
    if (!alive)
        return;
    // Without a life to measure against there is nothing left to fade.
    const float shown = !fade ? alpha : initial_life > 0.0f ? alpha * life / initial_life : 0.0f;
    sprite.DrawCR(position, scale, angle, 1.0f, 1.0f, 1.0f, shown);
}

bool Particle::IsEndOfLife()
{
    // A life of exactly 0 already counts as ended, although Update clears alive only below 0.
    return life <= 0.0f;
}
