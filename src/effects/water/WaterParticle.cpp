/*
 * Hands out splash drops from a fixed array and runs each one's short life. A slot from Alloc
 * still carries its last drop's values, so Init must follow before the first step or draw. Update
 * then ages and moves the drop, and Draw blends opacity and size by the share of life used up.
 */
#include "effects/water/WaterParticle.h"

#include <algorithm>

#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "graphics/SimpleSprite.h"

WaterParticle WaterParticle::cache[WaterParticle::kPoolSize];
int WaterParticle::counter = 0;

WaterParticle* WaterParticle::Alloc()
{
    // Kept within the pool's size: the same slots, and no overflow in a long run.
    counter = (counter + 1) % kPoolSize;
    // The start moves on by one per call, even when used slots are skipped: starting at 5 with 5
    // and 6 in use gives slot 7, and the next call starts at 6.
    for (int i = 0; i < kPoolSize; ++i) {
        WaterParticle& slot = cache[(counter + i) % kPoolSize];
        if (slot.pool_state != kPoolUsed) {
            slot.pool_state = kPoolUsed;
            return &slot;
        }
    }
    return new WaterParticle();
}

void WaterParticle::Init(float keep1_, float keep2_, const std::string& picture, const Vector2& position_,
                         int z_, const Vector2& velocity_, const Vector2& acceleration_, float life_,
                         float alphaStart, float alphaEnd, float scaleStart, float scaleEnd, int blend)
{
    z = z_;
    keep1 = keep1_;
    keep2 = keep2_;
    sprite.Load(picture, 0);
    sprite.blend = static_cast<unsigned>(blend);
    sprite.filter = 0;
    if (sprite.texture)
        sprite.texture->keep = true;
    const bool flipX = rand2() % 2 == 0;
    const bool flipY = rand2() % 2 == 0;
    sprite.SetFlip(flipX, flipY);
    position = position_;
    velocity = velocity_;
    acceleration = acceleration_;
    alpha_start = alphaStart;
    alpha_end = alphaEnd;
    scale_start = scaleStart;
    scale_end = scaleEnd;
    life = life_;
    initial_life = life_;
}

void WaterParticle::Update()
{
    const float dt = FrameDeltaTime();
    life -= dt;
    position += velocity * dt;
    velocity += acceleration * dt;
}

void WaterParticle::Draw()
{
    // A drop born without life counts as at its end.
    const float t = initial_life > 0.0f ? 1.0f - life / initial_life : 1.0f;
    // Once life is below zero t passes 1: life -0.1 of 1 gives 1.1, and a fade from 1 to 0 would
    // reach -0.1 without the clamp.
    const float alpha = std::min(std::max(alpha_start + (alpha_end - alpha_start) * t, 0.0f), 1.0f);
    sprite.DrawCR(position, scale_start + (scale_end - scale_start) * t, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
}

bool WaterParticle::IsEndOfLife()
{
    return life <= 0.0f;
}
