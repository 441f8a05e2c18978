/*
 * Checks a rope bridge in two stages: first the static point calculation on its own, then whole
 * bridges built from a level record with two post frames. The calculation hangs a chain between
 * two ends and tightens it over a number of passes. A built bridge turns those points into
 * segments, and the segments into collision lines and a textured band, so the later tests compare
 * each stage with the one before it. The fixture's collider system has to exist before a bridge is
 * made, because the bridge adds its lines there without being handed it.
 */
#include "effects/decoration/RopeBridge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <tinyxml.h>

#include "DecorationFixture.h"
#include "physics/ColliderSystem.h"
#include "world/Camera.h"

namespace {

constexpr int kPostWidth = 24;
constexpr int kPostHeight = 64;
constexpr int kRopeWidth = 64;
constexpr int kRopeHeight = 24;

float Length(const Vector2& a, const Vector2& b)
{
    return (b - a).Length();
}

// With no passes the raw starting shape shows. Inner point i is a + (b - a) * i / 4 with the sag
// added to y: point 1 is at (25, 10 - 50), point 2 at (50, 20 - 50). The ends get no sag.
TEST(RopeBridgePoints, WithoutPassesTheInnerPointsLieEvenlyOnTheSaggedChord)
{
    const std::deque<Vector2> p = RopeBridge::CalculatePoints(Vector2(0, 0), Vector2(100, 40), 4, 0, -50.0f);
    EXPECT_EQ(p, (std::deque<Vector2>{{0, 0}, {25, -40}, {50, -30}, {75, -20}, {100, 40}}));
}

TEST(RopeBridgePoints, PassesHoldTheEndsAndAChainWithoutSagStaysStraight)
{
    struct Case {
        Vector2 a, b;
        int segments, passes;
        float sag;
    };
    const Case cases[] = {
        {{0, 0}, {400, 0}, 16, 416, -200.0f},
        {{10, 50}, {110, 90}, 10, 2, 0.0f},
        {{0, 0}, {52, 0}, 2, 68, -200.0f},
        {{-30, 10}, {60, -70}, 3, 120, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        const std::deque<Vector2> p = RopeBridge::CalculatePoints(c.a, c.b, c.segments, c.passes, c.sag);
        ASSERT_EQ(p.size(), static_cast<size_t>(c.segments + 1));
        EXPECT_EQ(p.front(), c.a);
        EXPECT_EQ(p.back(), c.b);
        // The chains with sag are checked for their count and ends alone; the straight-line checks
        // below hold just for the case without sag.
        if (c.sag != 0.0f)
            continue;
        // Every point on the straight line, in order along it.
        const Vector2 d = (c.b - c.a).Normalized();
        for (size_t i = 1; i < p.size(); ++i) {
            // Since d has unit length, the cross product is the distance of the point from the
            // chord. The dot product shows that no point has moved past its neighbour.
            EXPECT_NEAR(Cross(d, p[i] - c.a), 0.0f, 1e-3f);
            EXPECT_GT(Dot(d, p[i] - p[i - 1]), 0.0f);
        }
    }
}

TEST(RopeBridgePoints, AFourHundredUnitBridgeHangsAboutThirtyUnitsLow)
{
    const std::deque<Vector2> p = RopeBridge::CalculatePoints(Vector2(0, 0), Vector2(400, 0), 16, 416, -200.0f);
    const float lowest = std::min_element(p.begin(), p.end(), [](const Vector2& u, const Vector2& v) {
                             return u.y < v.y;
                         })->y;
    EXPECT_NEAR(lowest, -30.0f, 5.0f);
    // Length the passes pull each segment toward: 25 units of chord less 0.5, which is 24.5. The
    // first and last pieces hang on fixed ends and are still longer than this after 416 passes.
    const float segment = 400.0f / 16.0f - 16.0f / 32.0f;
    EXPECT_GT(Length(p[0], p[1]), segment);
    EXPECT_GT(Length(p[15], p[16]), segment);
}

// With one segment there is no inner point to move, so the ends give way. The target length is 100
// - 1/32 = 99.96875, an excess of 0.03125. The right end first moves back by half of it, 0.015625,
// and the left end then moves in by half of what remains, 0.0078125.
TEST(RopeBridgePoints, OneSegmentMovesTheEndsThemselves)
{
    const std::deque<Vector2> p = RopeBridge::CalculatePoints(Vector2(0, 0), Vector2(100, 0), 1, 1, -200.0f);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[1].x, 99.984375f, 1e-3f);
    EXPECT_NEAR(p[0].x, 0.0078125f, 1e-3f);
    EXPECT_EQ(p[0].y, 0.0f);
}

// Zero and negative counts return just the two ends, without sag, before the chord is divided by
// the count.
TEST(RopeBridgePoints, NoSegmentGivesTheEndsUnmovedInsteadOfDividingByZero)
{
    for (int segments : {0, -3}) {
        const std::deque<Vector2> p = RopeBridge::CalculatePoints(Vector2(5, 6), Vector2(80, 9), segments, 50, -200.0f);
        EXPECT_EQ(p, (std::deque<Vector2>{{5, 6}, {80, 9}})) << segments;
    }
}

class RopeBridgeTest : public DecorationTest {
protected:
    RopeBridgeTest() : camera(Box2(Vector2(10000, 10000), Vector2(-10000, -10000))), settings("Object") {}

    void SetUp() override
    {
        DecorationTest::SetUp();
        AddPicture("post.tga", kPostWidth, kPostHeight);
        AddPicture("rope.tga", kRopeWidth, kRopeHeight);
        settings.SetAttribute("Rope", "rope.tga");
    }

    // A bridge whose rope spans the given length after the left post.
    std::unique_ptr<RopeBridge> Bridge(std::vector<Vector2> frames)
    {
        return std::make_unique<RopeBridge>(OpenRecord(Placed("post.tga", std::move(frames))), "post.tga", &settings);
    }

    // Puts the second post so that the rope, which starts at the right edge of the first, covers
    // exactly the given span: Span(130) runs from x 124 to x 254.
    std::unique_ptr<RopeBridge> Span(float span, float dy = 0.0f)
    {
        return Bridge({Vector2(100, 200), Vector2(100 + kPostWidth + span, 200 + dy)});
    }

    Camera camera;
    ColliderSystem colliders;
    TiXmlElement settings;
};

TEST_F(RopeBridgeTest, TheSpanSetsTheNumberOfRopePoints)
{
    struct Case {
        float span;
        size_t points;
    };
    // Rope count is the span over 52, rounded; two segments a count.
    const Case cases[] = {{52, 3}, {77, 3}, {78, 5}, {130, 7}, {400, 17}};
    for (const Case& c : cases) {
        auto bridge = Span(c.span);
        EXPECT_EQ(bridge->rope_points.size(), c.points) << c.span;
        EXPECT_EQ(bridge->segments.size(), c.points - 1) << c.span;
    }
}

// The post with the smaller x counts as the left one. Its width is added to x for the start of the
// rope, and the rope ends at the other post's own position.
TEST_F(RopeBridgeTest, TheRopeRunsFromTheLeftPostsRightEdgeWhicheverFrameComesFirst)
{
    auto forward = Bridge({Vector2(100, 200), Vector2(300, 240)});
    auto backward = Bridge({Vector2(300, 240), Vector2(100, 200)});
    EXPECT_EQ(forward->rope_points.front(), Vector2(100 + kPostWidth, 200));
    EXPECT_EQ(forward->rope_points.back(), Vector2(300, 240));
    EXPECT_EQ(forward->rope_points, backward->rope_points);
    for (size_t i = 0; i < forward->segments.size(); ++i) {
        EXPECT_EQ(forward->segments[i].a, forward->rope_points[i]);
        EXPECT_EQ(forward->segments[i].b, forward->rope_points[i + 1]);
    }
}

// The box runs from the lowest corner of both posts to the far corner of the right one: 500 + 24
// and 200 + 64. The rope hangs below its lower edge.
TEST_F(RopeBridgeTest, TheCameraBoxCoversThePostsAndTheChordButNotTheSag)
{
    auto bridge = Bridge({Vector2(500, 200), Vector2(100, 190)});
    const Box2 box = bridge->GetCameraBox();
    EXPECT_EQ(box.min, Vector2(100, 190));
    EXPECT_EQ(box.max, Vector2(500 + kPostWidth, 200 + kPostHeight));
    const float lowest = std::min_element(bridge->rope_points.begin(), bridge->rope_points.end(),
                                          [](const Vector2& u, const Vector2& v) { return u.y < v.y; })
                             ->y;
    EXPECT_LT(lowest, box.min.y);
}

TEST_F(RopeBridgeTest, EachSegmentBecomesAStaticLineOfTheBridgeGroup)
{
    auto bridge = Span(130);
    const ColliderSystem::LineList& lines = colliders.lineGroups[RopeBridge::kLineKey];
    ASSERT_EQ(lines.size(), bridge->segments.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].line.a, bridge->segments[i].a);
        EXPECT_EQ(lines[i].line.b, bridge->segments[i].b);
        EXPECT_EQ(lines[i].group, 1u);
        EXPECT_EQ(lines[i].exclusion, 0u);
        EXPECT_EQ(lines[i].category, 1u);
        EXPECT_FALSE(lines[i].oneWay);
    }
    // A span of 130 gives six segments, so the first line exists.
    EXPECT_EQ(lines[0].friction, 10000.0f);
}

// Each joint has two vertices, one below and one above the rope, stored as six position floats and
// four texture floats. The band is 24 high and starts 12 below the joint, so the rope runs through
// its middle.
TEST_F(RopeBridgeTest, TheBandHangsTwelveUnitsBelowTheRopeAndRepeatsAlongIt)
{
    auto bridge = Span(130);
    const size_t s = bridge->segments.size();
    ASSERT_EQ(bridge->band_xyz.size(), 6 * (s + 1));
    ASSERT_EQ(bridge->band_uv.size(), 4 * (s + 1));
    for (size_t j = 0; j <= s; ++j) {
        // There is one joint more than there are segments, so the last joint takes the end of the
        // last segment.
        const Vector2 q = j < s ? bridge->segments[j].a : bridge->segments[s - 1].b;
        const float shift = j == 0 ? -3.0f : j + 1 == s ? 3.0f : 0.0f;
        EXPECT_FLOAT_EQ(bridge->band_xyz[6 * j], q.x + shift) << j;
        EXPECT_FLOAT_EQ(bridge->band_xyz[6 * j + 1], q.y - 12.0f);
        EXPECT_FLOAT_EQ(bridge->band_xyz[6 * j + 3], q.x);
        EXPECT_FLOAT_EQ(bridge->band_xyz[6 * j + 4], q.y - 12.0f + kRopeHeight);
        // The texture moves on by a fixed 26 units per joint, half of the 52 that a rope count
        // stands for, and not by the measured length. Joint 1 gets 26 / 64 = 0.40625.
        EXPECT_FLOAT_EQ(bridge->band_uv[4 * j], static_cast<float>(j) * 26.0f / kRopeWidth);
        EXPECT_EQ(bridge->band_uv[4 * j + 1], 0.0f);
        EXPECT_EQ(bridge->band_uv[4 * j + 3], 1.0f);
    }
}

TEST_F(RopeBridgeTest, BrokenBridgesAreFatal)
{
    // The threadsafe style runs the test binary again for each death check, so the child starts
    // this test from its beginning.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 25 / 52 is 0.48 and rounds to a count of zero, which the bridge refuses.
    EXPECT_EXIT(Span(25), testing::ExitedWithCode(1), "ROPE COUNT==0");
    EXPECT_EXIT(Bridge({Vector2(0, 0), Vector2(100, 0), Vector2(200, 0)}), testing::ExitedWithCode(1),
                "RopeBridge::Init frames.size\\(\\) != 2");
    // Removed last, because without the picture the two bridges above could end with this message
    // instead of their own.
    settings.RemoveAttribute("Rope");
    EXPECT_EXIT(Span(100), testing::ExitedWithCode(1), "names no Rope picture");
}

}  // namespace
