#pragma once

#include <cmath>

namespace Flatland {

// The collision layer's own 2D vector (y up).
struct vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr vec2() = default;
    constexpr vec2(float x_, float y_) : x(x_), y(y_) {}

    // Turned clockwise by the angle in degrees.
    vec2 rotate(float degrees) const;
    float length() const { return std::sqrt(x * x + y * y); }
    float dot(const vec2& o) const { return x * o.x + y * o.y; }
    // The vector turned a quarter turn counter-clockwise.
    vec2 perp() const { return {-y, x}; }

    vec2 operator+(const vec2& o) const { return {x + o.x, y + o.y}; }
    vec2 operator-(const vec2& o) const { return {x - o.x, y - o.y}; }
    vec2 operator-() const { return {-x, -y}; }
    vec2 operator*(float s) const { return {x * s, y * s}; }
    vec2 operator/(float s) const { return {x / s, y / s}; }
    bool operator==(const vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const vec2& o) const { return !(*this == o); }
};

inline vec2 operator*(float s, const vec2& v)
{
    return v * s;
}

} // namespace Flatland
