/*
 * Builds axis-aligned boxes and works out how points, segments and other boxes meet them. Segment
 * crossings take one path: the public methods call EntryExit, which rejects tiny boxes and hands
 * over to the free FindIntersection, where Clip narrows the parameter range [0, 1] side by side.
 * Crossings of two boxes go through Overlap, which asks TestIntersection first and then intersects
 * the ranges. The two point tests round differently, so a point near a side can pass one and fail
 * the other.
 */
#include "app/core/Box2.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Points>
void Bounds(Box2& box, const Points& points, const Vector2& margin)
{
    // The start values are inverted, so the first point replaces both corners; coordinates are
    // expected to stay within 1e8 of zero. With no points max stays below min, which the early
    // rejection in the box test turns away.
    box.max = Vector2(-1e8f, -1e8f);
    box.min = Vector2(1e8f, 1e8f);
    for (const Vector2& p : points) {
        box.max = Vector2(std::max(box.max.x, p.x), std::max(box.max.y, p.y));
        box.min = Vector2(std::min(box.min.x, p.x), std::min(box.min.y, p.y));
    }
    box.max += margin;
    box.min -= margin;
}

// One slab of the clipping; false when it clips everything away.
bool Clip(float denom, float numer, float& t0, float& t1)
{
    // Keeps the t for which denom * t >= numer. A positive denom gives a lower bound and can raise
    // t0; a negative one gives an upper bound and can lower t1. Comparing products first means a
    // division happens only when a bound moves.
    if (denom > 0.0f) {
        if (numer > denom * t1)
            return false;
        if (numer > denom * t0)
            t0 = numer / denom;
        return true;
    }
    if (denom < 0.0f) {
        if (numer > denom * t0)
            return false;
        if (numer > denom * t1)
            t1 = numer / denom;
        return true;
    }
    // The segment runs parallel to this side, so t has no influence and the whole range stays or
    // goes.
    return numer <= 0.0f;
}

} // namespace

void Box2::Set1(const Vector2& centre, const Vector2& half)
{
    max = centre + half;
    min = centre - half;
}

void Box2::Set3(const Vector2& p, const Vector2& q)
{
    max = Vector2(std::max(p.x, q.x), std::max(p.y, q.y));
    min = Vector2(std::min(p.x, q.x), std::min(p.y, q.y));
}

void Box2::Set4(const std::deque<Vector2>& points, const Vector2& margin)
{
    Bounds(*this, points, margin);
}

void Box2::Set4(const std::vector<Vector2>& points, const Vector2& margin)
{
    Bounds(*this, points, margin);
}

Vector2 Box2::GetPoint(int i) const
{
    const Vector2 c = GetCentre();
    const Vector2 h = GetHalfSize();
    switch (i) {
    case 0: return Vector2(c.x + h.x, c.y + h.y);
    case 1: return Vector2(c.x + h.x, c.y - h.y);
    case 2: return Vector2(c.x - h.x, c.y - h.y);
    default: return Vector2(c.x - h.x, c.y + h.y);
    }
}

int Box2::GetPartOfBox(const Vector2& p) const
{
    const float far = 9999999.0f;
    // Distances are to the lines through the sides. For min (0, 0), max (10, 4) and p (2, 2) they
    // are right 8, left 2, bottom 2 and top 2; left is compared before the other two and wins,
    // giving 2. If no distance is below far, the result is -1.
    const float dRight = std::fabs(max.x - p.x);
    int part = dRight < far ? 3 : -1;
    float best = dRight < far ? dRight : far;
    // Strict comparisons keep the earlier side on ties.
    const struct { float distance; int part; } sides[3] = {
        {std::fabs(min.x - p.x), 2}, {std::fabs(min.y - p.y), 1}, {std::fabs(max.y - p.y), 0}};
    for (const auto& side : sides) {
        if (side.distance < best) {
            best = side.distance;
            part = side.part;
        }
    }
    return part;
}

Box2 Box2::GetExtBos(const Vector2& grow) const
{
    Box2 box;
    box.Set1(GetCentre(), GetHalfSize() + grow);
    return box;
}

Vector2 Box2::FindNearPoint(const Vector2& p) const
{
    const float w = GetWidth();
    const float h = GetHeight();
    // An offset from min, not a point; it starts far away so that a sample replaces it. For min
    // (0, 0), max (10, 10) and p (20, 3) the result is about (9, 3).
    Vector2 best(-9999999.0f, -9999999.0f);
    // Float steps of 0.1 overshoot 1 after nine steps: ten samples per axis.
    for (float fx = 0.0f; fx <= 1.0f; fx += 0.1f) {
        for (float fy = 0.0f; fy <= 1.0f; fy += 0.1f) {
            const Vector2 offset(fx * w, fy * h);
            if ((min + offset - p).Length() < (min + best - p).Length())
                best = offset;
        }
    }
    return min + best;
}

bool Box2::TestIntersection(const Vector2& p) const
{
    Vector2 v = p - min;
    // With a width of 10, offsets from just above -0.5 to just below 9.5 round to 0..9 and pass.
    v.AttachToCell();
    return v.x >= 0.0f && v.x < GetWidth() && v.y >= 0.0f && v.y < GetHeight();
}

// Works on unrounded coordinates with each side moved out by n; the lower bounds are included, the
// upper ones are not.
bool Box2::TestIntersectionExt(const Vector2& p, int n) const
{
    const float g = static_cast<float>(n);
    return min.x - g <= p.x && p.x < max.x + g && min.y - g <= p.y && p.y < max.y + g;
}

bool Box2::TestIntersection(const Box2& other) const
{
    if (min.x > other.max.x || max.x < other.min.x || min.y > other.max.y || max.y < other.min.y)
        return false;
    // Boxes that merely share an edge get past the rejection above and fail here: x ranges 0..2
    // and 2..4 have centres 2 apart and half widths adding up to 2, and 2 < 2 is false.
    const Vector2 d = other.GetCentre() - GetCentre();
    const Vector2 h = GetHalfSize();
    const Vector2 oh = other.GetHalfSize();
    return std::fabs(d.y) < h.y + oh.y && std::fabs(d.x) < h.x + oh.x;
}

bool Box2::TestIntersectionIn(const Box2& other) const
{
    // Only the centres are rounded, so the answer can differ from TestIntersection: centres 0 and
    // 1.6 with half widths of 0.9 overlap there, but here the distance becomes 2, above 1.8.
    const Vector2 d = other.GetCentre().AttachToCell() - GetCentre().AttachToCell();
    const Vector2 h = GetHalfSize();
    const Vector2 oh = other.GetHalfSize();
    return std::fabs(d.x) < h.x + oh.x - 1e-6f && std::fabs(d.y) < h.y + oh.y - 1e-6f;
}

bool Box2::TestIntersection(const Line2& s) const
{
    const Vector2 h = GetHalfSize();
    // A box whose half diagonal is under 0.1 is not hit by any segment.
    if (h.LengthSq() < 0.01f)
        return false;
    if (TestIntersection(s.a) || TestIntersection(s.b))
        return true;
    const Vector2 topLeft(min.x, max.y);
    const Vector2 bottomRight(max.x, min.y);
    const Line2 edges[4] = {Line2(max, bottomRight), Line2(bottomRight, min), Line2(min, topLeft),
                            Line2(topLeft, max)};
    for (const Line2& edge : edges) {
        if (s.TestIntersection(edge))
            return true;
    }
    // Catches a segment wholly inside whose ends the rounded point test turned down, such as one
    // between offsets 9.6 and 9.8 in a box 10 wide. The :: is needed because the member overloads
    // hide the free function.
    return ::TestIntersection(s, *this);
}

// limit is compared with the squared half diagonal, and points needs room for two. A segment
// wholly inside has no crossing and gives false, although TestIntersection accepts it.
bool Box2::EntryExit(const Line2& s, float limit, int& count, Vector2* points) const
{
    count = 0;
    if (GetHalfSize().LengthSq() < limit)
        return false;
    return ::FindIntersection(s, *this, count, points) && count > 0;
}

bool Box2::FindIntersection(const Line2& s, Vector2& out) const
{
    int count = 0;
    Vector2 points[2];
    if (!EntryExit(s, 0.01f, count, points))
        return false;
    out = count == 2 ? (points[0] + points[1]) * 0.5f : points[0];
    return true;
}

bool Box2::FindIntersection(const Line2& s, std::deque<Vector2>& out) const
{
    int count = 0;
    Vector2 points[2];
    if (!EntryExit(s, 0.001f, count, points))
        return false;
    out.insert(out.end(), points, points + count);
    return true;
}

// out can be written even when the result is false, so both callers pass a local box and copy from
// it only on success.
bool Box2::Overlap(const Box2& other, Box2& out) const
{
    if (!TestIntersection(other))
        return false;
    out.max = Vector2(std::min(max.x, other.max.x), std::min(max.y, other.max.y));
    out.min = Vector2(std::max(min.x, other.min.x), std::max(min.y, other.min.y));
    return out.max.x >= out.min.x && out.max.y >= out.min.y;
}

bool Box2::FindIntersection(const Box2& other, Vector2& out) const
{
    Box2 overlap;
    if (!Overlap(other, overlap))
        return false;
    out = overlap.GetCentre();
    return true;
}

bool Box2::FindIntersection(const Box2& other, Box2& out) const
{
    Box2 overlap;
    if (!Overlap(other, overlap))
        return false;
    out = overlap;
    return true;
}

bool FindIntersection(const Vector2& origin, const Vector2& direction, const float* extent,
                      float& t0, float& t1)
{
    // Each side becomes an inequality in t. For origin (-3, 0), direction (6, 0) and extent 1, the
    // left side raises t0 to 2/6 and the right side lowers t1 to 4/6; the y sides are parallel and
    // change nothing.
    const float t0Entry = t0;
    const float t1Entry = t1;
    const bool kept = Clip(direction.x, -origin.x - extent[0], t0, t1)
                   && Clip(-direction.x, origin.x - extent[0], t0, t1)
                   && Clip(direction.y, -origin.y - extent[1], t0, t1)
                   && Clip(-direction.y, origin.y - extent[1], t0, t1);
    return kept && (t0 != t0Entry || t1 != t1Entry);
}

bool FindIntersection(const Line2& s, const Box2& box, int& count, Vector2* points)
{
    count = 0;
    const Vector2 d = s.b - s.a;
    const Vector2 half = box.GetHalfSize();
    const float extent[2] = {half.x, half.y};
    float t0 = 0.0f;
    float t1 = 1.0f;
    if (!FindIntersection(s.a - box.GetCentre(), d, extent, t0, t1))
        return false;
    // A start inside the box leaves t0 at 0, so only the exit is stored. With two points the entry
    // comes first.
    if (t0 > 0.0f)
        points[count++] = s.a + d * t0;
    if (t1 < 1.0f)
        points[count++] = s.a + d * t1;
    return true;
}

bool TestIntersection(const Line2& s, const Box2& box)
{
    const Vector2 d = s.b - s.a;
    const Vector2 half = d * 0.5f;
    // k leads from the box centre to the middle of the segment. After both box axes, the last test
    // uses the segment's normal: with half size (1, 1) at the origin and the segment (0, 3) to (3,
    // 0), k is (1.5, 1.5) and passes both axes, but 9 <= 6 fails.
    const Vector2 k = s.a + half - box.GetCentre();
    const Vector2 e = box.GetHalfSize();
    if (std::fabs(k.x) > e.x + std::fabs(half.x) || std::fabs(k.y) > e.y + std::fabs(half.y))
        return false;
    return std::fabs(k.x * d.y - k.y * d.x) <= e.x * std::fabs(d.y) + e.y * std::fabs(d.x);
}
