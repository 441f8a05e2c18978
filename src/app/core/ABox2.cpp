/*
 * Handles a rectangle turned to any angle, kept as a centre, two axes and the half sizes along
 * them. Corners are worked out on each call, the line test walks the edges between them, and the
 * point test is built on the line test.
 */
#include "app/core/ABox2.h"

#include <algorithm>
#include <cmath>

ABox2::ABox2(const Vector2& centre_, const Vector2& half, const Vector2& axisX_, const Vector2& axisY_)
    : centre(centre_), axisX(axisX_), axisY(axisY_), halfX(half.x), halfY(half.y)
{
}

ABox2::ABox2(const Box2& box)
    : centre((box.max + box.min) * 0.5f),
      halfX((box.max.x - box.min.x) * 0.5f),
      halfY((box.max.y - box.min.y) * 0.5f)
{
}

// The order differs from GetPoint's: its corner 0 is out[2] here.
void ABox2::ComputeVertices(Vector2* out) const
{
    const Vector2 A = axisX * halfX;
    const Vector2 B = axisY * halfY;
    out[0] = centre - A - B;
    out[1] = centre + A - B;
    out[2] = centre + A + B;
    out[3] = centre - A + B;
}

Vector2 ABox2::GetPoint(int i) const
{
    const Vector2 A = axisX * halfX;
    const Vector2 B = axisY * halfY;
    switch (i) {
    case 0: return centre + A + B;
    case 1: return centre + A - B;
    case 2: return centre - A - B;
    default: return centre - A + B;
    }
}

Box2 ABox2::GetBox() const
{
    Box2 box(Vector2(-9999999.0f, -9999999.0f), Vector2(9999999.0f, 9999999.0f));
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = GetPoint(i);
        box.max = Vector2(std::max(box.max.x, p.x), std::max(box.max.y, p.y));
        box.min = Vector2(std::min(box.min.x, p.x), std::min(box.min.y, p.y));
    }
    return box;
}

// In degrees: an axisX of (0, 1) gives 90.
float ABox2::GetAngle() const
{
    return std::atan2(axisX.y, axisX.x) * 180.0f / 3.1415927f;
}

bool ABox2::TestIntersection2(const Line2& s) const
{
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the outline with the edge from corner 3 to corner 0.
        if (Line2(GetPoint(i), GetPoint((i + 1) % 4)).TestIntersection(s))
            return true;
    }
    return false;
}

bool ABox2::TestIntersection(const Line2& s) const
{
    // The end points catch a segment lying wholly inside, which crosses no edge.
    return TestIntersection2(s) || TestIntersection(s.a) || TestIntersection(s.b);
}

bool ABox2::TestIntersection(const Vector2& p) const
{
    const Box2 bounds = GetBox();
    // Half again the box's height, so probes from inside always reach an edge.
    const Vector2 probe(0.0f, (bounds.max.y - bounds.min.y) * 0.5f * 3.0f);
    // Both probes must meet an edge: from below the box only the upward one can.
    return TestIntersection2(Line2(p, p + probe)) && TestIntersection2(Line2(p, p - probe));
}
