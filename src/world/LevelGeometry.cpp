/*
 * Shapes level outlines with three independent functions that keep no state between calls.
 * BlurPoint cuts one corner of a closed outline, GetLineIdentFactor scores how near a segment's
 * ends are to a line, and SmoothCurve samples a spline into a new sequence.
 */
#include "world/LevelGeometry.h"

#include <cmath>
#include <vector>

namespace {

// A point with its cut weight; zero means the point is kept as it is.
struct Weighted {
    Vector2 p;
    float t;
};

Vector2 Trunc(const Vector2& v)
{
    return Vector2(std::trunc(v.x), std::trunc(v.y));
}

// A quarter turn: (1, 0) becomes (0, 1), apart from a tiny rounding term.
Vector2 Turn(const Vector2& u)
{
    constexpr float kCosRight = -4.371139e-8f;
    return Vector2(u.x * kCosRight - u.y, u.x + u.y * kCosRight);
}

}  // namespace

void BlurPoint(std::deque<Vector2>& points, int index, float cut, int passes)
{
    std::vector<Weighted> seq;
    for (size_t i = 0; i < points.size(); ++i)
        seq.push_back({points[i], static_cast<int>(i) == index ? cut : 0.0f});
    // Every pass reads its neighbours from the old sequence and writes to a new one. New points
    // inherit the weight and are cut again, so one corner becomes 2 points, then 4. An index
    // outside the points changes nothing.
    for (int pass = 0; pass < passes && seq.size() >= 3; ++pass) {
        std::vector<Weighted> next;
        const size_t n = seq.size();
        for (size_t i = 0; i < n; ++i) {
            const Weighted& w = seq[i];
            if (w.t == 0.0f) {
                next.push_back(w);
                continue;
            }
            const Vector2 v = w.p;
            const Vector2 p = seq[(i + n - 1) % n].p;
            const Vector2 nn = seq[(i + 1) % n].p;
            const float a = (v - p).Length();
            const float b = (v - nn).Length();
            const float m = std::max(a, b);
            // Both neighbours coincide with the corner, and the divisions below would be by zero.
            if (m == 0.0f) {
                next.push_back(w);
                continue;
            }
            // Both cuts lie the same distance from the corner, the weight times the shorter side.
            // With sides 10 and 4 and weight 0.25, the factors are 0.9 and 0.75, each leaving a
            // distance of 1.
            const Vector2 d = p + (v - p) * (1.0f - w.t * b / m);
            if (std::fabs(Dot((v - p).Normalized(), (d - p).Normalized())) > 0.2f)
                next.push_back({d, w.t});
            const Vector2 f = nn + (v - nn) * (1.0f - w.t * a / m);
            if (std::fabs(Dot((v - nn).Normalized(), (f - nn).Normalized())) > 0.2f)
                next.push_back({f, w.t});
        }
        seq.swap(next);
    }
    points.clear();
    for (const Weighted& w : seq)
        points.push_back(w.p);
}

float GetLineIdentFactor(const Line2& line, const Line2& segment)
{
    const Vector2 lu = (line.b - line.a).Normalized();
    const Vector2 su = (segment.b - segment.a).Normalized();
    // Unit vectors differ by more than 1.3 at angles above about 81 degrees, so a segment running
    // the opposite way is rejected too.
    if ((lu - su).Length() > 1.3f)
        return 100000000.0f;
    const Vector2 n = Turn(lu) * 300.0f;
    // Starts above the value returned for mismatched directions, so finding no crossing ranks
    // worst.
    float best = Vector2(100000000.0f, 1000000000.0f).Length();
    for (const Vector2& e : {segment.a, segment.b}) {
        Vector2 crossing;
        if (Line2(e + n, e - n).FindIntersection(line, crossing))
            best = std::min(best, (crossing - e).Length());
    }
    return best;
}

std::deque<Vector2> SmoothCurve(const std::deque<Vector2>& e, bool open)
{
    std::deque<Vector2> s;
    // Fewer than four points give no spans and an empty result; the cast comes first so that the
    // subtraction can go negative.
    const int spans = static_cast<int>(e.size()) - 3;
    for (int j = 1; j <= spans; ++j) {
        const Vector2 l = e[j - 1], m = e[j], n = e[j + 1], o = e[j + 2];
        s.push_back(Trunc((l + m * 4.0f + n) / 6.0f));
        s.push_back(Trunc((l * 0.421875f + m * 3.671875f + n * 1.890625f + o * 0.015625f) / 6.0f));
        s.push_back(Trunc((l * 0.125f + m * 2.875f + n * 2.875f + o * 0.125f) / 6.0f));
        s.push_back(Trunc((l * 0.015625f + m * 1.890625f + n * 3.671875f + o * 0.421875f) / 6.0f));
        // The point added is the second to last input, as the final one only steers the curve.
        // Five points give 2 * 4 + 1 = 9 samples.
        if (open && j == spans)
            s.push_back(n);
    }
    return s;
}
