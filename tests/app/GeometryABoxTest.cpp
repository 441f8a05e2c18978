/*
 * Checks a box that may be turned, given by its centre, half sizes and two axes or made from a
 * Box2. The tests cover its corners, bounds and angle, then its answers for points and segments.
 * Most use the same diamond, whose corners lie sqrt(2) from the origin, so expected values can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/ABox2.h"
#include "app/core/Circle2.h"
#include "support/VectorNear.h"

namespace {

Line2 L(float ax, float ay, float bx, float by)
{
    return Line2(Vector2(ax, ay), Vector2(bx, by));
}

// The boxes are unit-sized: five decimals.
constexpr float kNear = 1e-5f;

// A square of half size 1 turned by 45 degrees: |x| + |y| <= sqrt(2).
ABox2 Diamond()
{
    // Gives axes of length 1. The first corner is their sum, (s - s, s + s) = (0, sqrt(2)).
    const float s = std::sqrt(0.5f);
    return ABox2(Vector2(0, 0), Vector2(1, 1), Vector2(s, s), Vector2(-s, s));
}

TEST(GeometryABox, FromBox2KeepsTheCorners)
{
    const Box2 box(Vector2(5, 8), Vector2(1, 2));
    const ABox2 abox(box);
    // Compared exactly: the centre (3, 5) and half sizes (2, 3) have no rounding in float.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(abox.GetPoint(i), box.GetPoint(i)) << i;
    const Box2 bounds = abox.GetBox();
    EXPECT_EQ(bounds.max, box.max);
    EXPECT_EQ(bounds.min, box.min);
    EXPECT_EQ(abox.GetAngle(), 0.0f);

    Vector2 v[4];
    abox.ComputeVertices(v);
    // Counterclockwise from the lower left, whereas GetPoint runs clockwise.
    const Vector2 ccw[4] = {{1, 2}, {5, 2}, {5, 8}, {1, 8}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(v[i], ccw[i]) << i;
}

TEST(GeometryABox, TurnedCornersAndBounds)
{
    const ABox2 d = Diamond();
    const float r = std::sqrt(2.0f);
    const Vector2 clockwise[4] = {{0, r}, {r, 0}, {0, -r}, {-r, 0}};
    for (int i = 0; i < 4; ++i)
        ExpectNear(d.GetPoint(i), clockwise[i], kNear);
    const Box2 bounds = d.GetBox();
    ExpectNear(bounds.max, Vector2(r, r), kNear);
    ExpectNear(bounds.min, Vector2(-r, -r), kNear);
    // The angle is that of the first axis in degrees: (s, s) gives 45, and (0, 1) below gives 90.
    EXPECT_NEAR(d.GetAngle(), 45.0f, 1e-4f);
    const ABox2 upright(Vector2(0, 0), Vector2(2, 1), Vector2(0, 1), Vector2(-1, 0));
    EXPECT_NEAR(upright.GetAngle(), 90.0f, 1e-5f);
}

TEST(GeometryABox, PointTestByVerticalProbes)
{
    const ABox2 d = Diamond();
    // Inside means |x| + |y| up to about 1.414: (0.7, 0.7) sums to 1.4 and is in, (0.8, 0.8) sums
    // to 1.6 and is out.
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{0, 0}, true},      {{1.3f, 0}, true},    {{-1.4f, 0.01f}, true}, {{0.7f, 0.7f}, true},
        {{0.8f, 0.8f}, false}, {{1.5f, 0}, false}, {{0, 1.42f}, false},   {{0, -1.41f}, true},
        {{0, -3}, false},    {{0, 3}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.TestIntersection(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(GeometryABox, SegmentTests)
{
    const ABox2 d = Diamond();
    // The two tests differ for a segment wholly inside: it crosses no edge, so TestIntersection2
    // says false, but TestIntersection counts it as touching.
    const struct {
        const char* name;
        Line2 s;
        bool edges;
        bool touches;
    } cases[] = {
        {"wholly inside", L(-0.3f, 0, 0.3f, 0), false, true},
        {"crossing an edge", L(0, 0, 2, 2), true, true},
        {"through", L(-3, 0.2f, 3, 0.2f), true, true},
        {"outside", L(2, 2, 3, 3), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d.TestIntersection2(c.s), c.edges);
        EXPECT_EQ(d.TestIntersection(c.s), c.touches);
    }
    EXPECT_FALSE(d.TestIntersection(Diamond()));
    EXPECT_FALSE(d.TestIntersection(Circle2(Vector2(0, 0), 5)));
}

TEST(GeometryABox, ZeroSizeBoxIsJustItsCentre)
{
    // All four corners fall on (3, 4), so the segment along y = 4 touches the box and the one
    // along y = 0 misses it.
    const ABox2 dot(Vector2(3, 4), Vector2(0, 0), Vector2(1, 0), Vector2(0, 1));
    EXPECT_TRUE(dot.TestIntersection(Vector2(3, 4)));
    EXPECT_FALSE(dot.TestIntersection(Vector2(5, 5)));
    EXPECT_TRUE(dot.TestIntersection(L(0, 4, 6, 4)));
    EXPECT_FALSE(dot.TestIntersection(L(0, 0, 6, 0)));
}

} // namespace
