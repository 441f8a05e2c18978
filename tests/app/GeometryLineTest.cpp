/*
 * Tests segments as pairs, against points and as boxes. SegmentSegmentHit() reports a hit, a count
 * and parameters along the segments, and each of its cases also checks that
 * Line2::TestIntersection() gives the same verdict. FindIntersection() is stricter than that test:
 * it refuses nearly parallel pairs, even ones that touch, and then leaves its output unchanged.
 * Segments of zero length appear in several tables because they have no direction to compute with.
 */
#include <gtest/gtest.h>

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "support/VectorNear.h"

namespace {

Line2 L(float ax, float ay, float bx, float by)
{
    return Line2(Vector2(ax, ay), Vector2(bx, by));
}


TEST(GeometryLine, SegmentCoreCases)
{
    // Real parameters lie between 0 and 1, so -1 cannot be mistaken for one.
    const float none = -1.0f; // parameter the case does not check
    // The meaning of t depends on the count. For one crossing t0 runs along p and t1 along q: end
    // of q on the middle of p gives 0.5 and 0. For an overlap both run along p: q from 2 to 6 on p
    // from 0 to 4 gives 0.5 and 1. A point q on p counts as an overlap whose two ends coincide, so
    // its count is 2, while a point p on q counts 1.
    const struct {
        const char* name;
        Line2 p, q;
        bool hit;
        int count;
        float t0, t1;
    } cases[] = {
        {"crossing", L(0, 0, 2, 2), L(0, 2, 2, 0), true, 1, 0.5f, 0.5f},
        {"meeting at end points", L(0, 0, 1, 0), L(1, 0, 1, 1), true, 1, 1.0f, 0.0f},
        {"end of q on middle of p", L(0, 0, 2, 0), L(1, 0, 1, 1), true, 1, 0.5f, 0.0f},
        {"crossing lines beyond q", L(0, 0, 1, 0), L(2, -1, 2, 1), false, 0, none, none},
        {"collinear touching at p.b", L(0, 0, 1, 0), L(1, 0, 2, 0), true, 1, 1.0f, none},
        {"collinear touching at p.a", L(0, 0, 1, 0), L(-1, 0, 0, 0), true, 1, 0.0f, none},
        {"reversed, touching at p.a", L(0, 0, 1, 0), L(0, 0, -1, 0), true, 1, 0.0f, none},
        {"collinear overlap", L(0, 0, 4, 0), L(2, 0, 6, 0), true, 2, 0.5f, 1.0f},
        {"overlap clamped both ends", L(0, 0, 4, 0), L(6, 0, -2, 0), true, 2, 0.0f, 1.0f},
        {"q inside p", L(0, 0, 4, 0), L(1, 0, 3, 0), true, 2, 0.25f, 0.75f},
        {"collinear apart", L(0, 0, 1, 0), L(2, 0, 3, 0), false, 0, none, none},
        {"parallel lines", L(0, 0, 1, 0), L(0, 1, 1, 1), false, 0, none, none},
        {"point p on q", L(1, 0, 1, 0), L(0, 0, 2, 0), true, 1, 0.0f, 0.5f},
        {"point p beside q", L(1, 1, 1, 1), L(0, 0, 2, 0), false, 0, none, none},
        {"point p beyond q", L(3, 0, 3, 0), L(0, 0, 2, 0), false, 0, none, none},
        {"point q on p", L(0, 0, 2, 0), L(1, 0, 1, 0), true, 2, 0.5f, 0.5f},
        {"point q beside p", L(0, 0, 2, 0), L(1, 1, 1, 1), false, 0, none, none},
        {"equal points", L(1, 1, 1, 1), L(1, 1, 1, 1), true, 1, 0.0f, 0.0f},
        {"different points", L(1, 1, 1, 1), L(1, 2, 1, 2), false, 0, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at -1 shows that the count is written on a miss too, where 0 is expected.
        int count = -1;
        float t[2] = {none, none};
        EXPECT_EQ(SegmentSegmentHit(c.p, c.q, count, t), c.hit);
        EXPECT_EQ(count, c.count);
        if (c.t0 != none) {
            EXPECT_NEAR(t[0], c.t0, 1e-6f);
        }
        if (c.t1 != none) {
            EXPECT_NEAR(t[1], c.t1, 1e-6f);
        }
        EXPECT_EQ(c.p.TestIntersection(c.q), c.hit);
    }
}

TEST(GeometryLine, FindIntersectionRejectsParallelPairs)
{
    const Vector2 untouched(-7.0f, -7.0f);
    // The nearly parallel pair rises 0.5 over 100, about 0.005 rad, and is refused although it
    // crosses at (50, 0). Swapping the ends of one segment must not change that, which the
    // anti-parallel row covers. Pairs with a point segment have no angle to judge and still yield
    // the point.
    const struct {
        const char* name;
        Line2 p, q;
        bool found;
        Vector2 point;
    } cases[] = {
        {"crossing", L(0, 0, 2, 2), L(0, 2, 2, 0), true, {1, 1}},
        {"touching end points", L(0, 0, 1, 0), L(1, 0, 1, 1), true, {1, 0}},
        {"collinear overlap", L(0, 0, 4, 0), L(2, 0, 6, 0), false, untouched},
        {"within 0.01 rad of parallel", L(0, 0, 100, 0), L(0, -0.25f, 100, 0.25f), false, untouched},
        {"anti-parallel and crossing", L(0, 0, 100, 0), L(100, 0.25f, 0, -0.25f), false, untouched},
        {"missing", L(0, 0, 1, 0), L(2, -1, 2, 1), false, untouched},
        {"point on segment", L(1, 0, 1, 0), L(0, 0, 2, 0), true, {1, 0}},
        {"segment through point", L(0, 0, 2, 0), L(1, 0, 1, 0), true, {1, 0}},
        {"point beside segment", L(1, 1, 1, 1), L(0, 0, 2, 0), false, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 out = untouched;
        EXPECT_EQ(c.p.FindIntersection(c.q, out), c.found);
        ExpectNear(out, c.point);
    }
    // The overlapping and the nearly parallel pairs still touch.
    EXPECT_TRUE(L(0, 0, 4, 0).TestIntersection(L(2, 0, 6, 0)));
    EXPECT_TRUE(L(0, 0, 100, 0).TestIntersection(L(0, -0.25f, 100, 0.25f)));
}

TEST(GeometryLine, FindNearPoint)
{
    const Line2 s = L(0, 0, 10, 0);
    // Within reach the answer is the foot of the perpendicular, if it falls on the segment;
    // otherwise it is the nearer end. At (9, 1500) the foot (9, 0) is no longer found, and b wins
    // because it is 1 away in x against 9 for a.
    const struct {
        Vector2 p;
        Vector2 near;
    } cases[] = {
        {{5, 3}, {5, 0}},
        {{2, -999}, {2, 0}},
        {{12, 1}, {10, 0}},
        {{-3, -1}, {0, 0}},
        // Beyond the probe's reach both ends are equally far: a wins.
        {{5, 2000}, {0, 0}},
        {{5, -2000}, {0, 0}},
        {{9, 1500}, {10, 0}},
    };
    for (const auto& c : cases) {
        Vector2 out;
        EXPECT_TRUE(s.FindNearPoint(c.p, out));
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        ExpectNear(out, c.near, 1e-3f);
    }
    Vector2 out;
    // A segment of zero length still succeeds and returns its only point.
    EXPECT_TRUE(L(3, 4, 3, 4).FindNearPoint(Vector2(0, 0), out));
    EXPECT_EQ(out, Vector2(3, 4));
}

TEST(GeometryLine, OnLineBelowOneHundredth)
{
    const Line2 s = L(0, 0, 10, 0);
    // (11, 0) is on the infinite line but past the end, so the segment's extent matters as well as
    // the distance.
    const struct {
        Vector2 p;
        bool on;
    } cases[] = {
        {{5, 0}, true},       {{5, 0.0098f}, true}, {{5, -0.0098f}, true},
        {{5, 0.0102f}, false}, {{11, 0}, false},    {{10, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.OnLine(c.p), c.on) << c.p.x << ", " << c.p.y;
}

TEST(GeometryLine, IsIdentWithinATenth)
{
    const Line2 s = L(0, 0, 10, 0);
    // Ends are matched in either direction, and both must be closer than 0.1. An offset of 0.09
    // passes, while exactly 0.1 at one end is enough to fail.
    const struct {
        Line2 other;
        bool ident;
    } cases[] = {
        {L(0, 0, 10, 0), true},        {L(10, 0, 0, 0), true},
        {L(0.09f, 0, 10, 0.05f), true}, {L(10, 0.1f, 0, 0), false},
        {L(0, 0, 9.9f, 0), false},     {L(0, 0, 0, 10), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.IsIdent(c.other), c.ident) << c.other.a.x << " " << c.other.b.x;
}

TEST(GeometryLine, GetBoxOrdersCorners)
{
    // Each axis is sorted by itself: the max corner takes x from a and y from b, so neither end is
    // a corner of the box.
    const Box2 box = L(4, -1, -2, 3).GetBox();
    EXPECT_EQ(box.max, Vector2(4, 3));
    EXPECT_EQ(box.min, Vector2(-2, -1));
}

} // namespace
