/*
 * Tests a disc against points, segments, boxes and other discs, and finds a representative contact
 * point for the last three. Segment queries share FindRimRoots, which solves for the rim crossings
 * on the endless line; callers then keep the parameters that InUnit places on the segment. Box
 * queries check the centre first and then walk the four edges through Box2::GetPoint.
 */
#include "app/core/Circle2.h"

#include <cmath>

namespace {

// Parameters along s where it crosses the rim, in [0, 1] or not.
struct RimRoots {
    // Number of valid entries in t: 0, 1 for a tangent, or 2 with the smaller parameter first.
    int count = 0;
    float t[2] = {0.0f, 0.0f};
};

RimRoots FindRimRoots(const Circle2& c, const Line2& s)
{
    RimRoots roots;
    const Vector2 d = s.b - s.a;
    const Vector2 f = s.a - c.centre;
    const float qa = d.LengthSq();
    if (qa == 0.0f)
        return roots;
    // Half the linear coefficient, so the discriminant needs no factor of 4. For radius 1 at the
    // origin and the segment (-2, 0) to (2, 0), qa is 16, qb -8 and qc 3; disc is 16 and the
    // parameters are 0.25 and 0.75.
    const float qb = Dot(d, f);
    const float qc = f.LengthSq() - c.r * c.r;
    const float disc = qb * qb - qa * qc;
    if (disc < 0.0f)
        return roots;
    if (disc == 0.0f) {
        roots.count = 1;
        roots.t[0] = -qb / qa;
        return roots;
    }
    const float root = std::sqrt(disc);
    roots.count = 2;
    if (std::fabs(qa) >= std::fabs(qc)) {
        roots.t[0] = (-qb - root) / qa;
        roots.t[1] = (-qb + root) / qa;
    } else if (qb >= 0.0f) {
        // Forms that avoid subtracting nearly equal values.
        const float q = -(qb + root);
        // disc is above 0 here, so q cannot be 0 in either branch.
        roots.t[0] = q / qa;
        roots.t[1] = qc / q;
    } else {
        const float q = -(qb - root);
        roots.t[0] = qc / q;
        roots.t[1] = q / qa;
    }
    return roots;
}

bool InUnit(float t)
{
    return t >= 0.0f && t <= 1.0f;
}

} // namespace

bool Circle2::TestIntersection(const Vector2& p) const
{
    return (centre - p).LengthSq() <= r * r;
}

bool Circle2::TestIntersection(const Line2& s) const
{
    // The ends must be tested as well: a segment wholly inside has both rim parameters outside [0,
    // 1], and one of zero length has none.
    if (TestIntersection(s.a) || TestIntersection(s.b))
        return true;
    const RimRoots roots = FindRimRoots(*this, s);
    for (int k = 0; k < roots.count; ++k) {
        if (InUnit(roots.t[k]))
            return true;
    }
    return false;
}

bool Circle2::TestIntersection(const Box2& box) const
{
    // Needed for a disc that lies inside the box without reaching an edge. A box wholly inside the
    // disc is found through the ends of its edges.
    if (box.TestIntersection(centre))
        return true;
    for (int i = 0; i < 4; ++i) {
        if (TestIntersection(Line2(box.GetPoint(i), box.GetPoint((i + 1) % 4))))
            return true;
    }
    return false;
}

bool Circle2::TestIntersection(const Circle2& other) const
{
    return (centre - other.centre).Length() <= r + other.r;
}

bool Circle2::FindIntersection(const Line2& s, Vector2& out) const
{
    // Reset up front, so out is (0, 0) when the result is false.
    out = Vector2();
    const RimRoots roots = FindRimRoots(*this, s);
    Vector2 sum;
    int found = 0;
    for (int k = 0; k < roots.count; ++k) {
        if (InUnit(roots.t[k])) {
            sum += s.a + (s.b - s.a) * roots.t[k];
            ++found;
        }
    }
    if (found == 0)
        return false;
    out = sum / static_cast<float>(found);
    return true;
}

bool Circle2::FindIntersection(const Box2& box, Vector2& out) const
{
    // With its centre in the box, the disc reports the box centre rather than a rim point.
    if (box.TestIntersection(centre)) {
        out = box.GetCentre();
        return true;
    }
    out = Vector2();
    const Vector2 radii[4] = {Vector2(0.0f, r), Vector2(0.0f, -r), Vector2(r, 0.0f), Vector2(-r, 0.0f)};
    int found = 0;
    // Averages the hits of four axis-parallel radii on the edges. Radius 2 at the origin against
    // the box (1, -1) to (3, 1) has one hit, (1, 0).
    for (const Vector2& radius : radii) {
        const Line2 ray(centre, centre + radius);
        for (int i = 0; i < 4; ++i) {
            Vector2 hit;
            if (ray.FindIntersection(Line2(box.GetPoint(i), box.GetPoint((i + 1) % 4)), hit)) {
                out += hit;
                ++found;
            }
        }
    }
    if (found > 0) {
        out /= static_cast<float>(found);
        return true;
    }
    // A disc that reaches the box only diagonally has no radius crossing an edge; the first corner
    // inside it is used.
    for (int i = 0; i < 4; ++i) {
        if (TestIntersection(box.GetPoint(i))) {
            out = box.GetPoint(i);
            return true;
        }
    }
    return false;
}

bool Circle2::FindIntersection(const Circle2& other, Vector2& out) const
{
    const Vector2 toOther = other.centre - centre;
    if (toOther.Length() > r + other.r)
        return false;
    // The small term avoids dividing by zero for concentric discs, which yield the shared centre.
    out = centre + toOther * (r / (toOther.Length() + 1e-4f));
    return true;
}

Box2 Circle2::GetBox() const
{
    Box2 box;
    box.Set1(centre, Vector2(r, r));
    return box;
}
