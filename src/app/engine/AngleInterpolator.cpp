#include "app/engine/AngleInterpolator.h"

#include <algorithm>
#include <cmath>

void AngleInterpolator::SetAngle(float current_angle, float target_angle, float speed_value)
{
    speed = speed_value;
    current = current_angle;
    target = target_angle;
    update_values();
}

void AngleInterpolator::SetNewAngle(float target_angle)
{
    target = target_angle;
    update_values();
}

void AngleInterpolator::update_values()
{
    // Take whole turns off both until one is negative. Done in one step, as
    // repeated subtraction never ends for infinite or very large angles.
    if (current >= 0.0f && target >= 0.0f && std::isfinite(current) && std::isfinite(target)) {
        const double turns = std::floor(std::min(current, target) / 360.0) + 1.0;
        current = static_cast<float>(current - turns * 360.0);
        target = static_cast<float>(target - turns * 360.0);
    }
    if (std::fabs(current - target) <= 180.0f)
        return;
    if (current + 360.0f - target < 180.0f)
        current += 360.0f;
    else if (std::fabs(current - target - 360.0f) < 180.0f)
        target += 360.0f;
}
