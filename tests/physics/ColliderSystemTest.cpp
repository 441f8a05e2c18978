// The static collision lines' load step: shared edges, chains, merges,
// slivers, contours and the bodies made from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "physics/PhysicsLineObjectStatic.h"

namespace {

using LineData = ColliderSystem::LineData;

// Lines go in through the helpers, Load raises the event that turns them into bodies, and the
// results are read from the collider system's own lists.
class ColliderSystemTest : public PhysicsFixture {
protected:
    // The key picks the group in lineGroups. Lines with different keys are handled apart, so tests
    // that want segments to join leave the key at 3.
    void Line(const Vector2& a, const Vector2& b, int key = 3, bool oneWay = false)
    {
        colliders->addLineStatic(Line2(a, b), 10000, 0, 0, 1, 0, 1, key, oneWay);
    }
    // Adds the points as a polyline, in order or last segment first.
    void Polyline(const std::vector<Vector2>& points, bool reversed = false, bool oneWay = false)
    {
        for (size_t i = 1; i < points.size(); ++i) {
            // Only the order of adding is reversed, not the segments. With four points and i = 1,
            // k is 3, so the segment from points[2] to points[3] goes in first, still pointing
            // forwards.
            const size_t k = reversed ? points.size() - i : i;
            Line(points[k - 1], points[k], 3, oneWay);
        }
    }
    // Reaches the collider system through its listener on level_loaded; until then the added lines
    // have no bodies.
    void Load() { game->level_loaded.Raise(); }

    // The bodies' segments, in creation order.
    std::vector<Line2> Bodies() const
    {
        std::vector<Line2> segments;
        for (const PhysicsLineObjectStatic* body : colliders->contourLines)
            segments.push_back(body->segment);
        return segments;
    }

    // Sets nothing but the line, so every other field keeps its default; a test that needs a
    // one-way segment sets that itself.
    static LineData Data(const Vector2& a, const Vector2& b)
    {
        LineData s;
        s.line = Line2(a, b);
        return s;
    }
};

// Direction counts: a segment with the right ends but turned round fails.
void ExpectSegment(const Line2& actual, const Vector2& a, const Vector2& b)
{
    EXPECT_NEAR(actual.a.x, a.x, 1e-3f);
    EXPECT_NEAR(actual.a.y, a.y, 1e-3f);
    EXPECT_NEAR(actual.b.x, b.x, 1e-3f);
    EXPECT_NEAR(actual.b.y, b.y, 1e-3f);
}

// Each box adds four lines, eight in all. The edge at x = 100 is there twice and both copies go,
// which leaves six; the two halves of the top and the two of the bottom then merge, which leaves
// four.
TEST_F(ColliderSystemTest, TwoBoxesSideBySideBecomeOneContourOfFour)
{
    // The log has to be caught before Load, since the load step writes the lines checked below.
    CaptureLog();
    colliders->addBoxStatic(Box2(Vector2(100, 100), Vector2(0, 0)), 10000, 0, 0, 1, 0, 1);
    colliders->addBoxStatic(Box2(Vector2(200, 100), Vector2(100, 0)), 10000, 0, 0, 1, 0, 1);
    Load();
    const std::vector<Line2> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 4u);
    ExpectSegment(bodies[0], {200, 100}, {200, 0});  // outer right edge
    ExpectSegment(bodies[1], {200, 0}, {0, 0});      // bottom
    ExpectSegment(bodies[2], {0, 0}, {0, 100});      // left edge
    ExpectSegment(bodies[3], {0, 100}, {200, 100});  // top
    // -1 marks the first body of a contour, 0 an inner one and 1 the last. A closed outline has a
    // first and a last body too.
    const int ends[] = {-1, 0, 0, 1};
    const float frictions[] = {0, 10000, 0, 10000};  // walls are steeper than 45 degrees
    for (int i = 0; i < 4; ++i) {
        const PhysicsLineObjectStatic* body = colliders->contourLines[i];
        EXPECT_EQ(body, colliders->lineObjects[i]);
        EXPECT_EQ(body->lineKey, -1);
        EXPECT_EQ(body->contourIndex, 0);
        EXPECT_EQ(body->contourEnd, ends[i]) << i;
        const Flatland::ObjectProperties& p = body->object.properties;
        EXPECT_EQ(p.friction, frictions[i]) << i;
        EXPECT_EQ(p.mass, 0);
        EXPECT_EQ(p.bounce, -1);
        EXPECT_EQ(p.bounceVelocity, 10);
        EXPECT_EQ(p.group, 1u);
        EXPECT_EQ(p.frictionMask, 1u);
        EXPECT_EQ(p.category, 1u);
        EXPECT_EQ(p.exclusion, 0u);
        EXPECT_FALSE(p.callback);
        EXPECT_TRUE(body->registered);
    }
    // staticLines holds the merged result, while the group still holds all eight lines as they
    // were added.
    EXPECT_EQ(colliders->staticLines.size(), 4u);
    EXPECT_EQ(colliders->lineGroups[-1].size(), 8u);
    const std::string log = Log();
    EXPECT_NE(log.find("ColliderSystem::onLoadLevel() beg\nOPT LINES: 4 4 = 0 - 0.0\nColliderSystem::onLoadLevel() end"),
              std::string::npos)
        << log;
    // The lines are in the physics world as static colliders.
    EXPECT_TRUE(physics->TestIntersection(Line2({150, -10}, {150, 10}), 1));
    // Static colliders add nothing to the list of active objects.
    EXPECT_TRUE(physics->world.active.empty());
}

// The ball comes down exactly over the seam at x = 100. With radius 10 on a surface at y = 100 its
// centre rests at 110, and an x that stays near 100 shows that the seam gives no sideways push.
TEST_F(ColliderSystemTest, BallRestsOnTheMergedSurface)
{
    colliders->addBoxStatic(Box2(Vector2(100, 100), Vector2(0, 0)), 10000, 0, 0, 1, 0, 1);
    colliders->addBoxStatic(Box2(Vector2(200, 100), Vector2(100, 0)), 10000, 0, 0, 1, 0, 1);
    Load();
    Ball* ball = Make<Ball>(Vector2(100, 150), 10);
    physics->Add(ball);
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(ball->GetPos().y, 110, 1);
    EXPECT_NEAR(ball->GetPos().x, 100, 1);
}

TEST_F(ColliderSystemTest, GroupOfOneSegmentMakesNoBody)
{
    // Alone under key 5, so it has nothing to chain with and gets no body. The two lines under key
    // 6 meet at (100, 200) and both get one.
    Line({0, 0}, {100, 0}, 5);
    Line({0, 200}, {100, 200}, 6);
    Line({100, 200}, {200, 250}, 6);
    Load();
    ASSERT_EQ(colliders->contourLines.size(), 2u);
    for (const PhysicsLineObjectStatic* body : colliders->contourLines)
        EXPECT_EQ(body->lineKey, 6);
}

// Friction is settled when the line is added, so no load is needed here. The limit itself still
// counts as walkable: a rise of 10 over 10 keeps 10000, while 10.01 over 10 gets 0. The signs do
// not matter, as (-10, -10) shows.
TEST_F(ColliderSystemTest, FrictionIsKeptUpToFortyFiveDegrees)
{
    struct Case {
        Vector2 b;
        float friction;
    };
    const Case cases[] = {{{10, 10}, 10000}, {{10, 10.01f}, 0}, {{-10, -10}, 10000}, {{0, 10}, 0}, {{10, 0}, 10000}};
    for (const Case& c : cases) {
        // Emptied so that front() below is this case's line and not that of the first case.
        colliders->lineGroups.clear();
        Line({0, 0}, c.b);
        EXPECT_EQ(colliders->lineGroups[3].front().friction, c.friction) << c.b.x << ", " << c.b.y;
        EXPECT_FALSE(colliders->lineGroups[3].front().removed);
    }
}

// Equal edges are removed as a whole set, in either direction: of three copies none is left, where
// removal in pairs would leave one. Edges are compared only within a hash cell, so near twins
// whose midpoints lie at y = 63.98 and 64.06 both survive.
TEST_F(ColliderSystemTest, SharedEdgesGoInSetsAndOnlyWithinTheirCell)
{
    struct Case {
        const char* name;
        std::vector<Line2> lines;
        size_t bodies;
    };
    const Case cases[] = {
        {"a pair in one cell", {Line2({10, 0}, {10, 100}), Line2({10, 100}, {10, 0})}, 0},
        {"three of a kind", {Line2({10, 0}, {10, 100}), Line2({10, 0}, {10, 100}), Line2({10, 100}, {10, 0})}, 0},
        // Within 0.1 of each other, but their midpoints fall in two cells.
        {"twins in two cells", {Line2({10, 0}, {10, 127.96f}), Line2({10, 0.08f}, {10, 128.04f})}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old game takes its managers with it, so it must go before new ones are made, and
        // both raw pointers have to be set again before they are used.
        game.reset();
        game = std::make_unique<Game>();
        physics = new PhysicsSystem(Box2(Vector2(2000, 1000), Vector2(0, 0)));
        colliders = new ColliderSystem();
        colliders->ListenToLevelLoaded(game->level_loaded);
        game->managers.addManager(physics);
        game->managers.addManager(colliders);
        for (const Line2& s : c.lines)
            Line(s.a, s.b);
        // These two lines meet at (600, 520) and give two bodies in each case. They show that the
        // load did its work even where the case's own lines all vanish, and they account for the 2
        // added to the expected count.
        Line({500, 500}, {600, 520});
        Line({600, 520}, {700, 500});
        Load();
        EXPECT_EQ(colliders->contourLines.size(), c.bodies + 2);
    }
}

// The ends miss each other by one unit, from (100, 0) to (101, 0) and from (200, 50) to (201, 50).
// The segments stay in order, yet each opens a contour of its own, so the indices run 0, 1, 2.
TEST_F(ColliderSystemTest, GapsUpToOneAndAHalfChainButSplitContours)
{
    Line({0, 0}, {100, 0});
    Line({101, 0}, {200, 50});
    Line({201, 50}, {300, 50});
    Load();
    ASSERT_EQ(colliders->contourLines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(colliders->contourLines[i]->contourIndex, i);
        EXPECT_EQ(colliders->contourLines[i]->contourEnd, 1);  // a contour of one
    }
}

// The segment from (200, 0) to (300, 60) is added first, and the others must be put in front of
// it. The chain therefore grows at its start as well as at its end. The bends are too sharp for
// any merge, so three segments stay three bodies.
TEST_F(ColliderSystemTest, PolylineAddedBackwardsComesOutInItsOwnOrder)
{
    const std::vector<Vector2> points = {{0, 0}, {100, 50}, {200, 0}, {300, 60}};
    Polyline(points, true);
    Load();
    const std::vector<Line2> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ExpectSegment(bodies[i], points[i], points[i + 1]);
        EXPECT_EQ(colliders->contourLines[i]->contourIndex, 0);
    }
    EXPECT_EQ(colliders->contourLines[0]->contourEnd, -1);
    EXPECT_EQ(colliders->contourLines[1]->contourEnd, 0);
    EXPECT_EQ(colliders->contourLines[2]->contourEnd, 1);
}

TEST_F(ColliderSystemTest, ChainKeepsTheDirectionOfItsFirstSegment)
{
    // The second segment arrives turned round.
    Line({0, 0}, {100, 50});
    // Its b end is what touches the chain at (100, 50), so its ends are swapped; the first segment
    // never is.
    Line({200, 0}, {100, 50});
    Load();
    const std::vector<Line2> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    ExpectSegment(bodies[0], {0, 0}, {100, 50});
    ExpectSegment(bodies[1], {100, 50}, {200, 0});
}

// Calls optimizeLines directly, without the load step. A middle point one unit off the line
// between the outer ends is straightened away, one two units off is kept, and one-way segments are
// left alone even when collinear. The printed figures are the count before straightening, the
// count after, the difference and its share: 4 1 = 3 - 0.8 is 3 / 4 to one decimal. Exactly
// collinear segments are joined before the first count, hence 1 1 for three of them.
TEST_F(ColliderSystemTest, MergingOfNeighbours)
{
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        bool oneWay;
        std::vector<Line2> expected;
        const char* printed;
    };
    const Case cases[] = {
        {"three collinear", {{0, 0}, {100, 0}, {200, 0}, {300, 0}}, false, {Line2({0, 0}, {300, 0})},
         "OPT LINES: 1 1 = 0 - 0.0"},
        {"one-way stay apart", {{0, 0}, {100, 0}, {200, 0}, {300, 0}}, true,
         {Line2({0, 0}, {100, 0}), Line2({100, 0}, {200, 0}), Line2({200, 0}, {300, 0})},
         "OPT LINES: 3 3 = 0 - 0.0"},
        {"bend of one unit", {{0, 0}, {100, 1}, {200, 0}}, false, {Line2({0, 0}, {200, 0})},
         "OPT LINES: 2 1 = 1 - 0.5"},
        {"bend of two units", {{0, 0}, {100, 2}, {200, 0}}, false,
         {Line2({0, 0}, {100, 2}), Line2({100, 2}, {200, 0})}, "OPT LINES: 2 2 = 0 - 0.0"},
        {"slight bends straightened one after another", {{0, 0}, {100, 1}, {200, 0}, {300, 1}, {400, 0}}, false,
         {Line2({0, 0}, {400, 0})}, "OPT LINES: 4 1 = 3 - 0.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColliderSystem::LineList list;
        for (size_t i = 1; i < c.points.size(); ++i) {
            LineData s = Data(c.points[i - 1], c.points[i]);
            s.oneWay = c.oneWay;
            list.push_back(s);
        }
        // Each case gets a fresh log, closed and deleted at the end of the round, so a line
        // printed by an earlier case cannot satisfy a later search.
        CaptureLog();
        colliders->optimizeLines(list);
        ASSERT_EQ(list.size(), c.expected.size());
        for (size_t i = 0; i < list.size(); ++i)
            ExpectSegment(list[i].line, c.expected[i].a, c.expected[i].b);
        EXPECT_NE(Log().find(c.printed), std::string::npos) << Log();
        SetLogFile(nullptr);
        std::remove(logPath.c_str());
    }
}

// A single segment has no neighbour to merge with; the function returns without printing its
// summary.
TEST_F(ColliderSystemTest, ShortListIsNotOptimised)
{
    CaptureLog();
    ColliderSystem::LineList list{Data({0, 0}, {10, 0})};
    colliders->optimizeLines(list);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(Log().find("OPT LINES"), std::string::npos);
}

// The middle segment is only 0.005 long and goes. Its neighbours are then 0.005 apart, close
// enough to stay in one contour, unlike the gaps of one unit tested above.
TEST_F(ColliderSystemTest, SliversAreDropped)
{
    // One-way, so that no merge swallows the sliver first.
    Polyline({{0, 0}, {100, 0}, {100, 0.005f}, {200, 50}}, false, true);
    Load();
    const std::vector<Line2> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    ExpectSegment(bodies[0], {0, 0}, {100, 0});
    ExpectSegment(bodies[1], {100, 0.005f}, {200, 50});
    EXPECT_EQ(colliders->contourLines[1]->contourIndex, 0);  // still one contour
}

// The load step runs once per event. The late polyline joins the group, 2 + 2 = 4 lines, but gets
// no bodies until another load.
TEST_F(ColliderSystemTest, LinesAddedAfterTheLoadStayLines)
{
    Polyline({{0, 0}, {100, 50}, {200, 0}});
    Load();
    Polyline({{0, 300}, {100, 350}, {200, 300}});
    EXPECT_EQ(colliders->contourLines.size(), 2u);
    EXPECT_EQ(colliders->lineGroups[3].size(), 4u);
}

// The three points are collinear, yet two bodies come out because one-way segments are not merged.
// Their category is the usual 1 with the bit 0x100000 added, and each has one listener that can
// veto a contact.
TEST_F(ColliderSystemTest, OneWayLinesCarryTheirVetoAndBit)
{
    Polyline({{0, 0}, {100, 0}, {200, 0}}, false, true);
    Load();
    ASSERT_EQ(colliders->contourLines.size(), 2u);
    for (const PhysicsLineObjectStatic* body : colliders->contourLines) {
        EXPECT_EQ(body->object.properties.category, 0x100001u);
        EXPECT_EQ(body->contactVetoEvent.Count(), 1u);
        EXPECT_TRUE(body->object.properties.callback);
    }
}

// The list is shuffled: its first entry starts at (100, 0), and the one that ends there comes
// third, so contours must grow in front too. The last entry shares (400, 0) with the chain, but
// end meets end, so it becomes a contour of its own. The input list is left whole.
TEST_F(ColliderSystemTest, ContoursJoinEndToStartOnly)
{
    ColliderSystem::LineList list{Data({100, 0}, {200, 0}), Data({300, 0}, {400, 0}), Data({0, 0}, {100, 0}),
                                  Data({200, 0}, {300, 0}), Data({500, 0}, {400, 0})};
    const std::vector<ColliderSystem::LineList> contours = colliders->GetCounturs(list);
    ASSERT_EQ(contours.size(), 2u);
    ASSERT_EQ(contours[0].size(), 4u);
    ExpectSegment(contours[0][0].line, {0, 0}, {100, 0});
    ExpectSegment(contours[0][3].line, {300, 0}, {400, 0});
    ExpectSegment(contours[1][0].line, {500, 0}, {400, 0});  // never turned round
    EXPECT_EQ(list.size(), 5u);
}

// Unlike GetCounturs, this may swap a segment's ends. From (0, 0)-(100, 0) the chain takes (200,
// 0)-(100, 0) turned round at its end and (0, 0)-(-100, 0) turned round at its front; the segment
// that touches nothing comes last.
TEST_F(ColliderSystemTest, SortLinesTurnsSegmentsToFitTheChain)
{
    ColliderSystem::LineList list{Data({0, 0}, {100, 0}), Data({500, 500}, {600, 500}), Data({200, 0}, {100, 0}),
                                  Data({0, 0}, {-100, 0})};
    colliders->sortLines(list);
    ASSERT_EQ(list.size(), 4u);
    ExpectSegment(list[0].line, {-100, 0}, {0, 0});
    ExpectSegment(list[1].line, {0, 0}, {100, 0});
    ExpectSegment(list[2].line, {100, 0}, {200, 0});
    ExpectSegment(list[3].line, {500, 500}, {600, 500});
}

// Both branches start at (100, 0), so only their place in the list decides. The one listed first
// joins the stem in a contour of two and the other is left as a contour of one. Running both
// orders shows that the slope plays no part.
TEST_F(ColliderSystemTest, WhereSegmentsBranchTheFirstInTheListContinuesTheChain)
{
    const LineData stem = Data({0, 0}, {100, 0});
    const LineData up = Data({100, 0}, {200, 50});
    const LineData down = Data({100, 0}, {200, -50});
    for (bool upFirst : {true, false}) {
        SCOPED_TRACE(upFirst ? "up listed first" : "down listed first");
        const LineData& taken = upFirst ? up : down;
        const LineData& left = upFirst ? down : up;
        ColliderSystem::LineList list{stem, taken, left};
        colliders->sortLines(list);
        ASSERT_EQ(list.size(), 3u);
        ExpectSegment(list[1].line, taken.line.a, taken.line.b);
        ExpectSegment(list[2].line, left.line.a, left.line.b);
        const std::vector<ColliderSystem::LineList> contours = colliders->GetCounturs(list);
        ASSERT_EQ(contours.size(), 2u);
        ASSERT_EQ(contours[0].size(), 2u);
        ExpectSegment(contours[0][1].line, taken.line.a, taken.line.b);
    }
}

// The hash is the x cell times 128 plus the y cell, both taken from the segment's midpoint. (0,
// 0)-(200, 200) has its middle at (100, 100), in cell 1 on both axes, so 128 + 1 = 129. The last
// two rows are the near twins from the shared edge test: 0.08 apart, but in cells 0 and 1.
TEST_F(ColliderSystemTest, LineHashCells)
{
    struct Case {
        Line2 line;
        int hash;
    };
    const Case cases[] = {
        {Line2({0, 0}, {200, 200}), 129},
        {Line2({0, 0}, {10, 10}), 0},
        {Line2({-100, -100}, {-50, -50}), -129},
        {Line2({10, 0}, {10, 127.96f}), 0},
        {Line2({10, 0.08f}, {10, 128.04f}), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getLineHash(c.line), c.hash) << c.line.a.x << ", " << c.line.a.y;
}

TEST_F(ColliderSystemTest, FarOffOrBrokenSegmentsShareTheOutermostCellsWithoutOverflow)
{
    const float huge = std::numeric_limits<float>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Cell indices are held within plus and minus 2^20. The largest hash is then 2^27 + 2^20,
    // which fits an int, whereas the largest float has no int value at all. NaN ends up in the
    // lowest cell.
    const int edge = 1 << 20;
    const struct {
        Line2 line;
        int hash;
    } cases[] = {
        {Line2({3e9f, 0}, {3e9f, 0}), edge * 128},
        {Line2({-3e9f, 3e9f}, {-3e9f, 3e9f}), -edge * 128 + edge},
        {Line2({huge, huge}, {huge, huge}), edge * 128 + edge},
        {Line2({-huge, -huge}, {-huge, -huge}), -edge * 128 - edge},
        {Line2({nan, nan}, {0, 0}), -edge * 128 - edge},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getLineHash(c.line), c.hash) << c.line.a.x << ", " << c.line.a.y;
}

// A point divides a segment if it lies near the line and strictly between the ends. Being 0.4 off
// passes and 1 off does not; the ends themselves, and a point 0.0005 from one, are refused, since
// they would cut off a piece of almost no length.
TEST_F(ColliderSystemTest, SegmentListHelpers)
{
    const LineData s = Data({0, 0}, {100, 0});
    EXPECT_TRUE(colliders->isDivideLineData(s, {50, 0}));
    EXPECT_TRUE(colliders->isDivideLineData(s, {50, 0.4f}));
    EXPECT_FALSE(colliders->isDivideLineData(s, {50, 1}));
    EXPECT_FALSE(colliders->isDivideLineData(s, {0, 0}));
    EXPECT_FALSE(colliders->isDivideLineData(s, {100, 0.0005f}));
    // No other lines have been added, so nothing cuts the segment and it comes back as the only
    // piece.
    const ColliderSystem::LineList divided = colliders->divideLine(s);
    ASSERT_EQ(divided.size(), 1u);
    EXPECT_EQ(divided[0].line.b, s.line.b);
}

// The stretch from 50 to 100 is covered twice and is cut from both, which leaves 0 to 50 and 100
// to 150. These remainders go to the back of the list, behind the untouched segment. Twins share
// their whole length, so nothing is left of them, though they run in opposite directions.
TEST_F(ColliderSystemTest, OverlappingCollinearSegmentsLoseTheirCommonPart)
{
    ColliderSystem::LineList list{Data({0, 0}, {100, 0}), Data({50, 0}, {150, 0}), Data({0, 10}, {0, 50})};
    colliders->deleteIdentLines(list);
    ASSERT_EQ(list.size(), 3u);
    ExpectSegment(list[0].line, {0, 10}, {0, 50});
    ExpectSegment(list[1].line, {0, 0}, {50, 0});
    ExpectSegment(list[2].line, {100, 0}, {150, 0});
    ColliderSystem::LineList twins{Data({0, 0}, {100, 0}), Data({100, 0}, {0, 0})};
    colliders->deleteIdentLines(twins);
    EXPECT_TRUE(twins.empty());
}

TEST_F(ColliderSystemTest, ManagerWithoutAWorldStaysQuiet)
{
    // The fixture's collider system goes with its game, so that Instance() below can only mean the
    // new one.
    game.reset();
    auto alone = std::make_unique<ColliderSystem>();
    EXPECT_EQ(ColliderSystem::Instance(), alone.get());
    EXPECT_EQ(alone->GetClassName(), "ColliderSystem");
    alone.reset();
    EXPECT_EQ(ColliderSystem::Instance(), nullptr);
    // The game is put back with a collider system alone, so from here on there is no physics
    // system, and the collider system must bear that as well.
    game = std::make_unique<Game>();
    colliders = new ColliderSystem();
    colliders->ListenToLevelLoaded(game->level_loaded);
    game->managers.addManager(colliders);
}

} // namespace
