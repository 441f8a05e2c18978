/*
 * Tests the SplineWater surface from its record to its drawing: how points become columns and a
 * box, which records are refused, what the point and range queries return, and how the surface
 * moves. Each water made enters a shared registry that the static lookups search, so tests that
 * need a clean list destroy their objects or count on a fresh fixture. Queries work on the resting
 * columns plus level_offset, while the idle motion writes only the displacement checked here.
 */
#include "effects/water/SplineWater.h"

#include <gtest/gtest.h>

#include <cstring>

#include "WaterFixture.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "world/Camera.h"

namespace {

using SplineWaterTest = WaterTest;
using SplineWaterDeathTest = WaterTest;

TEST_F(SplineWaterTest, AFlatRecordRunsPastItsLastPointIntoColumnsAndABox)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)});
    ASSERT_EQ(water->columns.size(), 23u);
    // The surface runs 64 past the last point, so 544 units are shared by 23 columns, about 23.65
    // apart. The last column therefore stands one spacing before the end, at about 520.
    EXPECT_NEAR(water->columns[1].position.x, 544.0f / 23.0f, 1e-3);
    EXPECT_NEAR(water->columns[22].arc, 22.0f * 544.0f / 23.0f, 1e-2);
    EXPECT_EQ(water->water_box.max, Vector2(544, 64));
    // The bottom lies 64 for the band plus 1024 for the depth below the surface: -1088.
    EXPECT_EQ(water->water_box.min, Vector2(0, -1088));
    EXPECT_FLOAT_EQ(water->GetUpY(), 64.0f);
    EXPECT_FLOAT_EQ(water->band_bottom, -64.0f);
    // A depth of 0 in the record reads as 1024 from then on.
    float depth = 0.0f;
    std::memcpy(&depth, water->param2, 4);
    EXPECT_FLOAT_EQ(depth, 1024.0f);
    EXPECT_EQ(water->GetClassName(), "SplineWater");
}

TEST_F(SplineWaterTest, SurfacePointsAreWholeNumbersAndTagsPlaceTheLayers)
{
    SplineWater* water = MakeWater({Vector2(10.7f, -3.2f), Vector2(300.4f, -3.2f)}, 100.0f, 0.0f, "[Back]");
    // Fractions are cut towards zero, so -3.2 becomes -3 and not -4.
    EXPECT_EQ(water->columns[0].position, Vector2(10, -3));
    EXPECT_EQ(water->water_box.min, Vector2(10, -3 - 64 - 100));
    EXPECT_EQ(water->GetZLevel(), 5);
    for (int z : {-4, 5})
        EXPECT_TRUE(water->CanDrawZLevel(z)) << z;
    EXPECT_FALSE(water->CanDrawZLevel(2));
}

TEST_F(SplineWaterDeathTest, ARecordThatIsNoSurfaceIsFatal)
{
    const struct {
        std::vector<Vector2> points;
        const char* message;
    } rows[] = {
        {{Vector2(0, 0)}, "Frames Size < 2"},
        {{Vector2(480, 0), Vector2(0, 0)}, "Frames Front.x > Back.x"},
    };
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run and the
    // registry here stays untouched.
    for (const auto& r : rows)
        EXPECT_EXIT(MakeWater(r.points), ::testing::ExitedWithCode(1), r.message);
}

TEST_F(SplineWaterTest, ARecordRefusedHalfwayLeavesNoWaterListed)
{
    // A caller that goes on after a fatal error (a fuzz run, a start-up that
    // lets go of its objects) must find no half-made water among the waters.
    struct Refused {};
    // With a handler that throws, the error leaves MakeWater by unwinding through the half-built
    // object instead of ending the process.
    SetAppErrorHandler([](const char*) { throw Refused{}; });
    EXPECT_THROW(MakeWater({Vector2(0, 0), Vector2(480, 0)}, 0.0f, 1.0e5f), Refused);
    // The handler is global, so it is removed before the checks and the second water.
    SetAppErrorHandler(nullptr);
    EXPECT_EQ(SplineWater::GetSplineWater(Vector2(200, -5)), nullptr);
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)});
    EXPECT_EQ(SplineWater::GetSplineWater(Vector2(200, -5)), water);
}

TEST_F(SplineWaterTest, PointQueriesReadTheRestingSurfaceInsideTheBox)
{
    // A depth of 200 puts the bottom of the box at -264, which leaves the point at -270 outside.
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
    const struct {
        Vector2 p;
        float offset;
        bool under;
    } rows[] = {
        {Vector2(200, -5), 0.0f, true},    {Vector2(200, 5), 0.0f, false},
        {Vector2(-5, -5), 0.0f, false},    // left of column 0
        {Vector2(200, -270), 0.0f, false}, // below the box
        {Vector2(200, 90), 100.0f, true},  {Vector2(200, 105), 100.0f, false},
    };
    for (const auto& r : rows) {
        // The offset lifts the surface without touching the columns: with 100, a point at 90
        // counts as under water although the resting box ends at 64.
        water->level_offset = r.offset;
        EXPECT_EQ(water->TestIntersection(r.p), r.under) << r.p.x << "," << r.p.y << " offset " << r.offset;
    }
    water->level_offset = 0.0f;
    Vector2 out(7, 7);
    ASSERT_TRUE(water->FindIntersection(Vector2(200, -100), out));
    EXPECT_NEAR(out.x, 200.0f, 1e-3);
    EXPECT_NEAR(out.y, 0.0f, 1e-3);
    EXPECT_FALSE(water->FindIntersection(Vector2(-50, -100), out));
    EXPECT_TRUE(water->TestUpIntersection(Box2(Vector2(220, 10), Vector2(180, -10))));
    EXPECT_FALSE(water->TestUpIntersection(Box2(Vector2(220, 60), Vector2(180, 20))));
    // x = 200 lies between column 8 (about 189) and column 9 (about 213); GetT gives the arc of
    // the right-hand one.
    EXPECT_NEAR(water->GetT(Vector2(200, -5)), water->columns[9].arc, 1e-3);
    EXPECT_EQ(water->GetT(Vector2(900, -5)), 0.0f);
}

TEST_F(SplineWaterTest, TheRegistryFindsSurfacesFarAboveAndBelowAndEmptiesWithAnySurface)
{
    SplineWater* first = MakeWater({Vector2(0, 0), Vector2(480, 0)});
    SplineWater* second = MakeWater({Vector2(1000, 0), Vector2(1480, 0)});
    ASSERT_EQ(SplineWater::waters.size(), 2u);
    EXPECT_EQ(SplineWater::GetSplineWater(Vector2(200, 5000)), first);
    EXPECT_EQ(SplineWater::GetSplineWater(Vector2(1200, -5000)), second);
    // The first water ends at 544 and the second starts at 1000, so 700 belongs to neither.
    EXPECT_EQ(SplineWater::GetSplineWater(Vector2(700, 0)), nullptr);
    EXPECT_EQ(SplineWater::GetSplineWater(Vector2(200, 8000)), nullptr);
    // Destroying the second water empties the whole registry, so the first is no longer listed
    // although its object still exists.
    objects.pop_back();
    EXPECT_TRUE(SplineWater::waters.empty());
}

TEST_F(SplineWaterTest, TheMovingSurfaceComesOutAsJoinedLinesOnlyFromLongSurfaces)
{
    // Ten units plus the 64 beyond the last point give at most four columns, too few for any line
    // to come out.
    SplineWater* shorter = MakeWater({Vector2(0, 0), Vector2(10, 0)});
    SplineWater* longer = MakeWater({Vector2(0, 500), Vector2(480, 500)});
    std::deque<Line2> lines;
    ASSERT_LE(shorter->columns.size(), 4u);
    shorter->GetCurLines(-100, 1000, lines);
    EXPECT_TRUE(lines.empty());
    longer->level_offset = 10.0f;
    longer->GetCurLines(100, 200, lines);
    ASSERT_FALSE(lines.empty());
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].a, lines[i - 1].b);
    // The lines reach beyond the asked range on both sides, so 100 to 200 is covered without a gap
    // at its ends.
    EXPECT_LT(lines.front().a.x, 100.0f);
    EXPECT_GT(lines.back().b.x, 200.0f);
    EXPECT_FLOAT_EQ(lines.front().a.y, 510.0f);
    std::vector<Vector2> points;
    EXPECT_TRUE(SplineWater::GetPoints(100, 200, points));
    EXPECT_FALSE(longer->GetCurPoints(5000, 6000, points));
}

TEST_F(SplineWaterTest, TheIdleMotionMovesTheColumnsNearTheCameraWithinOneBand)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)});
    water->UpdateWater();
    std::vector<float> before;
    for (const SplineWater::Column& c : water->columns)
        before.push_back(c.displacement);
    for (int i = 0; i < 8; ++i)
        Tick();
    // A wave on one column has to show up in its displacement on top of the idle motion, yet stay
    // within the bound of 1.
    water->columns[10].wave = 1.0f;
    water->UpdateWater();
    int moved = 0;
    for (size_t k = 0; k < water->columns.size(); ++k) {
        EXPECT_LE(std::fabs(water->columns[k].displacement), 1.0f);
        moved += water->columns[k].displacement != before[k];
    }
    EXPECT_GT(moved, 0);
    // The first column takes the displacement of its neighbour.
    EXPECT_EQ(water->columns[0].displacement, water->columns[1].displacement);
    EXPECT_GT(water->columns[10].displacement, water->columns[5].displacement);
}

TEST_F(SplineWaterTest, TheBackPassRunsTheIdleMotionUnlessTheBackLayerIsOff)
{
    const struct {
        const char* tag;
        bool moves;
    } rows[] = {{"", true}, {"[NB]", false}};
    for (const auto& r : rows) {
        SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 0.0f, 0.0f, r.tag);
        // Only the back level is drawn and UpdateWater is never called here, so any displacement
        // comes from the draw itself.
        water->Draw(-4);
        bool moved = false;
        for (const SplineWater::Column& c : water->columns)
            moved = moved || c.displacement != 0.0f;
        EXPECT_EQ(moved, r.moves) << r.tag;
        DestroyObjects();
    }
}

// The strips of a view whose left edge lies in the last columns are empty,
// not a negative count read before the arrays.
TEST_F(SplineWaterTest, AViewAtTheRightEndDrawsNoStrip)
{
    // 563 long: 23 columns 24.5 apart, so the estimate from x runs one past
    // the last column near the right end.
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(499, 0)});
    ASSERT_EQ(water->columns.size(), 23u);
    const struct {
        float left;
        // The last column stands at 22 * 24.5, about 538.5. A view starting at 500 still meets
        // columns, while one starting at 540 lies past them all.
        bool drawn;
    } rows[] = {{-600.0f, true}, {0.0f, true}, {500.0f, true}, {540.0f, false}, {555.0f, false}};
    for (const auto& r : rows) {
        int first = 0, last = 0;
        const Box2 view(Vector2(r.left + 1066, 600), Vector2(r.left, -600));
        EXPECT_EQ(water->GetDrawColumns(view, first, last), r.drawn) << r.left;
        if (r.drawn) {
            // The column before the first one is checked too, so first - 1 must be a valid index;
            // 22 is the last.
            EXPECT_GE(first - 1, 0);
            EXPECT_LE(last, 22);
        }
        // The camera is moved to the same view so that Draw also runs for the rows where nothing
        // is to be drawn.
        camera->SetCameraPos(view.GetCentre());
        for (int z : {-4, 2})
            water->Draw(z);
    }
}

}  // namespace
