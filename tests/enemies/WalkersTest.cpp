// The sheep, the crab, the gnome and the pump.
#include <gtest/gtest.h>

#include <cstring>

#include "EnemyWorld.h"
#include "enemies/Crab.h"
#include "enemies/Gnom.h"
#include "enemies/Pump.h"
#include "enemies/Ship.h"
#include "support/ExitStatus.h"
#include "ui/GameInterface.h"

namespace {

using WalkersTest = EnemyWorld;

// A pool of water from x0 to x1 with its surface at the height.
LevelWriter::Object Pool(float x0, float x1, float surface, float depth)
{
    // Both points lie at the surface height, so they give only the pool's width; the depth travels
    // separately in the record's second parameter.
    LevelWriter::Object o =
        LevelWriter::Placed("water_surface", "water0_128.tga", {Vector2(x0, surface), Vector2(x1, surface)}, 2);
    // The float's bytes are copied as they are, without conversion, so whatever reads the
    // parameter must take them back as a float.
    std::memcpy(o.record.param2, &depth, sizeof depth);
    return o;
}

TEST_F(WalkersTest, ASheepSeeingTheHeroAheadIsAngryForHalfASecondThenCharges)
{
    // Out of view until the hero comes to stand 200 units ahead of it.
    Start(Flat({Enemy("sheep.tga", Vector2(1500.0f, kGround + 2.0f))}));
    Ship* sheep = First<Ship>("Ship");
    ASSERT_NE(sheep, nullptr);
    ASSERT_FALSE(sheep->seen);
    const Box2 body = sheep->GetAABB();
    // Half the hero's height plus 1 puts its feet just over the ground, so it neither starts
    // inside the ground nor has far to fall.
    hero->MoveTo(Vector2(body.GetCentre().x - 200.0f, kGround + hero->GetAABB().GetHalfSize().y + 1.0f));
    hero->SetVelocity(Vector2(0.0f, 0.0f));
    int frames = 0;
    while (sheep->state == Ship::kWalk && frames < 10) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(sheep->state, Ship::kAngry);
    int angry = 0;
    while (sheep->state == Ship::kAngry && angry < 120) {
        Frame();
        ++angry;
        // The last frame counted is the one that ends the anger, so the standstill is checked only
        // if the sheep is still angry after the frame.
        if (sheep->state == Ship::kAngry) {
            EXPECT_EQ(sheep->GetVelocity().x, 0.0f);
        }
    }
    // Half a second is 30 frames; two frames either way allow for the steps in which the state
    // changes.
    EXPECT_NEAR(angry * kDt, 0.5f, 2.0f * kDt);
    EXPECT_EQ(sheep->state, Ship::kCharge);
    Frame();
    EXPECT_NEAR(sheep->GetVelocity().x, -350.0f, 1e-3f);
}

TEST_F(WalkersTest, APumpInWaterBurstsThroughTheDefaultWaterDeath)
{
    Start(Flat({Enemy("pump.tga", Vector2(700.0f, kGround + 2.0f))}));
    Pump* pump = First<Pump>("Pump");
    ASSERT_NE(pump, nullptr);
    // Calling through the base type makes the compiler pick the OnWater that the base declares,
    // whatever Pump itself declares under that name.
    static_cast<AbstarctFrag*>(pump)->OnWater(pump->GetPos(), 2);
    EXPECT_TRUE(pump->bursting);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(WalkersTest, AStompKnocksTheSheepDownAndASecondWhileItIsDownKillsIt)
{
    Start(Flat({Enemy("sheep.tga", Vector2(700.0f, kGround + 2.0f))}));
    Ship* sheep = First<Ship>("Ship");
    ASSERT_NE(sheep, nullptr);
    ForgetSounds();
    sheep->Attack(sheep->GetPos());
    EXPECT_EQ(sheep->state, Ship::kDown);
    EXPECT_EQ(Kills(), 0);
    // A plain Kill does not finish a sheep that is down; it takes a second Attack.
    sheep->Kill(sheep->GetPos());
    EXPECT_EQ(sheep->state, Ship::kDown);
    sheep->Attack(sheep->GetPos() + Vector2(-10.0f, 0.0f));
    EXPECT_EQ(sheep->state, Ship::kDead);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(Played("SheepDead1"), 1);
    EXPECT_EQ(Played("SheepDead2"), 1);
    sheep->OnWater(sheep->GetPos(), 0);
    sheep->KillNogi(hero->GetPos());
    // Neither the water nor the slide restarted the death or touched its timer, which no frame has
    // run down yet.
    EXPECT_EQ(sheep->stateTimer, 10.0f);
}

TEST_F(WalkersTest, ACrabThatLeavesWaterStaysHiddenAboutFiveSeconds)
{
    // The water reaches from 300 down to 300 - 250 = 50, below the ground, so a crab walking on
    // the bottom is in it.
    Start(Flat({Pool(600.0f, 1000.0f, 300.0f, 250.0f), Enemy("krab.tga", Vector2(750.0f, kGround + 2.0f))}));
    Crab* crab = First<Crab>("Crab");
    ASSERT_NE(crab, nullptr);
    Frames(60 * 3);
    EXPECT_EQ(crab->state, Crab::kHidden);
    // Out of the water at once, onto dry ground.
    // The water has just called it: its timer ran one step after.
    for (int i = 0; i < 120 && crab->waterTimer < 0.99f; ++i)
        Frame();
    // Moving the crab with a partly spent timer would cut short the hiding time measured below, so
    // it must be nearly full here.
    ASSERT_GT(crab->waterTimer, 0.99f);
    crab->MoveTo(Vector2(1300.0f, kGround + 40.0f));
    crab->SetVelocity(Vector2(0.0f, 0.0f));
    int hidden = 0;
    while (crab->state == Crab::kHidden && hidden < 900) {
        Frame();
        ++hidden;
    }
    EXPECT_NEAR(hidden * kDt, 5.0f, 0.1f);
}

TEST_F(WalkersTest, ACrabReversesAtAWallAtOnceAndEveryDeathCountsOnce)
{
    Start(Flat({Enemy("krab.tga", Vector2(560.0f, kGround + 2.0f)), Enemy("krab.tga", Vector2(800.0f, kGround + 2.0f))},
               {450.0f}));
    // The test relies on the order of the records: the first crab is the one at 560, close to the
    // wall at 450.
    const std::vector<Crab*> crabs = All<Crab>("Crab");
    ASSERT_EQ(crabs.size(), 2u);
    Crab* crab = crabs[0];
    for (int i = 0; i < 120 && crab->dir == -1.0f; ++i)
        Frame();
    ASSERT_EQ(crab->dir, 1.0f);
    // Full speed in the very frame the direction flips shows that a crab has no pause at the turn,
    // unlike the snail.
    EXPECT_NEAR(crab->GetVelocity().x, 80.0f, 1e-3f);
    crab->Kill(crab->GetPos());
    EXPECT_EQ(crab->state, Crab::kWalk);
    crab->KillNogi(hero->GetPos());
    crab->KillNogi(hero->GetPos());
    // The second crab is hit by a blast and then a crush, the first by two slides; four hits on
    // two crabs must give two kills.
    crabs[1]->OnExplore(nullptr, crabs[1]->GetPos(), 50.0f);
    crabs[1]->KillMass(crabs[1]->GetPos(), Vector2(100.0f, 0.0f));
    EXPECT_EQ(Kills(), 2);
}

TEST_F(WalkersTest, AStompedPumpSlidIntoInTheSameFrameBurstsOnce)
{
    Start(Flat({Enemy("pump.tga", Vector2(700.0f, kGround + 2.0f))}));
    Pump* pump = First<Pump>("Pump");
    ASSERT_NE(pump, nullptr);
    ForgetSounds();
    Stomp(*pump);
    pump->KillNogi(hero->GetPos());
    pump->OnExplore(nullptr, pump->GetPos(), 100.0f);
    pump->KillMass(pump->GetPos(), Vector2(0.0f, -200.0f));
    EXPECT_TRUE(pump->bursting);
    Frame();
    EXPECT_FALSE(pump->alive);
    Frame();
    EXPECT_FALSE(Exists(pump));
    EXPECT_EQ(Played("PumpDead"), 1);
    EXPECT_EQ(Kills(), 1);
}

class PumpHopTest : public EnemyWorld, public ::testing::WithParamInterface<bool> {};

// A waiting pump hops on the spot; the other moves on between its hops.
TEST_P(PumpHopTest, APumpHopsAndOnlyAWaitingOneKeepsItsPlace)
{
    const bool waiting = GetParam();
    Start(Flat({Enemy("pump.tga", Vector2(600.0f, kGround + 2.0f), waiting ? "[Wait]" : "")}));
    Pump* pump = First<Pump>("Pump");
    ASSERT_NE(pump, nullptr);
    const float x = pump->GetPos().x;
    float top = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // The lower edge of the box is followed, so the height is that of the pump's underside
        // over the ground and not of its middle.
        top = std::max(top, pump->GetAABB().min.y);
    }
    EXPECT_GT(top, kGround + 60.0f);
    // One comparison serves both parameters: a move of over 100 units must be true for the pump
    // that travels and false for the waiting one.
    EXPECT_EQ(std::fabs(pump->GetPos().x - x) > 100.0f, !waiting);
}

INSTANTIATE_TEST_SUITE_P(WaitingOrNot, PumpHopTest, ::testing::Bool());

// A pump hopping into a wall of level blocks turns back at its face: it
// neither climbs the wall nor hangs on it.
class PumpWallTest : public EnemyWorld, public ::testing::WithParamInterface<float> {};

TEST_P(PumpWallTest, APumpTurnsAtAWallAndStaysOnTheGround)
{
    const float way = GetParam();
    {
        const float face = 700.0f + way * 200.0f;
        const float far = face + way * 150.0f;
        LevelWriter level = Flat({});
        // The points are the lower corners of the end blocks, so one block width of 128 comes off
        // the right end. Going right, the face is 900 and the points run from 900 to 1050 - 128 =
        // 922; going left, from 350 to 372, where the last block ends at the face, 500.
        LevelWriter::Object wall = LevelWriter::Decoration(
            "helowin_block_all_128.tga", 8, {Vector2(std::min(face, far), kGround), Vector2(std::max(face, far) - 128.0f, 900.0f)});
        wall.record.collider_top = wall.record.collider_bottom = wall.record.collider_left = wall.record.collider_right = true;
        level.Add(wall);
        Start(level);
        auto* pump = new Pump(Vector2(668.0f, kGround + 2.0f), way);
        game->Add(pump);
        float highest = 0.0f, nearest = 1e9f;
        for (int i = 0; i < 150; ++i) {
            Frame();
            const Box2 body = pump->GetAABB();
            highest = std::max(highest, body.min.y);
            // The gap is taken from the pump's leading side and is positive while it is clear of
            // the wall, so one minimum works for both directions.
            nearest = std::min(nearest, way > 0.0f ? face - body.max.x : body.min.x - face);
        }
        // It came to the wall, went back the other way, and never rose
        // higher than a hop from the ground.
        EXPECT_LT(nearest, 2.0f);
        EXPECT_EQ(pump->dir, -way);
        EXPECT_LT(highest, kGround + 150.0f);
        // Having come within 2 units of the wall, it must end over 100 away, which a pump stuck at
        // the face would not.
        EXPECT_GT(way > 0.0f ? face - pump->GetAABB().max.x : pump->GetAABB().min.x - face, 100.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(RightOrLeft, PumpWallTest, ::testing::Values(1.0f, -1.0f));

TEST_F(WalkersTest, ARunTimePumpGrowsToFullSizeInHalfASecond)
{
    Start(Flat({}));
    const int total = game->enemies_total;
    auto* pump = new Pump(Vector2(600.0f, kGround + 2.0f), -1.0f);
    auto* next = new Pump(Vector2(700.0f, kGround + 2.0f), 1.0f);
    game->Add(pump);
    game->Add(next);
    EXPECT_GE(pump->obj_num, 101300001);
    EXPECT_EQ(next->obj_num, pump->obj_num + 1);
    EXPECT_EQ(game->enemies_total, total + 2);
    EXPECT_FLOAT_EQ(pump->spawnScale, 0.01f);
    EXPECT_EQ(pump->dir, -1.0f);
    // Fifteen frames are a quarter of a second, when it must still be growing; after fifteen more
    // the scale is exactly 1, not merely close to it or past it.
    Frames(15);
    EXPECT_LT(pump->spawnScale, 1.0f);
    Frames(15);
    EXPECT_EQ(pump->spawnScale, 1.0f);
}

TEST_F(WalkersTest, AStompedGnomeSinksWhereItStandsUncountedAndLeavesAStripForTenSeconds)
{
    Start(Flat({Enemy("gnom.tga", Vector2(700.0f, kGround + 2.0f))}));
    Gnom* gnome = First<Gnom>("Gnom");
    ASSERT_NE(gnome, nullptr);
    ForgetSounds();
    Stomp(*gnome);
    EXPECT_EQ(gnome->state, Gnom::kSinking);
    EXPECT_EQ(gnome->groundPoints.size(), 6u);
    EXPECT_EQ(Played("GnomDead"), 1);
    Stomp(*gnome);
    // It still moves in the physics step before its next update.
    Frame();
    const Vector2 at = gnome->GetPos();
    Frames(30);
    EXPECT_EQ(gnome->state, Gnom::kSunk);
    EXPECT_NEAR((gnome->GetPos() - at).Length(), 0.0f, 1.0f);
    Frames(60 * 10);
    EXPECT_FALSE(Exists(gnome));
    EXPECT_EQ(Kills(), 0);
}

TEST_F(WalkersTest, AFlungGnomeIsCountedAndLosesItsCap)
{
    Start(Flat({Enemy("gnom.tga", Vector2(700.0f, kGround + 2.0f))}));
    Gnom* gnome = First<Gnom>("Gnom");
    ASSERT_NE(gnome, nullptr);
    const int caps = Particles("gnom_kepka.tga");
    gnome->KillNogi(hero->GetPos());
    // The crush hits a gnome already flung, so it must add neither a second cap nor a second kill.
    gnome->KillMass(gnome->GetPos(), Vector2(100.0f, 0.0f));
    EXPECT_EQ(gnome->state, Gnom::kFlung);
    EXPECT_EQ(Particles("gnom_kepka.tga"), caps + 1);
    EXPECT_EQ(Kills(), 1);
    EXPECT_GT(gnome->GetVelocity().y, 0.0f);
}

TEST_F(WalkersTest, APusherGnomeRunsOnceToTheEndTheHeroComesNearFromBelow)
{
    // On a ledge 200 over the ground, ends 300 units apart.
    LevelWriter level = Flat({LevelWriter::Placed("gnom_pusher.tga", "gnom.tga",
                                                  {Vector2(500.0f, 320.0f), Vector2(800.0f, 320.0f)}, 1)});
    level.Add(Ground(400.0f, 1000.0f, 300.0f));
    Start(level);
    Gnom* gnome = First<Gnom>("Gnom");
    ASSERT_NE(gnome, nullptr);
    EXPECT_TRUE(gnome->pusher);
    EXPECT_FLOAT_EQ(gnome->leftEndX, 532.0f);
    EXPECT_FLOAT_EQ(gnome->rightEndX, 832.0f);
    EXPECT_TRUE(gnome->leftRunDone);
    EXPECT_FALSE(gnome->rightRunDone);
    int frames = 0;
    while (gnome->state != Gnom::kRun && frames < 60) {
        Frame();
        ++frames;
    }
    // The first loop waits for the run to start, this one for it to end; both are bounded, so a
    // gnome that never runs fails the checks below instead of hanging.
    for (int i = 0; i < 120 && gnome->state == Gnom::kRun; ++i)
        Frame();
    EXPECT_EQ(gnome->state, Gnom::kWalk);
    EXPECT_EQ(gnome->dir, 1.0f);
    // The left end is at 532, so the run stopped within 8 units of it, and the gnome has already
    // turned to walk right.
    EXPECT_LT(gnome->GetAABB().GetCentre().x, 540.0f);
}

TEST_F(WalkersTest, APusherWhoseRecordHasNotTwoPointsIsAFatalError)
{
    // The level is only prepared here. Loading it ends the process, so that has to happen inside
    // EXPECT_EXIT, which runs its statement in a child process.
    Prepare(Flat({LevelWriter::Placed("gnom_pusher.tga", "gnom.tga",
                                      {Vector2(500.0f, 120.0f), Vector2(600.0f, 120.0f), Vector2(700.0f, 120.0f)}, 1)}));
    // In this style the child starts the test program afresh and runs this test again from the
    // top, so the level is prepared in the child as well before it is loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadLevel(0, kLevel), ExitedNonZero, "Gnom frames.size != 2");
}

}  // namespace
