/*
 * Pins down the edge rules of Box2 with tables of boxes, points and segments whose answers can be
 * worked out by hand, many of them against the shared box kTen. The rules differ by query: a point
 * on the min side is in and one on the max side is out, boxes that merely touch do not overlap,
 * yet a segment that touches does hit. Find queries return success and write their result through
 * a reference, so several tests preload that output with (-7, -7) to see that a miss leaves it
 * alone.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app/core/Box2.h"
#include "support/VectorNear.h"

namespace {

// Takes the min corner first so that the tables read naturally. The Box2 constructor wants max
// first, and passing the corners in the wrong order would build an inverted box.
Box2 B(float minX, float minY, float maxX, float maxY)
{
    return Box2(Vector2(maxX, maxY), Vector2(minX, minY));
}

Line2 L(float ax, float ay, float bx, float by)
{
    return Line2(Vector2(ax, ay), Vector2(bx, by));
}


const Box2 kTen = B(0, 0, 10, 10);

TEST(GeometryBox, MaxCornerComesFirst)
{
    Box2 box;
    EXPECT_EQ(box.max, Vector2(0, 0));
    EXPECT_EQ(box.min, Vector2(0, 0));
    box.Set1(Vector2(5, 5), Vector2(2, 1));
    EXPECT_EQ(box.max, Vector2(7, 6));
    EXPECT_EQ(box.min, Vector2(3, 4));
    // Set3() sorts each axis by itself, so two opposite corners may come in any order: here
    // neither argument is the max or the min corner of the result.
    box.Set3(Vector2(1, 9), Vector2(4, -2));
    EXPECT_EQ(box.max, Vector2(4, 9));
    EXPECT_EQ(box.min, Vector2(1, -2));
    EXPECT_EQ(box.GetCentre(), Vector2(2.5f, 3.5f));
    EXPECT_EQ(box.GetWidth(), 3.0f);
    EXPECT_EQ(box.GetHeight(), 11.0f);
}

TEST(GeometryBox, Set4BoundsPointsWithMargin)
{
    const std::vector<Vector2> points = {{1, 2}, {-3, 5}, {4, -1}};
    Box2 fromVector;
    // The points span x -3 to 4 and y -1 to 5. The margin is added at both ends, giving x -4 to 5
    // and y -1.5 to 5.5.
    fromVector.Set4(points, Vector2(1, 0.5f));
    EXPECT_EQ(fromVector.max, Vector2(5, 5.5f));
    EXPECT_EQ(fromVector.min, Vector2(-4, -1.5f));
    Box2 fromDeque;
    fromDeque.Set4(std::deque<Vector2>(points.begin(), points.end()), Vector2(1, 0.5f));
    EXPECT_EQ(fromDeque.max, fromVector.max);
    EXPECT_EQ(fromDeque.min, fromVector.min);
}

TEST(GeometryBox, EmptySet4IsHitByNothing)
{
    Box2 empty;
    // With no points the box stays inverted, max below min, and a margin of 10 must not turn it
    // round.
    empty.Set4(std::deque<Vector2>(), Vector2(10, 10));
    EXPECT_LT(empty.max.x, empty.min.x);
    for (const Vector2& p : {Vector2(0, 0), Vector2(1e7f, 1e7f), Vector2(-1e7f, 3)})
        EXPECT_FALSE(empty.TestIntersection(p));
    EXPECT_FALSE(empty.TestIntersection(B(-1e7f, -1e7f, 1e7f, 1e7f)));
    EXPECT_FALSE(B(-1e7f, -1e7f, 1e7f, 1e7f).TestIntersection(empty));
}

TEST(GeometryBox, PointTestRoundsHalfAUnit)
{
    // The point is rounded to whole units first, halves away from zero, and then compared. So -0.4
    // becomes 0 and is in, -0.5 becomes -1 and is out, 9.49 becomes 9 and is in, 9.5 becomes 10
    // and is out.
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{-0.4f, 5}, true},  {{9.49f, 5}, true},  {{-0.5f, 5}, false}, {{9.5f, 5}, false},
        {{5, -0.4f}, true},  {{5, 9.49f}, true},  {{5, -0.5f}, false}, {{5, 9.5f}, false},
        {{0, 0}, true},      {{10, 10}, false},   {{5, 5}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kTen.TestIntersection(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(GeometryBox, TestIntersectionExtGrowsWithoutRounding)
{
    // The margin of 16 stretches the range to -16 up to, but not including, 26. Raw coordinates
    // are compared: 25.9 is in although it would round to 26, and -16.1 is out although it would
    // round to -16.
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{-16, 5}, true},     {{25.9f, 5}, true}, {{26, 5}, false},  {{-16.1f, 5}, false},
        {{5, -16}, true},     {{5, 26}, false},   {{5, 25.99f}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kTen.TestIntersectionExt(c.p, 16), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(GeometryBox, BoxOverlapNeedsPositiveArea)
{
    const struct {
        const char* name;
        Box2 other;
        bool overlap;
        Vector2 centre;
    } cases[] = {
        {"shared right edge", B(10, 0, 20, 10), false, {}},
        {"shared top edge", B(0, 10, 10, 20), false, {}},
        {"shared corner", B(10, 10, 20, 20), false, {}},
        {"apart", B(11, 0, 20, 10), false, {}},
        {"overlap by a little", B(9.999f, 2, 20, 4), true, {9.9995f, 3}},
        {"inside", B(2, 2, 4, 6), true, {3, 4}},
        {"around", B(-5, -5, 15, 15), true, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kTen.TestIntersection(c.other), c.overlap);
        EXPECT_EQ(c.other.TestIntersection(kTen), c.overlap);
        Vector2 centre(-7, -7);
        Box2 rect = B(-7, -7, -7, -7);
        // The type of the second argument picks the overload: a Vector2 receives the centre of the
        // shared area, a Box2 the area itself.
        EXPECT_EQ(kTen.FindIntersection(c.other, centre), c.overlap);
        EXPECT_EQ(kTen.FindIntersection(c.other, rect), c.overlap);
        if (c.overlap) {
            ExpectNear(centre, c.centre);
            ExpectNear(rect.GetCentre(), c.centre);
        } else {
            EXPECT_EQ(centre, Vector2(-7, -7));
            EXPECT_EQ(rect.max, Vector2(-7, -7));
        }
    }
    Box2 rect;
    ASSERT_TRUE(kTen.FindIntersection(B(5, -3, 12, 4), rect));
    EXPECT_EQ(rect.max, Vector2(10, 4));
    EXPECT_EQ(rect.min, Vector2(5, 0));
}

TEST(GeometryBox, TestIntersectionInUsesRoundedCentres)
{
    // These boxes are ten wide, so they overlap while the rounded centres are less than ten apart.
    // The box from 9.6 shares 0.4 with kTen, but its centre rounds to 15 and the overlap is lost;
    // centre 14.4 rounds to 14 and counts.
    const struct {
        Box2 other;
        bool overlap;
    } cases[] = {
        {B(9, 0, 19, 10), true},
        {B(10, 0, 20, 10), false},
        // Centre 15.4 rounds to 15: ten apart, touching only.
        {B(10.4f, 0, 20.4f, 10), false},
        // Centre 14.6 rounds to 15 as well.
        {B(9.6f, 0, 19.6f, 10), false},
        {B(9.4f, 0, 19.4f, 10), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kTen.TestIntersectionIn(c.other), c.overlap) << c.other.min.x;
}

TEST(GeometryBox, GetPartOfBoxTiesFavourRightLeftBottom)
{
    // The part is the side whose line is nearest: 3 right, 2 left, 1 bottom, 0 top, ties going to
    // the first in that order. For (5, -30) the right and left lines are 5 away and the bottom one
    // 30, hence 3 although the point lies below the box. A point about 1e8 from all four lines
    // gives -1.
    const struct {
        Vector2 p;
        int part;
    } cases[] = {
        {{10, 10}, 3},  {{5, 5}, 3},   {{0, 5}, 2},   {{5, 0}, 1},     {{5, 10}, 0},
        {{5, 9}, 0},    {{0, 0}, 2},   {{0, 10}, 2},  {{12, 5}, 3},
        {{5, -30}, 3}, {{1e8f, 5}, 1}, {{1e8f, 1e8f}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kTen.GetPartOfBox(c.p), c.part) << c.p.x << ", " << c.p.y;
}

TEST(GeometryBox, GetPointClockwiseFromTopRight)
{
    const Box2 box = B(1, 2, 5, 8);
    // Indices outside 0 to 3 are accepted: 7 and -1 give the same corner as 3.
    const struct {
        int index;
        Vector2 corner;
    } cases[] = {{0, {5, 8}}, {1, {5, 2}}, {2, {1, 2}}, {3, {1, 8}}, {7, {1, 8}}, {-1, {1, 8}}};
    for (const auto& c : cases)
        EXPECT_EQ(box.GetPoint(c.index), c.corner) << c.index;
    EXPECT_EQ(Box2::Axis(0), Vector2(1, 0));
    EXPECT_EQ(Box2::Axis(1), Vector2(0, 1));
    EXPECT_EQ(Box2::Axis(5), Vector2(0, 1));
}

TEST(GeometryBox, GetExtBosGrowsEachSide)
{
    const Box2 grown = B(1, 2, 5, 8).GetExtBos(Vector2(1, 3));
    EXPECT_EQ(grown.max, Vector2(6, 11));
    EXPECT_EQ(grown.min, Vector2(0, -1));
}

TEST(GeometryBox, FindNearPointSamplesTenByTen)
{
    // The answer is the nearest grid sample, not the exact nearest point. Ten samples per axis
    // start at the min corner in steps of a tenth of the side, here 0 to 9, so (3.2, 6.9) snaps to
    // (3, 7).
    const struct {
        Vector2 p;
        Vector2 near;
    } cases[] = {
        {{5, 100}, {5, 9}},    // never a point of the top side
        {{100, 5}, {9, 5}},    // nor of the right side
        {{-3, -3}, {0, 0}},
        {{3.2f, 6.9f}, {3, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        ExpectNear(kTen.FindNearPoint(c.p), c.near, 1e-4f);
    }
}

TEST(GeometryBox, SegmentTest)
{
    // The corner case runs along x + y = 19 and meets the sides at (9, 10) and (10, 9) with both
    // ends outside. The last box is so small that no hit is reported even for a segment through
    // it.
    const struct {
        const char* name;
        Box2 box;
        Line2 s;
        bool hit;
    } cases[] = {
        {"wholly inside", kTen, L(2, 2, 8, 8), true},
        {"one end inside", kTen, L(5, 5, 20, 5), true},
        {"through", kTen, L(-5, 5, 15, 5), true},
        {"cutting a corner", kTen, L(8, 11, 11, 8), true},
        {"along an edge outside", kTen, L(-5, 10, 15, 10), true},
        {"above", kTen, L(-5, 11, 15, 11), false},
        {"beside", kTen, L(12, -5, 12, 15), false},
        {"degenerate box", B(0, 0, 0.05f, 0.05f), L(-1, 0.02f, 1, 0.02f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.box.TestIntersection(c.s), c.hit);
    }
}

TEST(GeometryBox, SeparatingAxisTest)
{
    // The diagonal past the corner needs the segment's own normal as an axis: its x and y ranges,
    // 9 to 13, both overlap 0 to 10, but it runs along x + y = 22 while the corner reaches only
    // 20.
    const struct {
        const char* name;
        Line2 s;
        bool hit;
    } cases[] = {
        {"inside", L(2, 2, 3, 3), true},
        {"through", L(-5, 5, 15, 5), true},
        {"touching a corner", L(8, 12, 12, 8), true},
        {"touching an edge end on", L(10, 5, 15, 5), true},
        {"diagonal past the corner", L(9, 13, 13, 9), false},
        {"above", L(-5, 11, 15, 11), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestIntersection(c.s, kTen), c.hit);
    }
}

TEST(GeometryBox, FindIntersectionWithSegment)
{
    const Vector2 untouched(-7, -7);
    // Only crossings of the outline are found. With two of them the single point is their middle,
    // x = (0 + 10) / 2 = 5; with one it is that crossing.
    const struct {
        const char* name;
        Line2 s;
        bool found;
        Vector2 point;
        std::vector<Vector2> points;
    } cases[] = {
        {"through: middle of the inside stretch", L(-5, 5, 15, 5), true, {5, 5}, {{0, 5}, {10, 5}}},
        {"starting inside: the exit", L(5, 5, 15, 5), true, {10, 5}, {{10, 5}}},
        {"ending inside: the entry", L(-5, 5, 5, 5), true, {0, 5}, {{0, 5}}},
        {"wholly inside", L(2, 2, 8, 8), false, untouched, {}},
        {"missing", L(-5, 11, 15, 11), false, untouched, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 out = untouched;
        EXPECT_EQ(kTen.FindIntersection(c.s, out), c.found);
        ExpectNear(out, c.point);
        // Starting with a point in the queue shows that crossings are appended after the old
        // contents, so results begin at index 1.
        std::deque<Vector2> found = {Vector2(1, 1)};
        EXPECT_EQ(kTen.FindIntersection(c.s, found), c.found);
        ASSERT_EQ(found.size(), c.points.size() + 1);
        for (size_t k = 0; k < c.points.size(); ++k)
            ExpectNear(found[k + 1], c.points[k]);
    }
    // A wholly inside segment still touches the box.
    EXPECT_TRUE(kTen.TestIntersection(L(2, 2, 8, 8)));
}

TEST(GeometryBox, DegenerateBoxLimitsDifferByForm)
{
    // hx^2 + hy^2 = 0.005: below the point form's limit, above the queue form's.
    const Box2 small = B(0, 0, 0.1f, 0.1f);
    const Line2 through = L(-1, 0.05f, 1, 0.05f);
    Vector2 point;
    EXPECT_FALSE(small.FindIntersection(through, point));
    std::deque<Vector2> points;
    EXPECT_TRUE(small.FindIntersection(through, points));
    EXPECT_EQ(points.size(), 2u);
}

TEST(GeometryBox, SlabClipping)
{
    // The box is centred on the origin and these are its half sizes. Positions are origin + t *
    // direction: starting at x -2, the box covers t 1 to 3, and the range 0 to 4 shrinks to that.
    const float extent[2] = {1, 1};
    const struct {
        const char* name;
        Vector2 origin, direction;
        float t0, t1;
        // True means that the range was shortened, not that the box was met: a range of 0 to 0.5
        // from the centre lies wholly inside and returns false, just like a miss.
        bool clipped;
        float t0After, t1After;
    } cases[] = {
        {"through", {-2, 0}, {1, 0}, 0, 4, true, 1, 3},
        {"from inside", {0, 0}, {1, 0}, 0, 4, true, 0, 1},
        {"range wholly inside", {0, 0}, {1, 0}, 0, 0.5f, false, 0, 0.5f},
        {"missing", {-2, 2}, {1, 0}, 0, 4, false, 0, 4},
        {"stopping short", {-4, 0}, {1, 0}, 0, 2, false, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float t0 = c.t0;
        float t1 = c.t1;
        EXPECT_EQ(FindIntersection(c.origin, c.direction, extent, t0, t1), c.clipped);
        if (c.clipped) {
            EXPECT_FLOAT_EQ(t0, c.t0After);
            EXPECT_FLOAT_EQ(t1, c.t1After);
        }
    }
}

} // namespace
