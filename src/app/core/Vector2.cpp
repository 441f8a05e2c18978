#include "app/core/Vector2.h"

namespace {

float RoundHalfAway(float v)
{
    return v > 0.0f ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f);
}

} // namespace

Vector2 Vector2::AttachToCell()
{
    x = RoundHalfAway(x);
    y = RoundHalfAway(y);
    return *this;
}

float Vector2::GetAxisAngle() const
{
    // Adding +0 turns a negative zero positive, so (-1, -0) reads 180, not -180.
    return std::atan2(y + 0.0f, x + 0.0f) * 180.0f / 3.1415927f;
}
