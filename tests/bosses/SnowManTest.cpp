// The snowman in its arena: targets and throws, stomps and blasts, the
// snowball, and the last life's bounces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "BossWorld.h"
#include "HeadUpDisplay.h"
#include "bosses/SnowMan.h"
#include "bosses/SnowManBall.h"
#include "support/VectorNear.h"
#include "world/Camera.h"

namespace {

// Plays the snowman's fight in its real arena, frame by frame, and checks what each phase does to
// its state, its lives and the hero. A test starts the fight resumed or fresh, then either waits
// for a state to come round by itself or calls the contact and blast handlers directly. StepUntil
// gives back the frames it took, so a result above the limit passed to it means the condition
// never came true. The later tests compare drawn colours, build snowballs by hand and follow the
// bounces of the defeat.
class SnowManTest : public BossWorld {
protected:
    void StartArena(bool resumed)
    {
        // The call is qualified because this method's own name hides the base template.
        snowman = BossWorld::StartArena<SnowMan>("winter10.bin", "SnowMan", resumed);
        ASSERT_NE(snowman, nullptr);
    }

    SnowMan* snowman = nullptr;
};

TEST_F(SnowManTest, AResumedFightHeadsRightWithFullLives)
{
    StartArena(true);
    EXPECT_EQ(snowman->state, SnowMan::kMoving);
    EXPECT_EQ(snowman->direction, 1.0f);
    // The first target lies 200 units to the right of the first point, which agrees with the
    // direction of 1.
    ExpectNear(snowman->target, snowman->points.front() + Vector2(200.0f, 0.0f));
    EXPECT_EQ(snowman->lives, 15);
    EXPECT_EQ(snowman->maxLives, 15);
}

TEST_F(SnowManTest, AFreshFightStartsWithTheIntroduction)
{
    StartArena(false);
    EXPECT_EQ(snowman->state, SnowMan::kIntro);
    EXPECT_EQ(players->GetString1(), "SnowMan");
    ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kMoving; }, 60), 60);
    EXPECT_EQ(snowman->direction, 1.0f);
    // The turn has begun; it runs at 3 a second.
    EXPECT_NEAR(snowman->turnTimer, 1.0f - 3.0f * kDt, 1e-4f);
    EXPECT_FALSE(hero->paused);
    // The first step out of the introduction ends on the yard's floor, where
    // it throws.
    ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kThrowing; }, 300), 300);
    // Entering the throwing state makes no ball yet; it appears before the state is left.
    EXPECT_EQ(Made<SnowManBall>(), 0);
    ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kMoving; }, 300), 300);
    EXPECT_EQ(Made<SnowManBall>(), 1);
}

TEST_F(SnowManTest, EachTargetReachedThrowsOneSnowballTowardTheMiddle)
{
    StartArena(true);
    hero->SetImm2();
    for (int target = 0; target < 3; ++target) {
        SCOPED_TRACE(target);
        ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kThrowing; }, 900), 900);
        // The result is dropped on purpose: the call takes the earlier balls out of the count, so
        // the check after the throw sees that throw's ball alone.
        Made<SnowManBall>();
        const float middle = Camera::Instance()->level_min.x +
                             (Camera::Instance()->level_max.x - Camera::Instance()->level_min.x) / 2.0f;
        // A snowman standing exactly on the middle line counts as left of it and faces right.
        EXPECT_EQ(snowman->direction, middle >= snowman->position.x ? 1.0f : -1.0f);
        ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kMoving; }, 300), 300);
        EXPECT_EQ(Made<SnowManBall>(), 1);
    }
}

TEST_F(SnowManTest, AStompStunsItAndNoHitCountsInTheCooldownAfter)
{
    StartArena(true);
    Steps(20);
    snowman->OnCollision(hero, Sole());
    EXPECT_EQ(snowman->lives, 14);
    EXPECT_EQ(snowman->state, SnowMan::kKicked);
    snowman->OnCollision(hero, Sole());
    EXPECT_EQ(snowman->lives, 14);
    ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kMoving; }, 120), 120);
    // The cooldown has hardly begun when the snowman moves again, so the stomp that follows falls
    // well inside it.
    EXPECT_GT(snowman->kickCooldown, 0.9f);
    snowman->OnCollision(hero, Sole());
    EXPECT_EQ(snowman->lives, 14);
    // Blasts: one a third of a second.
    const Vector2 centre = snowman->GetAABB().GetCentre();
    snowman->OnExplore(nullptr, centre, 60.0f);
    snowman->OnExplore(nullptr, centre, 60.0f);
    // The two blasts come in the same frame and cost one life together, 14 to 13. The stomp's
    // cooldown is still running here, so it does not hold blasts off.
    EXPECT_EQ(snowman->lives, 13);
    StepUntil([this] { return snowman->blastCooldown == 0.0f; }, 30);
    // The centre is read again because the snowman may have moved while the blast cooldown ran
    // out.
    snowman->OnExplore(nullptr, snowman->GetAABB().GetCentre(), 60.0f);
    EXPECT_EQ(snowman->lives, 12);
}

TEST_F(SnowManTest, NothingThrowsTheHeroUpBehindTheDisplay)
{
    StartArena(true);
    hero->SetImm2();
    ASSERT_LE(StepUntil([this] { return snowman->state == SnowMan::kThrowing; }, 900), 900);
    DropOn(snowman->GetAABB(), snowman->GetVelocity().x);
    // The fall from 15 lives to 14 proves that the hero really landed, so the height measured next
    // is that of the bounce.
    ASSERT_LE(StepUntil([this] { return snowman->lives == 14; }, 30), 30);
    // Steps the given number of frames and returns the highest point the hero's top edge reached,
    // counting where it stood before the first step.
    const auto highest = [this](int frames) {
        float top = hero->GetAABB().max.y;
        for (int i = 0; i < frames; ++i) {
            Step();
            top = std::max(top, hero->GetAABB().max.y);
        }
        return top;
    };
    // The limit is the lower edge of the display's band, not the top of the camera's view.
    const float ceiling = Camera::Instance()->GetBox().max.y - HeadUpDisplay::kBand;
    EXPECT_LT(highest(60), ceiling);
    // Thrown up faster than the hero's own jump (about 990), from the left bank and the
    // middle of the yard.
    for (const float x : {160.0f, 480.0f}) {
        SCOPED_TRACE(x);
        hero->MoveTo(Vector2(x, 300.0f));
        hero->SetVelocity(Vector2(0.0f, 1200.0f));
        EXPECT_LT(highest(60), ceiling);
    }
}

TEST_F(SnowManTest, ABlastFlashesItRedButNotItsShadowCopy)
{
    StartArena(true);
    Steps(30);
    const Vector2 centre = snowman->GetAABB().GetCentre(), reach(200.0f, 200.0f);
    // Sums the red and green of the same fixed window at each call. No frame is stepped between
    // the pictures, so a difference can come only from the fields the test sets.
    const auto colour = [&] { return RedAndGreen(Box2(centre + reach, centre - reach), [this] { snowman->Draw(); }); };
    const std::array<long, 2> plain = colour();
    // Without this, an empty window would let the last comparison pass with nothing drawn.
    ASSERT_GT(plain[0] + plain[1], 0);
    // Halfway through its fade the flash is at its strongest.
    snowman->blastCooldown = 0.5f;
    const std::array<long, 2> flashed = colour();
    EXPECT_GT(flashed[0], plain[0] + 1000);
    // Red has to gain more than green, so a flash that merely brightened the whole body would
    // fail.
    EXPECT_GT(flashed[0] - plain[0], flashed[1] - plain[1]);
    // The blast cooldown is still 0.5 here, so a picture equal to the plain one shows that the
    // shadow copy ignores the flash.
    snowman->shadow_build = true;
    EXPECT_EQ(colour(), plain);
}

TEST_F(SnowManTest, ASnowballBurstsOnTheHeroAndBouncesAHeroLandingOnIt)
{
    StartArena(true);
    Steps(5);
    const Box2 box = hero->GetAABB();
    // The ball starts 60 units beyond the hero's right side; at 400 a second its centre covers
    // that in 0.15 s, well within the wait.
    auto* hitting = new SnowManBall(Vector2(box.max.x + 60.0f, box.GetCentre().y), -1.0f, snowman->snowball);
    game->Add(hitting);
    hitting->SetVelocity(Vector2(-400.0f, 0.0f));
    const int hearts = GameInterface::Instance()->hearts;
    ASSERT_LE(StepUntil([&] { return !hitting->alive; }, 60), 60);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);

    Steps(60);
    auto* landing = new SnowManBall(Vector2(box.GetCentre().x + 300.0f, box.min.y + 40.0f), 1.0f, snowman->snowball);
    game->Add(landing);
    landing->SetVelocity(Vector2(0.0f, 0.0f));
    Step();
    DropOn(landing->GetAABB(), landing->GetVelocity().x);
    const int before = GameInterface::Instance()->hearts;
    ASSERT_LE(StepUntil([&] { return !landing->alive; }, 60), 60);
    // Both balls burst, but this one costs no heart, and the hero's upward speed below is the
    // bounce.
    EXPECT_EQ(GameInterface::Instance()->hearts, before);
    EXPECT_GT(hero->GetVelocity().y, 0.0f);
}

TEST_F(SnowManTest, TheLastLifeFlingsItAwayToBounceThreeTimesBehindTheScenery)
{
    StartArena(true);
    hero->SetImm2();
    Steps(20);
    // Taking lives directly passes over the cooldowns, so the blast below is the hit that takes
    // the last one.
    while (snowman->lives > 1)
        snowman->DecLife();
    // The blast is centred 50 units to the left of the body, which is why the fling must go right.
    snowman->OnExplore(nullptr, snowman->GetAABB().GetCentre() - Vector2(50.0f, 0.0f), 80.0f);
    EXPECT_EQ(snowman->state, SnowMan::kDying);
    EXPECT_EQ(snowman->bounces, 3);
    EXPECT_EQ(snowman->z_level, 10);
    EXPECT_GT(snowman->GetVelocity().x, 0.0f);
    EXPECT_NEAR(snowman->GetVelocity().y, 300.0f, 1.0f);
    std::vector<float> lifts;
    int bounces = snowman->bounces;
    StepUntil([&] {
        // The speed is noted in the frame the counter drops, before gravity has taken much of the
        // lift. The counter goes 3, 2, 1, 0, and the lifts are about 300, 200 and 100.
        if (snowman->bounces != bounces) {
            bounces = snowman->bounces;
            lifts.push_back(snowman->GetVelocity().y);
        }
        return bounces == 0;
    }, 600);
    EXPECT_EQ(snowman->z_level, -1);
    // This also catches a wait that ran out, since the result of StepUntil is not looked at.
    ASSERT_EQ(lifts.size(), 3u);
    EXPECT_NEAR(lifts[0], 300.0f, 30.0f);
    EXPECT_NEAR(lifts[1], 200.0f, 30.0f);
    EXPECT_NEAR(lifts[2], 100.0f, 30.0f);
}

}  // namespace
