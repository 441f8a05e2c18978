// The snail and its kin: hiding, dying, throws, and the kin's own rules.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyWorld.h"
#include "enemies/Devil.h"
#include "enemies/Snail.h"
#include "enemies/Tarakan.h"
#include "enemies/Tortoise.h"
#include "support/VectorNear.h"

namespace {

// Puts a snail or one of its relatives on a flat level, hits it with stomps or direct calls, runs
// frames and then checks state, speed, sounds and the kill count. StartWith builds a level with
// one enemy and clears the recorded sounds, so the counts a test reads begin at its own first hit.
// FramesUntilGone measures removal by asking the world whether the object is still there. An
// enemy's state can be read only while it is in the world, so the order of hits, frames and checks
// matters.
class SnailTest : public EnemyWorld {
protected:
    // A missing enemy fails here without ending the test, because gtest's fatal assertions cannot
    // be used in a function that returns a value; callers assert the pointer again before they use
    // it.
    template <class T>
    T* StartWith(const std::string& key, const std::string& className, float x = 700.0f)
    {
        Start(Flat({Enemy(key, Vector2(x, kGround + 2.0f))}));
        T* enemy = First<T>(className);
        EXPECT_NE(enemy, nullptr);
        ForgetSounds();
        return enemy;
    }

    // Frames until the object is gone, at most limit.
    int FramesUntilGone(const GameObject* object, int limit)
    {
        // Counting from 1 makes the result the number of frames run. With a limit of 400, an
        // object still there gives 401, so a timeout differs from a removal in the last frame.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (!Exists(object))
                return i;
        }
        return limit + 1;
    }
};

TEST_F(SnailTest, AStompHidesItWithAHopAndAStompWhileHiddenKillsItOnce)
{
    Snail* snail = StartWith<Snail>("snail.tga", "Snail");
    ASSERT_NE(snail, nullptr);
    Stomp(*snail);
    EXPECT_EQ(snail->state, Snail::kHidden);
    EXPECT_FLOAT_EQ(snail->GetVelocity().y, 300.0f);
    EXPECT_EQ(Played("SnailDead1"), 1);
    EXPECT_EQ(Kills(), 0);
    Frames(20);
    EXPECT_EQ(snail->state, Snail::kHidden);
    Stomp(*snail);
    EXPECT_EQ(snail->state, Snail::kDying);
    EXPECT_EQ(Played("SnailDead2"), 1);
    EXPECT_EQ(Kills(), 1);
    // Further kills of a dying snail change nothing.
    snail->KillNogi(hero->GetPos());
    snail->Kill(hero->GetPos());
    EXPECT_EQ(Kills(), 1);
    // No frame has run since the second stomp, so the timer still holds its full starting value
    // and can be compared exactly.
    EXPECT_EQ(snail->stateTimer, 5.0f);
}

TEST_F(SnailTest, ASnailComingOutBetweenStompsDiesOnTheFourthItTakesWhileWalking)
{
    Snail* snail = StartWith<Snail>("snail.tga", "Snail");
    ASSERT_NE(snail, nullptr);
    const auto until = [this, snail](int state) {
        for (int i = 0; i < 600 && snail->state != state; ++i)
            Frame();
        return snail->state == state;
    };
    // Three rounds take six stomps, of which only the three on a walking snail count; the one
    // after the loop is the fourth and kills.
    for (int stomp = 1; stomp <= 3; ++stomp) {
        SCOPED_TRACE(stomp);
        // A dead snail leaves the world: stop at the first that is not hidden.
        ASSERT_TRUE(until(Snail::kWalk));
        Stomp(*snail);
        ASSERT_EQ(snail->state, Snail::kHidden);
        // A stomp while it comes out hides it again and does not count.
        ASSERT_TRUE(until(Snail::kComingOut));
        Stomp(*snail);
        ASSERT_EQ(snail->state, Snail::kHidden);
    }
    ASSERT_TRUE(until(Snail::kWalk));
    EXPECT_EQ(Kills(), 0);
    Stomp(*snail);
    EXPECT_EQ(snail->state, Snail::kDying);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(SnailTest, ASnailOnItsBackRightsItselfAndStaysUpright)
{
    Snail* snail = StartWith<Snail>("snail.tga", "Snail");
    ASSERT_NE(snail, nullptr);
    Frames(10);
    snail->SetAxisAngle(180.0f);
    snail->SetVelocityAng(0.0f);
    // The cosine gives the same answer however the angle is wrapped: 350 and -10 degrees both give
    // about 0.98 and count as upright, 180 gives -1 and does not.
    const auto upright = [snail] { return std::cos(snail->GetAxisAngle() * 3.14159265f / 180.0f) > 0.0f; };
    ASSERT_FALSE(upright());
    int frames = 0;
    for (; frames < 240 && !upright(); ++frames)
        Frame();
    // Pushed about three times a second: up within a second or two.
    EXPECT_LT(frames, 150);
    Frames(120);
    EXPECT_TRUE(upright());
    EXPECT_NE(snail->state, Snail::kDying);
}

TEST_F(SnailTest, ADyingSnailInViewGoesAfterFiveSecondsAndOneOutOfViewAtOnce)
{
    Snail* snail = StartWith<Snail>("snail.tga", "Snail");
    ASSERT_NE(snail, nullptr);
    snail->Kill(snail->GetPos() + Vector2(0.0f, 10.0f));
    // Held where it died, in view of the camera.
    snail->EnableGravity(false);
    snail->SetVelocity(Vector2(0.0f, 0.0f));
    EXPECT_NEAR(FramesUntilGone(snail, 400) * kDt, 5.0f, 0.05f);
}

TEST_F(SnailTest, AFallingDeadSnailLeavesTheViewAndIsRemovedLongBeforeFiveSeconds)
{
    Snail* snail = StartWith<Snail>("snail.tga", "Snail");
    ASSERT_NE(snail, nullptr);
    Stomp(*snail);
    Frames(20);
    Stomp(*snail);
    EXPECT_LT(FramesUntilGone(snail, 400) * kDt, 2.0f);
}

TEST_F(SnailTest, ACrushThrowsItUpAlongTheCrushersMotion)
{
    // Only the side the crusher moves to matters, not its speed or its fall: sideways speeds of
    // -100 and 300 both give a throw of 300 at 45 degrees, 300 / sqrt(2) = 212.132 on each axis. A
    // crusher with no sideways motion leaves the snail at rest.
    const struct {
        Vector2 crusher;
        Vector2 thrown;
    } cases[] = {
        {Vector2(-100.0f, -50.0f), Vector2(-212.132f, 212.132f)},
        {Vector2(300.0f, 0.0f), Vector2(212.132f, 212.132f)},
        {Vector2(0.0f, -200.0f), Vector2(0.0f, 0.0f)},
    };
    Start(Flat({Enemy("snail.tga", Vector2(500.0f, kGround + 2.0f)), Enemy("snail.tga", Vector2(650.0f, kGround + 2.0f)),
                Enemy("snail.tga", Vector2(800.0f, kGround + 2.0f))}));
    const std::vector<Snail*> snails = All<Snail>("Snail");
    ASSERT_EQ(snails.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        snails[i]->KillMass(snails[i]->GetPos(), cases[i].crusher);
        ExpectNear(snails[i]->GetVelocity(), cases[i].thrown, 0.01f);
        EXPECT_EQ(snails[i]->state, Snail::kDying);
        EXPECT_EQ(snails[i]->stateTimer, 4.0f);
    }
    EXPECT_EQ(Kills(), 3);
}

TEST_F(SnailTest, ASnailOffScreenStaysStillUntilItHasBeenDrawn)
{
    Start(Flat({Enemy("snail.tga", Vector2(3000.0f, kGround + 2.0f))}));
    Snail* snail = First<Snail>("Snail");
    ASSERT_NE(snail, nullptr);
    const float x = snail->GetPos().x;
    Frames(60);
    EXPECT_FALSE(snail->seen);
    // At the walking speed of 80 it would have gone about 80 units in these 60 frames, so half a
    // unit allows for settling but not for walking.
    EXPECT_NEAR(snail->GetPos().x, x, 0.5f);
}

TEST_F(SnailTest, AWalkingSnailTurnsAtAWallAfterAPause)
{
    Start(Flat({Enemy("snail.tga", Vector2(600.0f, kGround + 2.0f))}, {450.0f}));
    Snail* snail = First<Snail>("Snail");
    ASSERT_NE(snail, nullptr);
    int turning = 0;
    for (int i = 0; i < 60 * 4 && snail->dir == -1.0f; ++i)
        Frame();
    EXPECT_EQ(snail->dir, 1.0f);
    // The direction flips as the turn begins, so the pause is counted from here until the timer is
    // back at zero; 120 frames keep a stuck timer from hanging the test.
    while (snail->turnTimer != 0.0f && turning < 120) {
        EXPECT_EQ(snail->GetVelocity().x, 0.0f);
        Frame();
        ++turning;
    }
    // The turn waits for the walk cycle, then lasts a third of a second.
    EXPECT_GE(turning * kDt, 0.3f);
    Frames(3);
    EXPECT_NEAR(snail->GetVelocity().x, 80.0f, 1e-3f);
}

TEST_F(SnailTest, TheTortoiseIsASnailWithItsOwnSoundsAndMirroredPictures)
{
    auto* tortoise = StartWith<Tortoise>("tortoise.tga", "Tortoise");
    ASSERT_NE(tortoise, nullptr);
    EXPECT_EQ(tortoise->facing, -1.0f);
    Frame();
    EXPECT_TRUE(tortoise->runAni.flipX);
    Stomp(*tortoise);
    EXPECT_EQ(Played("TurtleDead1"), 1);
    Frames(20);
    Stomp(*tortoise);
    EXPECT_EQ(Played("TurtleDead2"), 1);
    EXPECT_EQ(tortoise->state, Snail::kDying);
}

TEST_F(SnailTest, ADevilChargesAtAHeroCloseAheadAndHidesItsHeadWithoutAHop)
{
    // Walking left with the hero 250 units ahead.
    Devil* devil = StartWith<Devil>("devil.tga", "Devil", 482.0f);
    ASSERT_NE(devil, nullptr);
    for (int i = 0; i < 30 && devil->state != Devil::kCharge; ++i)
        Frame();
    ASSERT_EQ(devil->state, Devil::kCharge);
    Frames(2);
    EXPECT_NEAR(devil->GetVelocity().x, -300.0f, 1e-3f);
    Stomp(*devil);
    EXPECT_EQ(devil->state, Snail::kHidden);
    EXPECT_EQ(devil->GetVelocity().y, 0.0f);
    EXPECT_EQ(Played("DevilDead1"), 1);
}

TEST_F(SnailTest, ADevilWithTheHeroBehindItWalksOn)
{
    // Out of view at first; walking left with the hero coming 250 units behind it.
    Devil* devil = StartWith<Devil>("devil.tga", "Devil", 1800.0f);
    ASSERT_NE(devil, nullptr);
    EXPECT_FALSE(devil->seen);
    // The devil's middle is at 1800 + 32 = 1832. The hero is placed at 2018, 64 short of 2082,
    // which brings its own middle 250 to the right of the devil's: the distance of the charge
    // test, on the other side.
    PlaceHero(Vector2(1832.0f + 250.0f - 64.0f, kGround));
    Frames(20);
    EXPECT_TRUE(devil->seen);
    EXPECT_EQ(devil->state, Snail::kWalk);
    EXPECT_NEAR(devil->GetVelocity().x, -200.0f, 1e-3f);
}

TEST_F(SnailTest, ACockroachStompedWhileStunnedShattersOnceInTheNextFrame)
{
    auto* roach = StartWith<Tarakan>("tarakan.tga", "Tarakan");
    ASSERT_NE(roach, nullptr);
    roach->Kill(roach->GetPos());
    EXPECT_FALSE(roach->breakUp);
    Stomp(*roach);
    Frames(20);
    Stomp(*roach);
    EXPECT_TRUE(roach->breakUp);
    EXPECT_EQ(Played("TarakanDead2"), 1);
    // A slide or a crush in the same frame does not kill it again.
    roach->KillNogi(hero->GetPos());
    roach->KillMass(roach->GetPos(), Vector2(100.0f, 0.0f));
    // Counted just before the shattering frame, so that smoke already in the air is not taken for
    // the cockroach's own.
    const int smoke = Particles("smoke2.tga");
    Frame();
    EXPECT_FALSE(roach->alive);
    // Shattering plays the sound a second time, but it is the same death: the kill count stays at
    // one.
    EXPECT_EQ(Played("TarakanDead2"), 2);
    EXPECT_EQ(Kills(), 1);
    EXPECT_GE(Particles("smoke2.tga") - smoke, 19);
    Frame();
    EXPECT_FALSE(Exists(roach));
}

}  // namespace
