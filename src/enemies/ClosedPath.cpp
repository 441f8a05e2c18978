/*
 * Measures a loop of points and turns a distance along it into a position or a heading, by adding
 * up segment lengths until one spans the distance.
 */
#include "enemies/ClosedPath.h"

#include <cmath>

namespace {

// Points within this of a segment's ends still find it.
constexpr float kSlack = 0.01f;

}  // namespace

float ClosedPath::OpenLength(const std::deque<Vector2>& path)
{
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        length += (path[i] - path[i - 1]).Length();
    return length;
}

float ClosedPath::Length(const std::deque<Vector2>& path)
{
    return path.empty() ? 0.0f : OpenLength(path) + (path.front() - path.back()).Length();
}

Vector2 ClosedPath::PointAt(const std::deque<Vector2>& path, float s)
{
    if (path.empty())
        return Vector2(0.0f, 0.0f);
    float w = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2& a = path[i];
        const Vector2& b = path[(i + 1) % path.size()];
        const float next = w + (b - a).Length();
        // On a square with corners (0,0), (10,0), (10,10), (0,10), s = 15 falls in the second
        // segment, where w = 10 and next = 20, and gives about (10, 5). The 1e-5 in the divisor
        // keeps two equal points from dividing by zero.
        if (w <= s + kSlack && s - kSlack <= next)
            return a + (b - a) * (std::fabs(s - w) / (std::fabs(next - w) + 1e-5f));
        w = next;
    }
    return path.back();
}

Vector2 ClosedPath::DirectionAt(const std::deque<Vector2>& path, float s)
{
    if (path.empty())
        return Vector2(0.0f, 0.0f);
    float w = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2& a = path[i];
        const Vector2& b = path[(i + 1) % path.size()];
        const float next = w + (b - a).Length();
        if (w <= s && s <= next)
            return (b - a).Normalized();
        w = next;
    }
    return (path.front() - path.back()).Normalized();
}
