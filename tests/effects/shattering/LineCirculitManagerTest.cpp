/*
 * Checks a graph of line segments that finds the outline of a shape: a segment added once is a
 * circuit line, while one added in both directions is shared and drops out. Points then answer
 * from the circuit lines that meet there, with a normal to the right of the lines' direction and
 * with whether the outline turns. Segments are added and deleted by their end points, and the
 * answers follow these edits.
 */
#include "effects/shattering/LineCirculitManager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/VectorNear.h"

namespace {

using Lines = std::vector<std::pair<Vector2, Vector2>>;

LineCirculitManager Graph(const Lines& lines)
{
    LineCirculitManager graph;
    for (const auto& l : lines)
        graph.AddLine(l.first, l.second);
    return graph;
}

// Normals are unit vectors: five decimals are their precision.
constexpr float kNear = 1e-5f;

TEST(LineCirculitManagerTest, ASegmentAddedInBothDirectionsIsSharedNotACircuitLine)
{
    const Vector2 a(0, 0), b(10, 0);
    LineCirculitManager graph = Graph({{a, b}, {b, a}});
    // The pointer is still used after the first deletion, which only lowers the counts. The second
    // deletion removes the segment, so from there the test asks Find again.
    const LineCirculitManager::LineData* line = graph.Find(a, b);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line, graph.Find(b, a));
    EXPECT_EQ(line->count, 2);
    EXPECT_EQ(line->forward, 1);
    EXPECT_EQ(line->backward, 1);
    EXPECT_FALSE(graph.IsCirculitLine(a, b));

    graph.DelLine(b, a);
    EXPECT_EQ(line->count, 1);
    EXPECT_EQ(line->backward, 0);
    EXPECT_TRUE(graph.IsCirculitLine(b, a));
    // The deletion took the segment off both end points' lists.
    EXPECT_EQ(graph.GetNormal(a), Vector2(0, 0));

    graph.DelLine(a, b);
    EXPECT_EQ(graph.Find(a, b), nullptr);
    EXPECT_FALSE(graph.IsCirculitLine(a, b));
    // Deleting a segment that is no longer there has to pass without effect.
    graph.DelLine(a, b);
}

TEST(LineCirculitManagerTest, NormalsAndInflectionsAtTheCornersOfASquare)
{
    const Vector2 p[4] = {Vector2(0, 0), Vector2(10, 0), Vector2(10, 10), Vector2(0, 10)};
    const float d = std::sqrt(0.5f);
    const struct {
        const char* name;
        bool clockwise;
        float outward;
    } cases[] = {{"counter-clockwise points out", false, 1.0f}, {"clockwise points in", true, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines;
        for (int i = 0; i < 4; ++i) {
            const Vector2 from = p[i], to = p[(i + 1) % 4];
            lines.push_back(c.clockwise ? std::make_pair(to, from) : std::make_pair(from, to));
        }
        const LineCirculitManager graph = Graph(lines);
        const Vector2 outward[4] = {Vector2(-d, -d), Vector2(d, -d), Vector2(d, d), Vector2(-d, d)};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(graph.IsCirculitLine(p[i], p[(i + 1) % 4]));
            // The normals of the lines meeting at a corner are added and brought to unit length:
            // counter-clockwise at (0, 0), (0, -1) and (-1, 0) give (-d, -d).
            ExpectNear(graph.GetNormal(p[i]), outward[i] * c.outward, kNear);
            EXPECT_TRUE(graph.IsInflectionPoint(p[i]));
        }
    }
}

TEST(LineCirculitManagerTest, PointsAnswerByTheCircuitLinesMeetingThere)
{
    const Vector2 a(0, 0), b(10, 0), c(20, 0), up(10, 10);
    const struct {
        const char* name;
        Lines lines;
        Vector2 at;
        Vector2 normal;
        bool inflection;
    } cases[] = {
        {"collinear pieces", {{a, b}, {b, c}}, b, Vector2(0, -1), false},
        {"a single line", {{a, b}}, b, Vector2(0, -1), false},
        {"a shared line does not count", {{a, b}, {b, a}, {b, c}}, b, Vector2(0, -1), false},
        {"a turn from x to y", {{a, b}, {b, up}}, b, Vector2(std::sqrt(0.5f), -std::sqrt(0.5f)), true},
        {"a point without lines", {{a, b}}, c, Vector2(0, 0), false},
        {"minus zero is another point", {{a, b}}, Vector2(-0.0f, 0), Vector2(0, 0), false},
    };
    // In the last row -0.0f equals 0.0f as a float, yet the graph finds no line there, so a
    // computed point must carry the same zero as the line's end.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const LineCirculitManager graph = Graph(t.lines);
        ExpectNear(graph.GetNormal(t.at), t.normal, kNear);
        EXPECT_EQ(graph.IsInflectionPoint(t.at), t.inflection);
    }
}

}  // namespace
