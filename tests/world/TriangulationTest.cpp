/*
 * Checks two triangulators and a point-in-triangle test on small outlines and on larger circles.
 * Trian gives trian a buffer to fill, while Ears copies the deque CalcTriangles returns; both end
 * in the same vector type, so index triples compare directly. CalcTriangles is expected to return
 * nothing for a counter-clockwise triangle.
 */
#include "world/Triangulation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Triples = std::vector<Triangle3>;

Triples Trian(const std::vector<Vector2>& p)
{
    // A polygon of n corners splits into n - 2 triangles, which is the room trian gets. The size
    // is tested first because it is unsigned: 1 - 2 would wrap to a huge count.
    Triples out(p.size() > 2 ? p.size() - 2 : 0, Triangle3{-1, -1, -1});
    out.resize(static_cast<size_t>(trian(static_cast<int>(p.size()), p.data(), quickTrian, out.data())));
    return out;
}

Triples Ears(const std::deque<Vector2>& outline)
{
    const std::deque<Triangle3> t = CalcTriangles(outline);
    return Triples(t.begin(), t.end());
}

TEST(TriangulationTest, TrianCutsPolygonsGivenInOrder)
{
    EXPECT_EQ(Trian({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), (Triples{{0, 1, 3}, {1, 2, 3}}));
    EXPECT_EQ(Trian({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), (Triples{{0, 1, 3}, {1, 2, 3}}));
    EXPECT_EQ(Trian({{0, 0}, {1, 0}, {0, 1}}), (Triples{{0, 1, 2}}));
    EXPECT_TRUE(Trian({{0, 0}, {1, 0}}).empty());
    // Clockwise: no counter-clockwise apex exists, yet every point is used.
    EXPECT_EQ(Trian({{0, 1}, {1, 1}, {1, 0}, {0, 0}}).size(), 2u);
}

TEST(TriangulationTest, TrianCoversLargePolygonsOnTheHeap)
{
    for (int n : {42, 43, 64}) {
        std::vector<Vector2> circle;
        for (int i = 0; i < n; ++i)
            circle.push_back(Vector2::Polar(360.0f * i / n, 100.0f));
        const Triples t = Trian(circle);
        ASSERT_EQ(t.size(), static_cast<size_t>(n - 2)) << n;
        float area = 0.0f;
        // The areas are signed, so a triangle turned clockwise would subtract and pull the sum
        // away from the polygon's own.
        for (const Triangle3& k : t)
            area += Cross(circle[k.second] - circle[k.first], circle[k.third] - circle[k.first]) * 0.5f;
        float polygon = 0.0f;
        for (int i = 0; i < n; ++i)
            polygon += Cross(circle[i], circle[(i + 1) % n]) * 0.5f;
        EXPECT_NEAR(area, polygon, 1.0f) << n;
    }
}

TEST(TriangulationTest, EarClippingWantsClockwiseOutlines)
{
    EXPECT_EQ(Ears({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), (Triples{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}}));
    // Counter-clockwise: the cross product of its first two sides is 10 * 10 = 100. The next
    // outline swaps two corners and gives -100.
    EXPECT_TRUE(Ears({{0, 0}, {10, 0}, {0, 10}}).empty());
    EXPECT_EQ(Ears({{0, 0}, {0, 10}, {10, 0}}), (Triples{{0, 1, 2}}));
    // A clockwise square with a notch: every corner gets cut.
    EXPECT_EQ(Ears({{0, 0}, {0, 10}, {5, 5}, {10, 10}, {10, 0}}).size(), 3u);
}

TEST(TriangulationTest, PointsOnTheTriangleCountAsInside)
{
    const Vector2 a(0, 0), b(10, 0), c(0, 10);
    EXPECT_TRUE(pointInTriangle(a, b, c, Vector2(2, 2)));
    EXPECT_TRUE(pointInTriangle(a, b, c, b));
    // Past the slanted side x + y = 10, as 8 + 8 = 16.
    EXPECT_FALSE(pointInTriangle(a, b, c, Vector2(8, 8)));
    EXPECT_FALSE(pointInTriangle(a, b, c, Vector2(-1, 5)));
}

}  // namespace
