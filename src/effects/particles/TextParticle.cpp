/*
 * Moves a text along a straight line while it is active and counts its life down; one never set
 * has life 0 and counts as ended.
 */
#include "effects/particles/TextParticle.h"

#include "world/FrameStep.h"

void TextParticle::Set(const std::string& text_, const Vector2& position_, const Vector2& velocity_,
                       float life_, float p1_, float p2_, float p3_)
{
    text = text_;
    position = position_;
    velocity = velocity_;
    life = life_;
    initial_life = life_;
    active = true;
    p1 = p1_;
    p2 = p2_;
    p3 = p3_;
}

void TextParticle::Update()
{
    if (!active)
        return;
    const float dt = FrameDeltaTime();
    life -= dt;
    // The step that takes life below 0 only deactivates it, without moving it.
    if (life < 0.0f)
        active = false;
    else
        position += velocity * dt;
}

bool TextParticle::IsEndOfLife()
{
    return life <= 0.0f;
}
