/*
 * Runs the three kinds of lifts in small flat levels: shuttles between two points, platforms on a
 * smoothed path and the rope lift. Shuttles take their behaviour from registry attributes, which
 * the tests write themselves, while path platforms take theirs from the record's tag. The hero
 * starts at x 300, away from the lifts, and is moved onto one when a test needs his weight. Time
 * is counted in frames and turned into seconds with kDt, so most timings allow a few frames of
 * slack.
 */
#include <cmath>
#include <string>

#include "objects/rides/BidirElevator.h"
#include "objects/rides/BigElevatorV.h"
#include "objects/rides/PathElevator.h"
#include "objects/rides/RidesWorld.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"
#include "world/RestoreManager.h"

namespace {

// The shuttle picture's half size: record points are its lower-left corner.
const Vector2 kShuttleHalf(96.0f, 16.0f);
// Added to a record point this gives the platform's centre, so (1000, 400) becomes (1080, 416).
const Vector2 kPathHalf(80.0f, 16.0f);

// The attributes go in as written, so the caller supplies valid XML with its quotes.
std::string Shuttle(const std::string& key, const std::string& attributes)
{
    return "<Object File=\"" + key + "\" ClassName=\"BidirElevator\" " + attributes + "/>\n";
}

class ElevatorsTest : public RidesWorld {
protected:
    static LevelWriter::Object ShuttleAt(const std::string& key, const Vector2& a, const Vector2& b,
                                         const std::string& tag = "")
    {
        // The key selects the registry entry while the picture stays the same, so many differently
        // configured shuttles can share one image.
        LevelWriter::Object o = Placed(key, {a, b}, "elevator.tga");
        o.record.tag = tag;
        return o;
    }

    static LevelWriter::Object PathAt(std::vector<Vector2> points, const std::string& tag = "")
    {
        LevelWriter::Object o = Placed("path_elevator.tga", std::move(points));
        o.record.tag = tag;
        return o;
    }

    // Counts how often the sound with this id stands in the list of those played.
    int Count(const std::string& id) const
    {
        int n = 0;
        for (const std::string& played : Played())
            n += played == id ? 1 : 0;
        return n;
    }

    // Puts the hero just above the box's top and lets it land there.
    void LandHeroOn(const Box2& box)
    {
        // The gap of 5 makes him fall onto the box, so a real landing takes place. His old
        // velocity is cleared so that it cannot carry him past it.
        hero->MoveTo(Vector2(box.GetCentre().x, box.max.y + hero->GetAABB().GetHalfSize().y + 5.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }
};

TEST_F(ElevatorsTest, TheRegistryEntryDecidesHowAShuttleRuns)
{
    // The state expected at the end of the run: still at A, stopped at B, or moving on without
    // end.
    enum End { kStaysAtA, kParksAtB, kEndless };
    struct Case {
        const char* name;
        const char* attributes;
        Vector2 a;
        Vector2 b;
        // The delay is in seconds before the start, the speed in units a second once under way.
        float delay;
        float speed;
        End end;
    };
    // The delay follows from the height of point A: 700 / 300 gives band 2, and 2 * 0.5 is one
    // second. For 1000 the band is 3, which wraps to 0 in a cycle of 3, so there is no delay.
    const char* const kDelay = "Velocity=\"200\" RetCount=\"-1\" MaxYModValueForWaitMove=\"300\" "
                               "DelayRepeatCount=\"3\" DelayFactorForMove=\"0.5\"";
    const Case cases[] = {
        {"without RetCount it never moves", "Velocity=\"200\"", {1000, 400}, {1200, 400}, 0.0f, 0.0f, kStaysAtA},
        {"RetCount 1 parks at B", "Velocity=\"200\" RetCount=\"1\"", {1000, 400}, {1200, 400}, 0.0f, 200.0f,
         kParksAtB},
        {"RetCount -1 shuttles for ever", "Velocity=\"200\" RetCount=\"-1\" WaitTime=\"0.2\"", {1000, 400},
         {1200, 400}, 0.0f, 200.0f, kEndless},
        {"no velocity stays", "RetCount=\"-1\"", {1000, 400}, {1200, 400}, 0.0f, 0.0f, kStaysAtA},
        {"easing has a floor of 10", "RetCount=\"-1\" EnableAcceleraion=\"1\"", {1000, 400}, {1200, 400}, 0.0f,
         10.0f, kStaysAtA},
        // Band 2 of 300 in a cycle of 3: two steps of half a second.
        {"y 700 waits a second", kDelay, {1000, 700}, {1000, 300}, 1.0f, 200.0f, kEndless},
        {"y 1000 starts at once", kDelay, {1000, 1000}, {1000, 300}, 0.0f, 200.0f, kEndless},
        {"EnableMoveIfCd waits for the hero", "Velocity=\"200\" RetCount=\"-1\" EnableMoveIfCd=\"1\"", {1000, 400},
         {1200, 400}, 0.0f, 0.0f, kStaysAtA},
    };
    std::string registry;
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Every case gets its own key and its own level, so a single registry can hold all the
        // entries at once.
        const std::string key = "shuttle" + std::to_string(i) + ".tga";
        registry += Shuttle(key, cases[i].attributes);
        written.emplace_back("shuttle" + std::to_string(i) + ".bin",
                             FlatLevel({ShuttleAt(key, cases[i].a, cases[i].b)}, Vector2(300.0f, kGround)));
    }
    WriteLevels(written, registry);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Enter(written[i].first);
        BidirElevator* shuttle = Only<BidirElevator>("BidirElevator");
        ASSERT_NE(shuttle, nullptr);
        // The record holds corners and the shuttle reports centres, so both ends move by half the
        // picture.
        const Vector2 a = c.a + kShuttleHalf, b = c.b + kShuttleHalf;
        ExpectNear(shuttle->GetPointA(), a);
        ExpectNear(shuttle->GetPointB(), b);
        EXPECT_FLOAT_EQ(shuttle->GetStartDelay(), c.delay);
        const int delayFrames = static_cast<int>(std::round(c.delay / kDt));
        // Stops two frames short of the start to show that the shuttle still waits at A. Without a
        // delay the frame count would be negative, so the check is left out.
        if (delayFrames > 2) {
            Frames(delayFrames - 2);
            ExpectNear(shuttle->GetAABB().GetCentre(), a, 0.5f);
        }
        // Long enough to pass the two frames held back and reach the expected speed.
        Frames(20);
        EXPECT_NEAR(shuttle->GetVelocity().Length(), c.speed, 1.0f);
        // A leg of 200 at a speed of 200 takes a second, so the shuttle that parks has had time to
        // reach B and stop.
        Frames(240);
        switch (c.end) {
        case kStaysAtA:
            // The easing case shares this end but creeps along at 10, so only shuttles without
            // speed are held to point A.
            if (c.speed == 0.0f)
                ExpectNear(shuttle->GetAABB().GetCentre(), a, 0.5f);
            break;
        case kParksAtB:
            EXPECT_EQ(shuttle->GetLegsLeft(), 0);
            ExpectNear(shuttle->GetAABB().GetCentre(), b, 4.0f);
            EXPECT_EQ(shuttle->GetVelocity().Length(), 0.0f);
            break;
        case kEndless:
            // Legs are counted down from RetCount. From -1 the count never meets 0, and a value
            // below -1 proves that legs were completed.
            EXPECT_LT(shuttle->GetLegsLeft(), -1);
            break;
        }
    }
}

TEST_F(ElevatorsTest, AShuttleThatWaitsForTheHeroCarriesHimOnceHeStandsOnIt)
{
    // The hero starts well away from the shuttle, so nothing but the landing below can set it off.
    LoadRides({ShuttleAt("waiting.tga", {1000, 300}, {1400, 300})}, Vector2(300.0f, kGround),
              Shuttle("waiting.tga", "Velocity=\"150\" RetCount=\"-1\" EnableMoveIfCd=\"1\""));
    BidirElevator* shuttle = Only<BidirElevator>("BidirElevator");
    ASSERT_NE(shuttle, nullptr);
    Frames(30);
    EXPECT_TRUE(shuttle->IsWaitingForHero());
    const Vector2 a = shuttle->GetAABB().GetCentre();
    ExpectNear(a, shuttle->GetPointA(), 0.5f);
    LandHeroOn(shuttle->GetAABB());
    const int frames = FramesUntil([shuttle] { return !shuttle->IsWaitingForHero(); }, 60);
    ASSERT_LT(frames, 60);
    // The landing dips it once.
    EXPECT_GT(shuttle->GetSagTimer(), 0.0f);
    // Taken after the shuttle has started, so his slide during the landing does not count toward
    // the ride.
    const float heroX = hero->GetAABB().GetCentre().x;
    Frames(60);
    const float moved = shuttle->GetAABB().GetCentre().x - a.x;
    EXPECT_NEAR(moved, 150.0f, 15.0f);
    // He has to travel as far as the shuttle does, which shows that it carries him and does not
    // slip away under him.
    EXPECT_NEAR(hero->GetAABB().GetCentre().x - heroX, moved, 10.0f);
    EXPECT_FALSE(shuttle->IsWaitingForHero());
}

TEST_F(ElevatorsTest, AOneWayShuttleLetsTheHeroUpThroughIt)
{
    // With RetCount 0, no velocity and points one unit apart the shuttle all but stays in place,
    // so what is measured is the hero's own movement.
    LoadRides({ShuttleAt("oneway.tga", {1000, 300}, {1000, 301})}, Vector2(300.0f, kGround),
              Shuttle("oneway.tga", "RetCount=\"0\" EnableDirCollider=\"1\" EnableJoint=\"1\""));
    BidirElevator* shuttle = Only<BidirElevator>("BidirElevator");
    ASSERT_NE(shuttle, nullptr);
    EXPECT_TRUE(shuttle->HasSlider());
    const Box2 box = shuttle->GetAABB();
    // His head starts 10 below the underside, and the speed of 1000 takes him up against it.
    hero->MoveTo(Vector2(box.GetCentre().x, box.min.y - hero->GetAABB().GetHalfSize().y - 10.0f));
    hero->SetVelocity(Vector2(0.0f, 1000.0f));
    Frames(90);
    // His feet end on the upper side: he went up through the platform and was then held by it on
    // the way down. A solid one would have kept him below.
    EXPECT_NEAR(hero->GetAABB().min.y, box.max.y, 4.0f);
    EXPECT_NEAR(hero->GetVelocity().y, 0.0f, 30.0f);
}

TEST_F(ElevatorsTest, APathPlatformRunsBackAndForthOnItsSmoothedPath)
{
    LoadRides({PathAt({{1000, 400}, {1200, 400}})}, Vector2(300.0f, kGround));
    PathElevator* platform = Only<PathElevator>("PathElevator");
    ASSERT_NE(platform, nullptr);
    const std::vector<Vector2>& path = platform->GetPath();
    // Smoothing turns the two record points into nine, with the first and last still at the
    // record's ends.
    ASSERT_EQ(path.size(), 9u);
    ExpectNear(path.front(), Vector2(1080.0f, 416.0f));
    ExpectNear(path.back(), Vector2(1280.0f, 416.0f));
    EXPECT_NEAR(platform->GetLength(), 200.0f, 1.0f);
    EXPECT_EQ(platform->GetSpeed(), 200.0f);
    EXPECT_EQ(platform->GetEndWait(), 1.0f);
    // The body chases a point that runs along the path at the speed.
    Frames(30);
    EXPECT_NEAR(platform->GetDistance(), 200.0f * 30.0f * kDt, 4.0f);
    const int out = FramesUntil([platform] { return platform->GetDirection() < 0.0f; }, 120);
    // The thirty frames already run belong to the same leg: 200 units at 200 a second make one
    // second in all. The direction turns on arrival, before the wait begins.
    EXPECT_NEAR((out + 30) * kDt, 1.0f, 3.0f * kDt);
    EXPECT_EQ(Count("PlatformStop"), 1);
    const int back = FramesUntil([platform] { return platform->GetDirection() > 0.0f; }, 240);
    // A second of waiting, a second back.
    EXPECT_NEAR(back * kDt, 2.0f, 3.0f * kDt);
    EXPECT_EQ(Count("PlatformStop"), 2);
    // Compared exactly, since the distance is set to 0 on arrival and no overshoot is kept.
    EXPECT_EQ(platform->GetDistance(), 0.0f);
    // Waiting at the start, it closes in on the path's first point.
    Frames(50);
    ExpectNear(platform->GetAABB().GetCentre(), path.front(), 10.0f);
}

TEST_F(ElevatorsTest, PathTagsWaitForTheHeroStopLongFirstAndReturnToWaiting)
{
    // The first stop is the wait in seconds at the far end. The last field tells whether the
    // platform waits for the hero again after going out and back.
    struct Case {
        const char* tag;
        bool waitsAtStart;
        float firstStop;
        bool waitsAfterRound;
    };
    const Case cases[] = {
        {"[StopEnd]", false, 5.0f, false},
        {"[MoveBack]", false, 1.0f, true},
        {"[WaitCM]", true, 1.0f, false},
    };
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (size_t i = 0; i < std::size(cases); ++i)
        written.emplace_back("path" + std::to_string(i) + ".bin",
                             FlatLevel({PathAt({{1000, 400}, {1100, 400}}, cases[i].tag)}, Vector2(300.0f, kGround)));
    WriteLevels(written);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tag);
        Enter(written[i].first);
        PathElevator* platform = Only<PathElevator>("PathElevator");
        ASSERT_NE(platform, nullptr);
        Frames(10);
        EXPECT_EQ(platform->IsWaitingForHero(), c.waitsAtStart);
        if (c.waitsAtStart) {
            EXPECT_EQ(platform->GetDistance(), 0.0f);
            LandHeroOn(platform->GetAABB());
            ASSERT_LT(FramesUntil([platform] { return !platform->IsWaitingForHero(); }, 60), 60);
            // Sent away once the platform has started, so it completes its round without him and
            // nothing later depends on his weight.
            PlaceHero(Vector2(300.0f, kGround));
        }
        // One completed leg means the far end. The leg of 100 takes half a second, well within the
        // limit.
        ASSERT_LT(FramesUntil([platform] { return platform->GetLegs() == 1; }, 120), 120);
        EXPECT_NEAR(platform->GetWaitTimer(), c.firstStop, 2.0f * kDt);
        // The limit has to cover the longest case, a stop of 5 seconds and the half second back.
        ASSERT_LT(FramesUntil([platform] { return platform->GetDirection() > 0.0f; }, 600), 600);
        // Back at the start the wait is one second again, even with [StopEnd], whose long stop
        // applies to the first arrival.
        EXPECT_NEAR(platform->GetWaitTimer(), 1.0f, 2.0f * kDt);
        EXPECT_EQ(platform->IsWaitingForHero(), c.waitsAfterRound);
    }
}

TEST_F(ElevatorsTest, ARevivalPutsThePathPlatformBackAtItsStart)
{
    LoadRides({PathAt({{1000, 400}, {1200, 400}})}, Vector2(300.0f, kGround));
    PathElevator* platform = Only<PathElevator>("PathElevator");
    ASSERT_NE(platform, nullptr);
    Frames(40);
    // Makes sure the platform has left its start, or the restore would have nothing to undo.
    ASSERT_GT(platform->GetDistance(), 50.0f);
    // Called directly, so the platform's own part of a revival is checked without the hero dying.
    platform->FinishRestore();
    EXPECT_EQ(platform->GetDistance(), 0.0f);
    EXPECT_EQ(platform->GetLegs(), 0);
    ExpectNear(platform->GetAABB().GetCentre(), platform->GetPath().front(), 1e-3f);
}

TEST_F(ElevatorsTest, ThePathPlatformNeedsTwoPoints)
{
    // A forked child would inherit the running threads of the renderer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test from its beginning and ends inside LoadRides. The message
    // is matched as it is printed, spelling included.
    EXPECT_EXIT(LoadRides({PathAt({{1000, 400}})}, Vector2(300.0f, kGround)), ExitedNonZero,
                "Elevetor frames size < 2");
}

TEST_F(ElevatorsTest, TheRopeLiftCarriesTheHeroOnceAndLeavesCheckpointsOnItsTop)
{
    LoadRides({Placed("big_elevator.tga", {{1000, 110}, {1000, 300}})}, Vector2(300.0f, kGround));
    BigElevatorV* lift = Only<BigElevatorV>("BigElevatorV");
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->GetSpeed(), 40.0f);
    const Box2 start = lift->GetAABB();
    EXPECT_EQ(start.GetWidth(), 768.0f);
    EXPECT_EQ(start.GetHeight(), 44.0f);
    // Nobody is on the lift, so it must neither be held nor move.
    Frames(60);
    EXPECT_FALSE(lift->IsHeld());
    ExpectNear(lift->GetAABB().GetCentre(), start.GetCentre(), 0.01f);
    LandHeroOn(lift->GetAABB());
    ASSERT_LT(FramesUntil([lift] { return lift->IsHeroOn(); }, 60), 60);
    Frames(30);
    ExpectNear(lift->GetVelocity(), Vector2(0.0f, 40.0f), 0.5f);
    // Riding, a revival would come back on the lift.
    const RestoreManager* restore = RestoreManager::Instance();
    // These points exist only during the ride; on arrival they are gone and ordinary points on the
    // lift's top take their place.
    EXPECT_EQ(restore->GetSecondaryPoints().size(), 8u);
    // The way up is 190 units, which at 40 a second takes 4.75 seconds.
    ASSERT_LT(FramesUntil([lift] { return lift->HasArrived(); }, 900), 900);
    const Box2 top = lift->GetAABB();
    EXPECT_NEAR(top.GetCentre().y, lift->GetEndPoint().y, 5.0f);
    ASSERT_NE(lift->GetTopLine(), nullptr);
    // On arrival a fixed line runs along the top edge from the left corner to the right, exactly
    // on the box's corners.
    EXPECT_EQ(lift->GetTopLine()->segment.a, Vector2(top.min.x, top.max.y));
    EXPECT_EQ(lift->GetTopLine()->segment.b, top.max);
    EXPECT_TRUE(restore->GetSecondaryPoints().empty());
    int row = 0;
    for (const RestoreManager::Point& p : restore->GetPoints()) {
        // The spots begin 40 in from the left edge and follow every 90, at 40 above the top. The
        // eighth is at 40 + 7 * 90 = 670, still inside the width of 768. They are compared
        // exactly, so the lift has to compute them from the same box.
        for (int i = 0; i < BigElevatorV::kRowPoints; ++i)
            row += p.point == Vector2(top.min.x + 40.0f + 90.0f * i, top.max.y + 40.0f) ? 1 : 0;
    }
    EXPECT_EQ(row, 8);
    // Having arrived, the lift stays up and does not go back for another ride.
    Frames(60);
    ExpectNear(lift->GetAABB().GetCentre(), top.GetCentre(), 0.01f);
}

TEST_F(ElevatorsTest, TheRopeLiftNeedsTwoPoints)
{
    // A forked child would inherit the running threads of the renderer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The brackets are escaped because the message is a regular expression, where bare ones would
    // form a group and match no bracket.
    EXPECT_EXIT(LoadRides({Placed("big_elevator.tga", {{1000, 110}})}, Vector2(300.0f, kGround)), ExitedNonZero,
                "Bad BigElevatorV frames count \\( != 2 \\)");
}

// Two equal points pass the count check but give the lift no direction to travel in, so they end
// the load with a message of their own.
TEST_F(ElevatorsTest, TheRopeLiftsPointsMustDiffer)
{
    // A forked child would inherit the running threads of the renderer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadRides({Placed("big_elevator.tga", {{1000, 110}, {1000, 110}})}, Vector2(300.0f, kGround)),
                ExitedNonZero, "BigElevatorV Error: Pos1 = Pos2");
}

}  // namespace
