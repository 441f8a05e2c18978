#pragma once

#include <cmath>

// Degrees to radians, as the game converts every interface angle.
constexpr float kDegToRad = 0.017453292f;

// A 2D point or direction in world units, y up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}

    // The point at angle degrees (counter-clockwise) on a circle of radius r.
    static Vector2 Polar(float degrees, float r)
    {
        return Vector2(r * std::cos(degrees * kDegToRad), r * std::sin(degrees * kDegToRad));
    }

    Vector2 operator+(const Vector2& v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(const Vector2& v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator*(float k) const { return Vector2(x * k, y * k); }
    Vector2 operator/(float k) const { return Vector2(x / k, y / k); }
    Vector2& operator+=(const Vector2& v) { x += v.x; y += v.y; return *this; }
    Vector2& operator-=(const Vector2& v) { x -= v.x; y -= v.y; return *this; }
    Vector2& operator*=(float k) { x *= k; y *= k; return *this; }
    Vector2& operator/=(float k) { x /= k; y /= k; return *this; }
    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }

    float LengthSq() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSq()); }
    // The small bias lets the zero vector normalise to (0, 0).
    Vector2 Normalized() const { return *this / (Length() + 1e-7f); }
    // The unit direction turned a quarter turn counter-clockwise.
    Vector2 LeftNormal() const
    {
        const Vector2 u = Normalized();
        return Vector2(-u.y, u.x);
    }

    // Rounds both coordinates in place to the nearest integer, halves away
    // from zero, and returns the result.
    Vector2 AttachToCell();
    // Direction angle in degrees, in (-180, 180]; 0 for the zero vector.
    float GetAxisAngle() const;
};

inline Vector2 operator*(float k, const Vector2& v) { return v * k; }
inline float Dot(const Vector2& u, const Vector2& v) { return u.x * v.x + u.y * v.y; }
inline float Cross(const Vector2& u, const Vector2& v) { return u.x * v.y - u.y * v.x; }
