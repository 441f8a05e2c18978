// The bee's patrol, turns, dive and deaths.
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/Bee.h"
#include "enemies/ClosedPath.h"
#include "objects/decor/FlyObject.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"
#include "ui/GameInterface.h"
#include "world/ComboManager.h"

namespace {

class BeeTest : public EnemyWorld {
protected:
    // Path points are corners of the bee's picture, so this is added on both axes to get from a
    // point to the bee's centre.
    static constexpr float kHalf = 32.0f;

    // A bee whose record's position is its point of the index.
    static LevelWriter::Object BeeOn(std::vector<Vector2> corners, int anchor = 0)
    {
        LevelWriter::Object o = LevelWriter::Placed("bee.tga", "bee.tga", std::move(corners), 1);
        o.record.anchor = anchor;
        return o;
    }

    // A bee high over the hero's way, on a level stretch 260 long.
    Bee* StartWithBee()
    {
        Start(Flat({BeeOn({Vector2(500.0f, 400.0f), Vector2(760.0f, 400.0f)})}));
        Bee* bee = First<Bee>("Bee");
        // A fatal assertion can't be used in a function that returns a value, so each caller
        // asserts on the pointer again before using it.
        EXPECT_NE(bee, nullptr);
        return bee;
    }

    int FlyObjects() const { return static_cast<int>(game->GetObjects("FlyObject").size()); }
};

TEST_F(BeeTest, ABeeOnTwoPoints260ApartGoesOutAndBackInFourSeconds)
{
    Bee* bee = StartWithBee();
    ASSERT_NE(bee, nullptr);
    // The path is closed: 260 out and 260 back, even with two points.
    EXPECT_FLOAT_EQ(bee->pathLength, 520.0f);
    // From one pass through its first point to the next.
    int frames = 0;
    // pathPos grows until it wraps at the first point, so a drop below the previous value marks
    // the pass. Starting before at the current value lets the loop begin, and the cap of 400
    // frames ends it if the bee never wraps.
    for (float before = bee->pathPos; bee->pathPos >= before && frames < 400; ++frames) {
        before = bee->pathPos;
        Frame();
    }
    ASSERT_LT(frames, 400);
    float farthest = 0.0f, left = 1e9f, right = 0.0f;
    int period = 0;
    float last = bee->pathPos;
    // The body runs before the comparison, so the frame that wraps is counted and the period spans
    // one whole loop.
    do {
        last = bee->pathPos;
        Frame();
        ++period;
        farthest = std::max(farthest, bee->PatrolPoint().x);
        left = std::min(left, bee->GetAABB().GetCentre().x);
        right = std::max(right, bee->GetAABB().GetCentre().x);
    } while (bee->pathPos >= last && period < 400);
    EXPECT_NEAR(period * kDt, 4.0f, 2.0f * kDt);
    EXPECT_NEAR(farthest, 760.0f + kHalf, 3.0f);
    // The bee itself, stopped at each turn and bobbing, lags behind its target.
    EXPECT_GT(right - left, 80.0f);
}

TEST_F(BeeTest, ABeeWhosePositionIsItsLastPointStartsAtTheEndOfItsLoop)
{
    const std::vector<Vector2> corners = {Vector2(500.0f, 400.0f), Vector2(760.0f, 400.0f), Vector2(760.0f, 600.0f)};
    Start(Flat({}), {BeeOn(corners, 2), BeeOn(corners, 0)});
    Bee* atEnd = Spawn<Bee>(0, "Bee");
    Bee* atStart = Spawn<Bee>(1, "Bee");
    // The third corner lies 260 + 200 = 460 along the path. The closing leg back to the first
    // corner is still ahead of it.
    EXPECT_FLOAT_EQ(atEnd->pathPos, 460.0f);
    EXPECT_FLOAT_EQ(atStart->pathPos, 0.0f);
    ExpectNear(atEnd->GetAABB().GetCentre(), corners[2] + Vector2(kHalf, kHalf), 1.0f);
    ExpectNear(atStart->GetAABB().GetCentre(), corners[0] + Vector2(kHalf, kHalf), 1.0f);
}

TEST_F(BeeTest, EachChangeOfItsWayStopsTheBeeForAThirdOfASecond)
{
    Bee* bee = StartWithBee();
    ASSERT_NE(bee, nullptr);
    ASSERT_EQ(bee->facing, 1.0f);
    int frames = 0;
    // Runs to the first turn only. The assertion after it tells a real turn from a loop that ran
    // out of frames.
    while (bee->facing == 1.0f && frames < 400) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(bee->facing, -1.0f);
    int stopped = 0;
    while (bee->turnTimer != 0.0f && stopped < 100) {
        ExpectNear(bee->GetVelocity(), Vector2(0.0f, 0.0f), 1e-3f);
        Frame();
        ++stopped;
    }
    EXPECT_NEAR(stopped * kDt, 1.0f / 3.0f, 2.0f * kDt);
}

TEST_F(BeeTest, TheBeeDivesAtTheHeroOnlyWhileHeIsInTheAirNearby)
{
    Start(Flat({BeeOn({Vector2(150.0f, 260.0f), Vector2(410.0f, 260.0f)})}));
    Bee* bee = First<Bee>("Bee");
    ASSERT_NE(bee, nullptr);
    ASSERT_TRUE(hero->CanJump());
    const Vector2 patrol = bee->PatrolPoint();
    EXPECT_NEAR(bee->Target().x, patrol.x, 1e-3f);
    // On patrol the target may bob up to 60 above or below the path, while its x stays on the
    // path.
    EXPECT_NEAR(bee->Target().y - patrol.y, 0.0f, 60.0f + 1e-3f);

    // No frame runs from here on, so neither the bee nor the hero moves between the measurements
    // and the call to Target.
    hero->MoveTo(hero->GetPos() + Vector2(0.0f, 60.0f));
    hero->UnSetCanJump();
    ASSERT_FALSE(hero->CanJump());
    const Box2 box = hero->GetAABB();
    const Vector2 c = bee->GetAABB().GetCentre();
    ASSERT_LT((c - Vector2(box.GetCentre().x, box.min.y)).Length(), 400.0f);
    const Vector2 target = bee->Target();
    // A bee nearly level with the hero and within 100 across aims 60 to one side of him, either
    // side being accepted. Otherwise it aims at his centre line. The height is 20 under his feet
    // in both cases.
    if (std::fabs(c.x - box.GetCentre().x) < 100.0f && std::fabs(c.y - box.GetCentre().y) < 30.0f)
        EXPECT_NEAR(std::fabs(target.x - box.GetCentre().x), 60.0f, 1e-3f);
    else
        EXPECT_NEAR(target.x, box.GetCentre().x, 1e-3f);
    EXPECT_NEAR(target.y, box.min.y - 20.0f, 1e-3f);
}

TEST_F(BeeTest, AStompFromAboveKillsItOnceAndLeavesOneFallingFlyObject)
{
    Bee* bee = StartWithBee();
    ASSERT_NE(bee, nullptr);
    ForgetSounds();
    const Vector2 p = bee->GetPos();
    // The hit comes from straight above, yet the bee is thrown up at 200 and without spin.
    bee->Attack(p + Vector2(0.0f, 20.0f));
    EXPECT_TRUE(bee->killed);
    ExpectNear(bee->flyVelocity, Vector2(0.0f, 200.0f), 1e-3f);
    EXPECT_NEAR(bee->flySpin, 0.0f, 1e-4f);
    // Taken once: one sound, one combo, one count.
    bee->Attack(p + Vector2(20.0f, 0.0f));
    game->explosion.Raise(nullptr, bee->GetAABB().GetCentre(), 50.0f);
    ExpectNear(bee->flyVelocity, Vector2(0.0f, 200.0f), 1e-3f);
    EXPECT_EQ(Played("BeeDead"), 1);
    // The first stomp alone has doubled jump_combo. A second one counted would have moved it on,
    // and a counted blast would have moved explosion_combo off its first value.
    EXPECT_EQ(ComboManager::Instance()->jump_combo, 2 * ComboManager::kFirstValue);
    EXPECT_EQ(ComboManager::Instance()->explosion_combo, ComboManager::kFirstValue);
    EXPECT_EQ(Kills(), 1);
    // The kill only marks the bee; its remains are made in the next frame, so there are none yet.
    ASSERT_EQ(FlyObjects(), 0);
    Frame();
    // The bee may already be deleted, so it is looked up before its fields are read.
    if (Exists(bee)) {
        EXPECT_FALSE(bee->alive);
    }
    const auto remains = game->GetObjects("FlyObject");
    ASSERT_EQ(remains.size(), 1u);
    auto* fly = dynamic_cast<FlyObject*>(remains.front());
    ASSERT_NE(fly, nullptr);
    EXPECT_GT(fly->GetBody()->GetVelocity().y, 150.0f);
    // Another frame must not make a second set of remains from the same kill.
    Frame();
    EXPECT_EQ(FlyObjects(), 1);
}

TEST_F(BeeTest, ABlastToItsLeftThrowsItRightWithASpinOf15)
{
    Bee* bee = StartWithBee();
    ASSERT_NE(bee, nullptr);
    const Vector2 c = bee->GetAABB().GetCentre();
    // The blast is level with the bee's centre, so the throw has no vertical part.
    game->explosion.Raise(nullptr, c - Vector2(100.0f, 0.0f), 100.0f);
    ASSERT_TRUE(bee->killed);
    ExpectNear(bee->flyVelocity, Vector2(500.0f, 0.0f), 1e-2f);
    EXPECT_NEAR(bee->flySpin, 15.0f, 1e-3f);
    EXPECT_EQ(Kills(), 1);
    Frame();
    EXPECT_EQ(FlyObjects(), 1);
}

TEST_F(BeeTest, WaterTheSlideAndCrushersLeaveTheBeeAliveAndASideTouchHurtsTheHero)
{
    Bee* bee = StartWithBee();
    ASSERT_NE(bee, nullptr);
    static_cast<AbstarctFrag*>(bee)->OnWater(bee->GetPos(), 2);
    bee->KillNogi(bee->GetPos());
    bee->KillMass(bee->GetPos(), Vector2(0.0f, -100.0f));
    bee->Kill(bee->GetPos());
    EXPECT_FALSE(bee->killed);
    EXPECT_EQ(Kills(), 0);
    GameInterface* hud = GameInterface::Instance();
    // Set to a known count, so that the one touch shows as exactly 2.
    hud->hearts = 3;
    Touch(*bee);
    EXPECT_EQ(hud->hearts, 2);
}

TEST_F(BeeTest, ABeeRecordWithOnePointIsFatal)
{
    // The renderer and the sound kit run threads: the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The world is started inside the statement, so only the child process builds it. Both the
    // exit status and the message on stderr must match.
    EXPECT_EXIT(
        {
            Start(Flat({}), {BeeOn({Vector2(500.0f, 400.0f)})});
            Spawn<Bee>(0, "Bee");
        },
        ExitedNonZero, "Bee frames size < 2");
}

}  // namespace
