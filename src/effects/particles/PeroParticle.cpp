/*
 * Moves a feather by three summed velocities while k runs down to 0, blending size and opacity
 * towards their end values; one sine phase drives both sideways sway and tilt.
 */
#include "effects/particles/PeroParticle.h"

#include <algorithm>
#include <cmath>

#include "world/FrameStep.h"

void PeroParticle::Update()
{
    const float dt = FrameDeltaTime();
    phase += 3.0f * dt;
    position += (fall_velocity + burst_velocity + drift_velocity) * dt;
    fall_velocity += acceleration * dt;
    k = std::max(k - dt * decay_rate, 0.0f);
    alpha = end_alpha + (start_alpha - end_alpha) * k;
    size = end_size + (start_size - end_size) * k;
    // Damps the burst alone: a 0.02 s step keeps 90% of it.
    burst_velocity *= 1.0f - 5.0f * dt;
}

void PeroParticle::Draw()
{
    const Vector2 sway(sprite.width * std::sin(phase) * 0.3f, 0.0f);
    sprite.DrawCR(position + sway, size, 20.0f * std::sin(phase), 1.0f, 1.0f, 1.0f, std::min(alpha, 1.0f));
}

bool PeroParticle::IsEndOfLife()
{
    return k <= 0.0f;
}
