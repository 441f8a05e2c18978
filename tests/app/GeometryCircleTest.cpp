/*
 * Checks Circle2 against points, other circles, segments and boxes, asking both the yes-or-no test
 * and the matching find query where there is one. For points, circles and tangent segments the rim
 * belongs to the circle. Output on a miss differs: the circle pair leaves it alone, whereas the
 * segment and box queries are expected to set it to (0, 0).
 */
#include <gtest/gtest.h>

#include "app/core/Circle2.h"
#include "support/VectorNear.h"

namespace {

Line2 L(float ax, float ay, float bx, float by)
{
    return Line2(Vector2(ax, ay), Vector2(bx, by));
}


TEST(GeometryCircle, PointsOnTheRimAreInside)
{
    // (1.5, 1.5) lies within the bounding square but has a squared distance of 4.5 against 4, so
    // it is out.
    const Circle2 c(Vector2(0, 0), 2);
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{2, 0}, true}, {{0, -2}, true}, {{1.5f, 1.5f}, false}, {{0, 0}, true}, {{2.01f, 0}, false}};
    for (const auto& k : cases)
        EXPECT_EQ(c.TestIntersection(k.p), k.inside) << k.p.x << ", " << k.p.y;
    EXPECT_FALSE(Circle2().TestIntersection(Vector2(0.1f, 0)));
    EXPECT_TRUE(Circle2().TestIntersection(Vector2(0, 0)));
}

TEST(GeometryCircle, CirclesTouchingAtTheRimIntersect)
{
    const Circle2 c(Vector2(0, 0), 1);
    const struct {
        Circle2 other;
        bool hit;
    } cases[] = {
        {Circle2(Vector2(2, 0), 1), true},
        {Circle2(Vector2(2.01f, 0), 1), false},
        {Circle2(Vector2(0.5f, 0.5f), 0.1f), true},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(c.TestIntersection(k.other), k.hit) << k.other.centre.x;
        const Vector2 before(-7, -7);
        Vector2 out = before;
        EXPECT_EQ(c.FindIntersection(k.other, out), k.hit);
        if (!k.hit) {
            EXPECT_EQ(out, before);
        }
    }
    Vector2 out;
    ASSERT_TRUE(c.FindIntersection(Circle2(Vector2(2, 0), 1), out));
    // The expected x is 2 / 2.0001, about 0.99995, not the exact contact at 1, and the tolerance
    // is tight enough to tell them apart.
    ExpectNear(out, Vector2(2.0f / 2.0001f, 0), 1e-6f);
}

TEST(GeometryCircle, SegmentTestAndRimCrossings)
{
    const Circle2 c(Vector2(0, 0), 1);
    // Touching includes the interior, while crossing needs the rim. The chord at y 0.6 meets the
    // rim at x -0.8 and 0.8, and the point is their middle.
    const struct {
        const char* name;
        Line2 s;
        bool touches;
        bool crosses;
        Vector2 point;
    } cases[] = {
        {"wholly inside", L(-0.5f, 0, 0.5f, 0), true, false, {0, 0}},
        {"tangent", L(-2, 1, 2, 1), true, true, {0, 1}},
        {"chord", L(-2, 0.6f, 2, 0.6f), true, true, {0, 0.6f}},
        {"from the centre out", L(0, 0, 2, 0), true, true, {1, 0}},
        {"short, leaving the rim", L(0.9f, 0, 1.1f, 0), true, true, {1, 0}},
        {"short, entering the rim", L(1.1f, 0, 0.9f, 0), true, true, {1, 0}},
        {"missing", L(-2, 2, 2, 2), false, false, {0, 0}},
        {"stopping short", L(-3, 0, -2, 0), false, false, {0, 0}},
        {"point outside", L(3, 0, 3, 0), false, false, {0, 0}},
        {"point inside", L(0.5f, 0, 0.5f, 0), true, false, {0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(c.TestIntersection(k.s), k.touches);
        Vector2 out(-7, -7);
        EXPECT_EQ(c.FindIntersection(k.s, out), k.crosses);
        ExpectNear(out, k.point);
    }
}

TEST(GeometryCircle, AgainstABox)
{
    const Box2 box(Vector2(10, 10), Vector2(0, 0));
    // A centre inside the box gives the box centre, and inside follows the rounding of the box's
    // point test: -0.4 becomes 0, although radius 0.1 reaches only -0.3. The corner is about 0.707
    // from (10.5, 10.5), so radius 1 holds it and 0.6 misses.
    const struct {
        const char* name;
        Circle2 c;
        bool hit;
        Vector2 point;
    } cases[] = {
        {"centre inside: the box centre", Circle2(Vector2(3, 7), 0.5f), true, {5, 5}},
        {"centre inside by rounding", Circle2(Vector2(-0.4f, 3), 0.1f), true, {5, 5}},
        {"crossing the top", Circle2(Vector2(5, 10.5f), 1), true, {5, 10}},
        {"crossing the right side", Circle2(Vector2(11, 5), 2), true, {10, 5}},
        {"holding a corner", Circle2(Vector2(10.5f, 10.5f), 1), true, {10, 10}},
        {"near a corner", Circle2(Vector2(10.5f, 10.5f), 0.6f), false, {0, 0}},
        {"apart", Circle2(Vector2(20, 20), 2), false, {0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.c.TestIntersection(box), k.hit);
        Vector2 out(-7, -7);
        EXPECT_EQ(k.c.FindIntersection(box, out), k.hit);
        ExpectNear(out, k.point);
    }
}

TEST(GeometryCircle, BoundingBox)
{
    const Box2 box = Circle2(Vector2(1, 2), 3).GetBox();
    EXPECT_EQ(box.max, Vector2(4, 5));
    EXPECT_EQ(box.min, Vector2(-2, -1));
    Circle2 c;
    c.Set(Vector2(1, 1), 2);
    EXPECT_EQ(c.centre, Vector2(1, 1));
    EXPECT_EQ(c.r, 2.0f);
}

} // namespace
