/*
 * Intersects segments and finds nearest points on them. SegmentSegmentHit sorts out zero-length
 * input and leaves the rest to ProperSegmentHit; the two intersection methods build on it,
 * FindNearPoint builds on FindIntersection with a perpendicular probe, and OnLine builds on
 * FindNearPoint.
 */
#include "app/core/Line2.h"

#include "app/core/Box2.h"

namespace {

// Both segments have length: crossing, parallel or collinear.
bool ProperSegmentHit(const Line2& p, const Line2& q, int& count, float* t)
{
    const Vector2 dP = p.b - p.a;
    const Vector2 dQ = q.b - q.a;
    const Vector2 w = q.a - p.a;
    count = 0;
    const float denom = Cross(dQ, dP);
    // Compares the squared sine of the angle with 1e-6, so the parallel test does not depend on
    // the segments' lengths.
    if (denom * denom > 1e-6f * dP.LengthSq() * dQ.LengthSq()) {
        t[0] = Cross(dQ, w) / denom;
        t[1] = Cross(dP, w) / denom;
        if (t[0] < 0.0f || t[0] > 1.0f || t[1] < 0.0f || t[1] > 1.0f)
            return false;
        count = 1;
        return true;
    }
    const float off = Cross(dP, w);
    if (off * off > 1e-6f * dP.LengthSq() * w.LengthSq())
        return false;
    // Projects q onto p, scaled so that p covers 0..len. For p (0, 0) to (10, 0) and q (15, 0) to
    // (5, 0), lo is 50, hi 150 and len 100, giving t 0.5 and 1. A q of zero length also comes
    // through here, with lo equal to hi.
    const float s0 = Dot(w, dP);
    const float s1 = s0 + Dot(dQ, dP);
    const bool sameWay = Dot(dP, dQ) > 0.0f;
    const float lo = sameWay ? s0 : s1;
    const float hi = sameWay ? s1 : s0;
    const float len = dP.LengthSq();
    if (hi < 0.0f || lo > len)
        return false;
    count = 1;
    if (hi == 0.0f) {
        t[0] = 0.0f;
    } else if (lo == len) {
        t[0] = 1.0f;
    } else {
        count = 2;
        t[0] = lo < 0.0f ? 0.0f : lo / len;
        t[1] = hi > len ? 1.0f : hi / len;
    }
    return true;
}

} // namespace

bool SegmentSegmentHit(const Line2& p, const Line2& q, int& count, float* t)
{
    // Callers pass t uninitialised, so both entries are set before any return.
    t[0] = t[1] = 0.0f;
    if (p.a != p.b)
        return ProperSegmentHit(p, q, count, t);
    // A point only touches what passes through it; the general core would
    // report it touching every segment.
    count = 0;
    if (q.a == q.b) {
        if (p.a != q.a)
            return false;
        count = 1;
        return true;
    }
    int swappedCount = 0;
    float along[2] = {0.0f, 0.0f};
    if (!ProperSegmentHit(q, p, swappedCount, along))
        return false;
    count = 1;
    // The arguments were swapped, so the first parameter runs along q and belongs in t[1].
    t[1] = along[0];
    return true;
}

bool Line2::TestIntersection(const Line2& other) const
{
    int count = 0;
    float t[2];
    return SegmentSegmentHit(*this, other, count, t);
}

bool Line2::FindIntersection(const Line2& other, Vector2& out) const
{
    const Vector2 dQ = other.b - other.a;
    const Vector2 uP = (b - a).Normalized();
    const Vector2 uQ = dQ.Normalized();
    // Rejects directions that are nearly equal or nearly opposite. Beyond this check t[1] can be
    // used as the position along other. Two zero-length segments also stop here, even at the same
    // point.
    if ((uQ - uP).LengthSq() < 1e-4f || (uQ + uP).LengthSq() < 1e-4f)
        return false;
    int count = 0;
    float t[2];
    if (!SegmentSegmentHit(*this, other, count, t))
        return false;
    out = other.a + dQ * t[1];
    return true;
}

Box2 Line2::GetBox() const
{
    Box2 box;
    box.Set3(a, b);
    return box;
}

bool Line2::FindNearPoint(const Vector2& p, Vector2& out) const
{
    // The probe reaches 1000 units to each side of p. If it misses, the nearer end is taken, with
    // a on a tie; a zero-length segment ends up there too.
    const Vector2 n = (b - a).LeftNormal();
    const Line2 probe(p + n * 1000.0f, p - n * 1000.0f);
    if (FindIntersection(probe, out))
        return true;
    out = (p - a).Length() > (p - b).Length() ? b : a;
    return true;
}

bool Line2::OnLine(const Vector2& p) const
{
    Vector2 near;
    FindNearPoint(p, near);
    return (p - near).Length() < 0.01f;
}

bool Line2::IsIdent(const Line2& other) const
{
    auto close = [](const Vector2& u, const Vector2& v) { return (u - v).Length() < 0.1f; };
    return (close(other.a, a) && close(other.b, b)) || (close(other.b, a) && close(other.a, b));
}
