/*
 * Rotates vectors about the origin; a caller with many points can compute cosine and sine once.
 * Turning (1, 0) by 90 degrees gives (0, 1).
 */
#include "effects/shattering/EffectGeometry.h"

#include <cmath>

Vector2 Turn(const Vector2& v, float co, float si)
{
    return Vector2(v.x * co - v.y * si, v.x * si + v.y * co);
}

Vector2 TurnDegrees(const Vector2& v, float degrees)
{
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    return Turn(v, std::cos(a), std::sin(a));
}
