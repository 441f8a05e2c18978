/*
 * Both update methods turn speed and the engine's current step into a signed distance, and Advance
 * applies it without passing the target.
 */
#include "app/engine/Interpolator.h"

#include <cmath>

#include "app/engine/GameEngine.h"

void Interpolator::Set(float current_value, float target_value, float speed_value)
{
    speed = speed_value;
    current = current_value;
    target = target_value;
}

void Interpolator::Update()
{
    // With a gap of 10, speed 2 and a step of 0.1 s, this moves by 2, then by 1.6.
    Advance((target - current) * speed * GameEngine::GetDeltaTime());
}

void Interpolator::LinearUpdate()
{
    const float gap = target - current;
    // A zero gap gives sign 0, so a value already on target stays put.
    const float sign = gap > 0.0f ? 1.0f : (gap < 0.0f ? -1.0f : 0.0f);
    Advance(sign * speed * GameEngine::GetDeltaTime());
}

void Interpolator::Advance(float step)
{
    const float next = current + step;
    // A step longer than the remaining gap would overshoot: land on the target.
    current = std::fabs(next - current) > std::fabs(target - current) ? target : next;
}
