// The bat: waking, its flight loop, the dive, the landing, the dead bat's
// bounce and water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "EnemyWorld.h"
#include "enemies/Batman.h"
#include "enemies/ClosedPath.h"
#include "support/VectorNear.h"

namespace {

class BatmanTest : public EnemyWorld {
protected:
    // A bat whose 64 x 64 picture is centred on the roost.
    static LevelWriter::Object Bat(const Vector2& roost) { return Enemy("batman.tga", roost - Vector2(32.0f, 32.0f)); }

    // A pool whose surface runs from x0 to x1 at the height.
    static LevelWriter::Object Pool(float x0, float x1, float surface, float depth)
    {
        LevelWriter::Object o =
            LevelWriter::Placed("water_surface", "water0_128.tga", {Vector2(x0, surface), Vector2(x1, surface)}, 2);
        std::memcpy(o.record.param2, &depth, sizeof depth);
        return o;
    }

    static Vector2 Centre(const Batman& bat) { return bat.GetAABB().GetCentre(); }

    static void Put(Batman& bat, const Vector2& centre) { bat.MoveTo(bat.GetPos() + centre - Centre(bat)); }

    // The hero's feet: the middle of the bottom of his box.
    Vector2 Feet() const
    {
        const Box2 box = hero->GetAABB();
        return Vector2(box.GetCentre().x, box.min.y);
    }

    // Puts the hero's feet at the point, at rest.
    void PutFeet(const Vector2& feet)
    {
        hero->MoveOffset(feet - Feet());
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }

    // Wakes a sleeping bat with the hero's feet at that offset from its
    // roost, in one update of the bat's own.
    void WakeWithFeetAt(Batman& bat, const Vector2& offset)
    {
        PutFeet(bat.home + offset);
        bat.Update();
        ASSERT_EQ(bat.state, Batman::kFlying);
    }

    // Where the bat heads: the unit vector of its velocity.
    static Vector2 Heading(Batman& bat) { return bat.GetVelocity().Normalized(); }
};

TEST_F(BatmanTest, TheWakeBandSizesTheLoopsByTheRoostsHeightOverTheHerosFeet)
{
    const struct Case {
        const char* name;
        // The hero's feet under the roost, his centre right of it.
        float feetBelow;
        float aside;
        bool wakes;
        // The loops' depth and width after the check; 256 is the size a
        // record without one gets.
        float loop;
        float direction;
        // In the band a dive is armed, woken or not.
        int attackMode;
    } cases[] = {
        {"100 over the feet: no smaller than 128", 100.0f, -100.0f, true, 128.0f, -1.0f, 1},
        {"400 over the feet: 400 deep and wide, to his left", 400.0f, -100.0f, true, 400.0f, -1.0f, 1},
        {"400 over the feet, to his right", 400.0f, 100.0f, true, 400.0f, 1.0f, 1},
        {"540 over the feet: no larger than 512", 540.0f, 250.0f, true, 512.0f, 1.0f, 1},
        {"350 aside: asleep, the loops sized all the same", 250.0f, -350.0f, false, 250.0f, 1.0f, 1},
        {"his centre over the roost: asleep", 40.0f, -100.0f, false, 256.0f, 1.0f, 0},
    };
    // The band reaches 500 under the roost, to the hero's centre.
    const struct Band {
        float centreBelow;
        bool wakes;
    } band[] = {{490.0f, true}, {600.0f, false}};
    // High over the hero where he starts: all asleep, each looked at alone.
    std::vector<LevelWriter::Object> bats;
    for (size_t i = 0; i < std::size(cases) + std::size(band); ++i)
        bats.push_back(Bat(Vector2(500.0f + 200.0f * static_cast<float>(i), 800.0f)));
    Start(Flat(bats));
    const std::vector<Batman*> all = All<Batman>("Batman");
    ASSERT_EQ(all.size(), bats.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Batman& bat = *all[i];
        bat.seen = true;
        PutFeet(bat.home + Vector2(c.aside, -c.feetBelow));
        bat.Update();
        EXPECT_EQ(bat.state, c.wakes ? Batman::kFlying : Batman::kAsleep);
        EXPECT_NEAR(bat.loopDepth, c.loop, 1e-3f);
        EXPECT_NEAR(bat.loopWidth, c.loop, 1e-3f);
        EXPECT_EQ(bat.direction, c.direction);
        EXPECT_EQ(bat.attackMode, c.attackMode);
        if (c.wakes) {
            EXPECT_EQ(bat.timer, 1.0f);
            const std::deque<Vector2>& loop = c.direction < 0.0f ? bat.leftLoop : bat.rightLoop;
            ASSERT_EQ(bat.flightPath.size(), loop.size());
            ExpectNear(bat.flightPath[9], loop[9], 1e-3f);
        }
    }
    for (size_t i = 0; i < std::size(band); ++i) {
        SCOPED_TRACE(band[i].centreBelow);
        Batman& bat = *all[std::size(cases) + i];
        bat.seen = true;
        hero->MoveOffset(bat.home - Vector2(100.0f, band[i].centreBelow) - hero->GetAABB().GetCentre());
        bat.Update();
        EXPECT_EQ(bat.state, band[i].wakes ? Batman::kFlying : Batman::kAsleep);
    }
}

TEST_F(BatmanTest, AFlightLastsTwoAndAHalfSecondsThenTheBatFoldsUpForAThirdAndRestsHalfASecond)
{
    const Vector2 roost(900.0f, kGround + 300.0f);
    Start(Flat({Bat(roost)}));
    Batman* bat = First<Batman>("Batman");
    ASSERT_NE(bat, nullptr);
    const Vector2 home = Centre(*bat);
    // The hero steps under it and at once back out of its reach.
    const Vector2 under(-200.0f, -300.0f);
    PutFeet(home + under);
    Frame();
    ASSERT_EQ(bat->state, Batman::kFlying);
    PutFeet(Vector2(200.0f, kGround));
    // The loop's progress takes 2.5 s; the bat, slower than its target,
    // then catches up with the loop's end.
    int progress = 0;
    float lowest = home.y;
    for (; progress < 300 && bat->timer != 0.0f; ++progress) {
        Frame();
        lowest = std::min(lowest, Centre(*bat).y);
        EXPECT_EQ(bat->state, Batman::kFlying);
        EXPECT_NE(bat->attackMode, 2);
    }
    EXPECT_NEAR(progress * kDt, 2.5f, 2.0f * kDt);
    EXPECT_LT(lowest, home.y - 150.0f);
    for (int i = 0; i < 120 && bat->state == Batman::kFlying; ++i)
        Frame();
    // Settled on its roost, the turn playing backwards.
    ASSERT_EQ(bat->state, Batman::kAsleep);
    ExpectNear(Centre(*bat), home, 1.0f);
    EXPECT_EQ(bat->turnTimer, 1.0f);
    // The hero is under it again at once: it rests half a second first.
    PutFeet(home + under);
    int folding = 0, resting = 0;
    for (; resting < 120 && bat->state == Batman::kAsleep; ++resting) {
        Frame();
        folding += bat->turnTimer > 0.0f ? 1 : 0;
        ExpectNear(Centre(*bat), home, 1.0f);
    }
    EXPECT_NEAR(folding * kDt, 1.0f / 3.0f, 2.0f * kDt);
    EXPECT_NEAR(resting * kDt, 0.5f, 3.0f * kDt);
    EXPECT_EQ(bat->state, Batman::kFlying);
}

TEST_F(BatmanTest, ItSteersAt40Within10OfItsTarget220Beyond50AndInBetweenOnALine)
{
    Start(Flat({Bat(Vector2(900.0f, kGround + 300.0f))}));
    Batman* bat = First<Batman>("Batman");
    ASSERT_NE(bat, nullptr);
    WakeWithFeetAt(*bat, Vector2(-200.0f, -300.0f));
    // Diving, its target is 20 under the hero's feet; it is put over it.
    const Vector2 target = Feet() - Vector2(0.0f, 20.0f);
    const struct Case {
        float distance;
        float speed;
    } cases[] = {{5.0f, 40.0f}, {30.0f, 130.0f}, {100.0f, 220.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Put(*bat, target + Vector2(0.0f, c.distance));
        bat->Update();
        ASSERT_EQ(bat->attackMode, 2);
        ExpectNear(bat->GetVelocity(), Vector2(0.0f, -c.speed), 0.05f);
    }
}

TEST_F(BatmanTest, ItDivesOnceAFlightTwentyUnderTheFeetOrOnTo160PastTheHeroBesideHim)
{
    Start(Flat({Bat(Vector2(900.0f, kGround + 300.0f))}));
    Batman* bat = First<Batman>("Batman");
    ASSERT_NE(bat, nullptr);
    // Woken toward the hero on its left: its loops are 300 deep and wide.
    WakeWithFeetAt(*bat, Vector2(-200.0f, -300.0f));
    ASSERT_EQ(bat->loopDepth, 300.0f);
    const float rise = hero->GetAABB().GetHalfSize().y;
    const struct Case {
        const char* name;
        // The hero's feet from the roost, the bat's centre from his feet.
        Vector2 feet;
        Vector2 bat;
        int modeBefore;
        int modeAfter;
        // Where it then heads from his feet; none: along its loop.
        bool dives;
        Vector2 target;
    } cases[] = {
        {"within 300 of his feet: 20 under them", {-200, -300}, {150, 200}, 1, 2, true, {0, -20}},
        {"beside him on his right: on to 160 past him", {-200, -300}, {100, rise + 10}, 1, 2, true, {-160, -20}},
        {"beside him on his left: on to 160 past him", {-200, -300}, {-100, rise - 20}, 2, 2, true, {160, -20}},
        {"310 from his feet: the dive breaks off", {-200, -300}, {0, 310}, 2, 0, false, {}},
        {"a second dive in one flight", {-200, -300}, {150, 200}, 0, 0, false, {}},
        {"140 out on the side away from him: dives", {-100, -300}, {240, 100}, 1, 2, true, {0, -20}},
        {"160 out on the side away from him: not", {-100, -300}, {260, 100}, 1, 1, false, {}},
        {"565 from its roost: dives", {-200, -300}, {-200, -100}, 1, 2, true, {0, -20}},
        {"636 from its roost: not", {-200, -300}, {-250, -150}, 1, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFeet(bat->home + c.feet);
        const Vector2 feet = Feet();
        Put(*bat, feet + c.bat);
        bat->attackMode = c.modeBefore;
        bat->Update();
        ASSERT_EQ(bat->state, Batman::kFlying);
        EXPECT_EQ(bat->attackMode, c.modeAfter);
        const Vector2 target = c.dives ? feet + c.target : ClosedPath::PointAt(bat->flightPath, bat->pathPos);
        ExpectNear(Heading(*bat), (target - Centre(*bat)).Normalized(), 1e-3f);
    }
}

TEST_F(BatmanTest, ItLandsWithinFiveOfItsTargetOnceTheLoopTimeIsOverAndIsPutOnItsRoost)
{
    const struct Case {
        const char* name;
        // Diving at the hero, or at the end of its loop with the hero far.
        bool diving;
        float distance;
        float timer;
        bool lands;
    } cases[] = {
        {"the loop over, 3 from its end", false, 3.0f, 0.0f, true},
        {"the loop over, 6 from its end", false, 6.0f, 0.0f, false},
        {"the loop over, diving, 3 from the dive target", true, 3.0f, 0.0f, true},
        {"the loop half flown, diving, 3 from the dive target", true, 3.0f, 0.5f, false},
    };
    // Out of one another's way, each woken alone.
    std::vector<LevelWriter::Object> bats;
    for (size_t i = 0; i < std::size(cases); ++i)
        bats.push_back(Bat(Vector2(800.0f + 600.0f * static_cast<float>(i), kGround + 300.0f)));
    Start(Flat(bats));
    const std::vector<Batman*> all = All<Batman>("Batman");
    ASSERT_EQ(all.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Batman& bat = *all[i];
        bat.seen = true;
        WakeWithFeetAt(bat, Vector2(-200.0f, -300.0f));
        // The end of the loop is its first point, at the roost.
        const Vector2 target = c.diving ? Feet() - Vector2(0.0f, 20.0f) : bat.flightPath.front();
        Put(bat, target + Vector2(c.distance, 0.0f));
        bat.timer = c.timer;
        bat.Update();
        EXPECT_EQ(bat.state, c.lands ? Batman::kAsleep : Batman::kFlying);
        if (c.lands) {
            ExpectNear(Centre(bat), bat.leftLoop.front(), 1e-2f);
            EXPECT_EQ(bat.timer, 1.0f);
            EXPECT_EQ(bat.turnTimer, 1.0f);
        }
    }
}

TEST_F(BatmanTest, ADeadBatBouncesOnceWithASoundAndFallsThroughFiveUpdatesLater)
{
    Start(Flat({Bat(Vector2(700.0f, kGround + 150.0f))}));
    Batman* bat = First<Batman>("Batman");
    ASSERT_NE(bat, nullptr);
    ForgetSounds();
    // Stomped from above: thrown up at 200.
    bat->Attack(Centre(*bat) + Vector2(0.0f, 20.0f));
    ASSERT_EQ(bat->state, Batman::kDying);
    ExpectNear(bat->GetVelocity(), Vector2(0.0f, 200.0f), 1e-2f);
    EXPECT_EQ(Played("BatmanDead"), 1);
    // The frame of the first ground contact, whose own update is the first
    // of the five.
    int contact = -1;
    float impact = 0.0f, rebound = 0.0f;
    for (int frame = 0; frame < 120 && Exists(bat); ++frame) {
        Frame();
        if (!Exists(bat))
            break;
        if (contact < 0 && bat->bounceCount >= 0) {
            contact = frame;
            EXPECT_EQ(Played("BatmanCollision"), 1);
        }
        if (contact < 0) {
            impact = bat->GetVelocity().y;
            continue;
        }
        const int updates = frame - contact + 1;
        if (updates <= 5)
            rebound = std::max(rebound, bat->GetVelocity().y);
        EXPECT_EQ(bat->GetObject()->properties.exclusion == Batman::kAllBits, updates >= 5) << updates;
    }
    ASSERT_GE(contact, 0);
    // Down onto the ground, and up off it.
    EXPECT_LT(impact, 0.0f);
    EXPECT_GT(rebound, 0.0f);
    EXPECT_EQ(Played("BatmanCollision"), 1);
    // It fell through the ground and out of view.
    EXPECT_FALSE(Exists(bat));
}

TEST_F(BatmanTest, ADeadBatGoesAfterFiveSecondsInViewAndAtOnceOutOfView)
{
    const struct Case {
        const char* name;
        Vector2 heldAt;
        float seconds;
    } cases[] = {{"held in view", {600.0f, 400.0f}, 5.0f}, {"held out of view", {3000.0f, 400.0f}, 2.0f * kDt}};
    Start(Flat({Bat(Vector2(600.0f, 400.0f)), Bat(Vector2(800.0f, 400.0f))}));
    const std::vector<Batman*> all = All<Batman>("Batman");
    ASSERT_EQ(all.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Batman* bat = all[i];
        bat->Attack(Centre(*bat) + Vector2(0.0f, 20.0f));
        int updates = 0;
        for (; updates < 400 && Exists(bat); ++updates) {
            Put(*bat, c.heldAt);
            bat->SetVelocity(Vector2(0.0f, 0.0f));
            Frame();
        }
        EXPECT_FALSE(Exists(bat));
        EXPECT_NEAR(updates * kDt, c.seconds, 3.0f * kDt);
    }
}

TEST_F(BatmanTest, WaterLeavesASleepingBatAloneAndKillsAFlyingOneAsAStompDoes)
{
    // The flyer's loop dips into a pool between its roost and the hero;
    // the sleeper is out of his reach.
    Start(Flat({Bat(Vector2(500.0f, 700.0f)), Pool(850.0f, 1150.0f, 350.0f, 250.0f), Bat(Vector2(1000.0f, 450.0f))}));
    const std::vector<Batman*> all = All<Batman>("Batman");
    ASSERT_EQ(all.size(), 2u);
    Batman& sleeper = *all[0];
    Batman& flyer = *all[1];
    ForgetSounds();
    // Water touching the sleeper.
    static_cast<AbstarctFrag&>(sleeper).OnWater(sleeper.GetPos(), 2);
    EXPECT_EQ(sleeper.state, Batman::kAsleep);
    EXPECT_EQ(Played("BatmanDead"), 0);
    PutFeet(flyer.home + Vector2(-200.0f, -350.0f));
    Frame();
    ASSERT_EQ(flyer.state, Batman::kFlying);
    for (int i = 0; i < 150 && flyer.state == Batman::kFlying; ++i)
        Frame();
    EXPECT_EQ(flyer.state, Batman::kDying);
    const Vector2 death = Centre(flyer);
    EXPECT_GT(death.x, 850.0f);
    EXPECT_LT(death.y, 350.0f);
    EXPECT_EQ(Played("JumpFrag1"), 1);
    EXPECT_EQ(Played("BatmanDead"), 1);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(sleeper.state, Batman::kAsleep);
}

}  // namespace
