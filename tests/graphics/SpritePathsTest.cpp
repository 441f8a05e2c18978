/*
 * Checks the pure geometry behind pathed, separated and clipped sprite drawing, with no GL
 * involved. The functions turn a path, a box or a set of lines into TexturedQuads, whose points
 * are positions and whose rel values are fractions of the picture. Paths are first refined and
 * smoothed, then widened into a band of quads; boxes are cut by lines or by a clip box. Expected
 * values are small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "graphics/SpritePaths.h"
#include "support/VectorNear.h"

namespace {


// Quads of a pathed draw join at shared corners.
void ExpectJoined(const std::vector<TexturedQuad>& quads)
{
    // Points 0 and 1 are a quad's starting edge, 3 and 2 its ending edge. Writing i + 1 < size()
    // keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < quads.size(); ++i) {
        ExpectNear(quads[i].points[3], quads[i + 1].points[0]);
        ExpectNear(quads[i].points[2], quads[i + 1].points[1]);
        EXPECT_FLOAT_EQ(quads[i].rel[2].x, quads[i + 1].rel[1].x);
    }
}

TEST(SpritePathsTest, RefiningAddsEveryMidpointAndSmoothingKeepsTheEnds)
{
    const std::vector<Vector2> path = {{0, 0}, {4, 0}, {4, 8}};
    const std::vector<Vector2> refined = RefinePath(path);
    ASSERT_EQ(refined.size(), 5u);
    ExpectNear(refined[1], {2, 0});
    ExpectNear(refined[3], {4, 4});
    // n points become 2n - 1, so 3 give 5 and then 9, which is 4 * 2 + 1.
    EXPECT_EQ(RefinePath(refined).size(), 4u * (path.size() - 1) + 1);
    EXPECT_TRUE(RefinePath({}).empty());

    const std::vector<Vector2> once = SmoothPath(path, 1);
    ExpectNear(once[0], {0, 0});
    ExpectNear(once[1], {3, 2}); // (0 + 8 + 4, 0 + 0 + 8) / 4
    ExpectNear(once[2], {4, 8});
    // Each pass works from the points as they were before it.
    const std::vector<Vector2> twice = SmoothPath(path, 2);
    // The middle point counts twice: (0 + 2 * 3 + 4) / 4 = 2.5 and (0 + 2 * 2 + 8) / 4 = 3.
    ExpectNear(twice[1], {2.5f, 3.0f});
    // Zero or negative passes leave the path as it was.
    for (int passes : {0, -3})
        ExpectNear(SmoothPath(path, passes)[1], {4, 0});
}

TEST(SpritePathsTest, ABandAlongATwoPointPathIsFourQuadsStretchedOnce)
{
    // A picture 8 wide and 4 high lies along the path, 4 units across.
    const std::vector<TexturedQuad> quads = PathedQuads({{0, 0}, {40, 0}}, 8, 4, PathBand{});
    // Each segment is split into four, so 40 units give quads 10 long, each with a quarter of the
    // picture. The height of 4 puts the edges 2 to either side.
    ASSERT_EQ(quads.size(), 4u);
    const Vector2 first[4] = {{0, -2}, {0, 2}, {10, 2}, {10, -2}};
    for (int k = 0; k < 4; ++k)
        ExpectNear(quads[0].points[k], first[k]);
    ExpectNear(quads[0].rel[0], {0, 0});
    ExpectNear(quads[0].rel[1], {0, 1});
    ExpectNear(quads[0].rel[2], {0.25f, 1});
    ExpectNear(quads[3].rel[3], {1, 0});
    ExpectJoined(quads);
}

TEST(SpritePathsTest, TheBandShiftsWidensAndTilesAsAsked)
{
    struct BandCase {
        const char* what;
        PathBand band;
        Vector2 corner0; // of the first quad
        Vector2 rel1;    // of the first quad
        float lastAlong;
    };
    // Row by row: -2 shifted by 5 is 3; upright puts the width of 8 across, so -4, and shifts x
    // instead; 4 * 2 * 1.5 is 12 across, so -6; and 40 / 8 tiles the picture 5 times.
    const BandCase cases[] = {
        {"shift across the path", {1, 1, 5, false, false, 1}, {0, 3}, {0, 1}, 1},
        {"upright: shift along x, picture width across", {1, 1, 5, true, false, 1}, {5, -4}, {1, 0}, 1},
        {"wider and thicker", {2, 0, 0, false, false, 1.5f}, {0, -6}, {0, 1}, 1},
        {"tiled once per picture width", {1, 1, 0, false, true, 1}, {0, -2}, {0, 1}, 5},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TexturedQuad> quads = PathedQuads({{0, 0}, {40, 0}}, 8, 4, c.band);
        ASSERT_EQ(quads.size(), 4u);
        ExpectNear(quads[0].points[0], c.corner0);
        ExpectNear(quads[0].rel[1], c.rel1);
        const Vector2 end = quads[3].rel[2];
        // Upright turns the picture by a quarter, so its y and not its x runs along the path.
        EXPECT_NEAR(c.band.upright ? end.y : end.x, c.lastAlong, 1e-4f);
    }
}

TEST(SpritePathsTest, AtACornerTheJointNormalRunsAlongTheDiagonal)
{
    const std::vector<TexturedQuad> quads = PathedQuads({{0, 0}, {10, 0}, {10, 10}}, 8, 2, PathBand{1, 0});
    ASSERT_EQ(quads.size(), 8u);
    // The fourth quad ends at the corner (10, 0).
    const Vector2 joint = quads[3].points[3] - Vector2(10, 0);
    // Either sign is accepted; only the diagonal direction counts.
    EXPECT_NEAR(std::fabs(joint.x), std::fabs(joint.y), 1e-4f);
    // The offset keeps the half width of 1 instead of stretching to a mitre's 1.41, so the band is
    // a little narrower at the bend.
    EXPECT_NEAR(joint.Length(), 1.0f, 1e-4f);
    // On the straight part the joint normal is the segment's.
    ExpectNear(quads[1].points[0], {2.5f, -1});
    ExpectJoined(quads);
}

TEST(SpritePathsTest, ShortPathsDrawNothing)
{
    EXPECT_TRUE(PathedQuads({}, 8, 4, PathBand{}).empty());
    // A single point gives no direction to lay a band along.
    EXPECT_TRUE(PathedQuads({{1, 1}}, 8, 4, PathBand{}).empty());
    EXPECT_TRUE(PathedYQuads({{1, 1}}, 8, 4, 1, 10, true).empty());
}

TEST(SpritePathsTest, PathedYRunsThePictureAlongThePath)
{
    // A picture 6 wide and 4 high; the texture length is the path's own.
    const std::vector<TexturedQuad> quads = PathedYQuads({{0, 0}, {0, 12}, {0, 20}}, 6, 4, 0, 20, true);
    // Here a segment gives one quad, without the splitting into four. Travel is upwards, so
    // points[0] lies to the right at half the width, x = 3.
    ASSERT_EQ(quads.size(), 2u);
    ExpectNear(quads[0].points[0], {3, 0});
    ExpectNear(quads[0].points[1], {-3, 0});
    ExpectNear(quads[0].rel[0], {0, 0});
    ExpectNear(quads[0].rel[1], {1, 0});
    // About one picture height of texture per 4 units.
    EXPECT_NEAR(quads[0].rel[2].y, 3.0f, 1e-3f);
    // 20 units of path over a height of 4 make 5 repeats, and the joint at 12 units falls at 3.
    // With a texture length of 800 it becomes 800 / 4 = 200.
    EXPECT_NEAR(quads[1].rel[2].y, 5.0f, 1e-3f);

    // A fixed texture length packs the same picture into the path.
    EXPECT_NEAR(PathedYQuads({{0, 0}, {0, 20}}, 6, 4, 0, 800, true)[0].rel[2].y, 200.0f, 0.1f);
}

TEST(SpritePathsTest, UnjoinedPathedYBandsAreSeparateRectangles)
{
    const std::vector<Vector2> bend = {{0, 0}, {10, 0}, {10, 10}};
    const std::vector<TexturedQuad> apart = PathedYQuads(bend, 4, 4, 0, 20, false);
    const std::vector<TexturedQuad> joined = PathedYQuads(bend, 4, 4, 0, 20, true);
    ASSERT_EQ(apart.size(), 2u);
    // The first rectangle ends at (10, -2) and the second starts at (12, 0), each square to its
    // own segment, which leaves a notch at the bend. Joined bands share those corners.
    ExpectNear(apart[0].points[3], {10, -2});
    ExpectNear(apart[1].points[0], {12, 0});
    ExpectJoined(joined);
}

TEST(SpritePathsTest, SeparatedQuadsShowThePictureBetweenTheLinesAndTheTop)
{
    const Box2 box(Vector2(10, 10), Vector2(0, 0));
    const std::deque<Line2> three = {Line2({2, 5}, {8, 5}), Line2({0, 0}, {1, 1}), Line2({0, 0}, {1, 1})};
    const std::vector<TexturedQuad> whole = SeparatedQuads(box, three);
    // Three lines still give the whole box, although the first one runs through it; the four lines
    // below are cut.
    ASSERT_EQ(whole.size(), 1u);
    ExpectNear(whole[0].points[0], {10, 10});
    ExpectNear(whole[0].points[2], {0, 0});
    ExpectNear(whole[0].rel[0], {1, 1});
    ExpectNear(whole[0].rel[3], {0, 1});

    // Probes reach 12.5 units up; the low line's do not reach the top.
    const std::deque<Line2> four = {Line2({2, 5}, {8, 5}), Line2({0, -5}, {4, -5}), Line2({30, 5}, {40, 5}),
                                    Line2({-200, 5}, {-190, 5})};
    const std::vector<TexturedQuad> cut = SeparatedQuads(box, four);
    // The line at y -5 probes up to 7.5 and misses the top at 10. The one at x -200 is more than
    // 100 units outside the box. That leaves the first and the third.
    ASSERT_EQ(cut.size(), 2u);
    const Vector2 points[4] = {{2, 10}, {8, 10}, {8, 5}, {2, 5}};
    const Vector2 rel[4] = {{0.2f, 1}, {0.8f, 1}, {0.8f, 0.5f}, {0.2f, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        ExpectNear(cut[0].points[k], points[k]);
        ExpectNear(cut[0].rel[k], rel[k]);
    }
    // Within 100 units beside the box the top edge still counts.
    ExpectNear(cut[1].points[0], {30, 10});
    // Fractions are measured on the box, so x 30 over a width of 10 gives 3 and reaches past the
    // picture.
    EXPECT_GT(cut[1].rel[0].x, 1.0f);
}

TEST(SpritePathsTest, SeparatedSlowQuadsPreTestTheLines)
{
    const Box2 box(Vector2(10, 10), Vector2(0, 0));
    struct SlowCase {
        const char* what;
        std::deque<Line2> lines;
        size_t quads;
    };
    // Unlike SeparatedQuads, a single line is enough to cut here, and an empty list gives no quads
    // instead of the whole box.
    const SlowCase cases[] = {
        {"lines through the box are cut", {Line2({2, 5}, {8, 5})}, 1},
        {"lines under the whole box show it all", {Line2({-5, -50}, {20, -50})}, 1},
        {"lines far to one side show nothing", {Line2({500, 5}, {600, 5})}, 0},
        {"no lines show nothing", {}, 0},
    };
    for (const SlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SeparatedSlowQuads(box, c.lines).size(), c.quads);
    }
    ExpectNear(SeparatedSlowQuads(box, {Line2({-5, -50}, {20, -50})})[0].points[0], {10, 10});
    // Once a line crosses the box every line is cut, with probes of 17.5 units
    // and the top edge grown by 64 on each side.
    const std::deque<Line2> mixed = {Line2({1, 2}, {3, 2}), Line2({-1, 2}, {-60, 2}), Line2({-1, 2}, {-70, 2})};
    const std::vector<TexturedQuad> cut = SeparatedSlowQuads(box, mixed);
    // The grown top edge runs from -64 to 74. A line ending at -60 still meets it and one ending
    // at -70 does not, so two of the three remain.
    ASSERT_EQ(cut.size(), 2u);
    ExpectNear(cut[1].points[1], {-60, 10});
}

TEST(SpritePathsTest, ClippedQuadKeepsThePartInsideTheClip)
{
    const Box2 area(Vector2(20, 10), Vector2(0, 0));
    TexturedQuad q;
    // The shared edge at x 20 has no width, so it counts as no overlap and the result is false.
    EXPECT_FALSE(ClippedQuad(area, Box2(Vector2(30, 10), Vector2(20, 0)), q)); // touches only
    EXPECT_FALSE(ClippedQuad(area, Box2(Vector2(50, 50), Vector2(40, 40)), q));

    // A failed call gives no quad to look at, so the test stops here rather than go on to read q.
    ASSERT_TRUE(ClippedQuad(area, Box2(Vector2(100, 100), Vector2(-100, -100)), q));
    for (int k = 0; k < 4; ++k) {
        ExpectNear(q.points[k], area.GetPoint(k));
        ExpectNear(q.rel[k], Box2(Vector2(1, 1), Vector2(0, 0)).GetPoint(k));
    }

    ASSERT_TRUE(ClippedQuad(area, Box2(Vector2(15, 20), Vector2(5, 5)), q));
    ExpectNear(q.points[0], {15, 10});
    ExpectNear(q.points[2], {5, 5});
    // Fractions refer to the full area, not the overlap: 15 / 20 = 0.75 and 10 / 10 = 1. This
    // crops the picture instead of squeezing it.
    ExpectNear(q.rel[0], {0.75f, 1});
    ExpectNear(q.rel[2], {0.25f, 0.5f});
}

} // namespace
