// The devil boss in its climb: landings and fireballs, stomps, the rising
// lava and its way back down with the hero's revival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BossWorld.h"
#include "HeadUpDisplay.h"
#include "bosses/BossDevil.h"
#include "bosses/DevilBall.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "world/Camera.h"

namespace {

class DevilTest : public BossWorld {
protected:
    void StartClimb(bool resumed = true)
    {
        devil = StartArena<BossDevil>("hell10.bin", "BossDevil", resumed);
        ASSERT_NE(devil, nullptr);
        lava = SplineWater::GetSplineWater(hero->GetAABB().GetCentre());
        ASSERT_NE(lava, nullptr);
    }

    // Frames until the devil stands on a landing point again; the
    // fireballs it made in them.
    int FireballsOfNextLanding()
    {
        Made<DevilBall>();
        EXPECT_LE(StepUntil([this] { return devil->state == BossDevil::kShoot; }, 600), 600);
        const int balls = Made<DevilBall>();
        StepUntil([this] { return devil->state != BossDevil::kShoot; }, 300);
        return balls + Made<DevilBall>();
    }

    BossDevil* devil = nullptr;
    SplineWater* lava = nullptr;
};

TEST_F(DevilTest, ItThrowsOneFireballALandingAtElevenLivesAndTwoAtTen)
{
    StartClimb();
    // The lava would end the hero before the count is made.
    hero->SetImm2();
    for (int i = 0; i < 4; ++i)
        devil->DecLife();
    ASSERT_EQ(devil->lives, 11);
    EXPECT_EQ(FireballsOfNextLanding(), 1);
    devil->DecLife();
    EXPECT_EQ(FireballsOfNextLanding(), 2);
}

TEST_F(DevilTest, ItLandsOnThePointJustAboveTheHeroAndFacesIt)
{
    StartClimb();
    hero->SetImm2();
    ASSERT_LE(StepUntil([this] { return devil->state == BossDevil::kDescend; }, 600), 600);
    const float feet = hero->GetAABB().min.y;
    const float above = devil->restPoints[devil->pointIndex].y - feet;
    EXPECT_GT(above, 0.0f);
    EXPECT_LT(above, 300.0f);
    EXPECT_EQ(devil->facing, devil->GetAABB().GetCentre().x > hero->GetAABB().GetCentre().x ? 1.0f : -1.0f);
    // The landing points are sorted lowest first.
    for (size_t i = 1; i < devil->restPoints.size(); ++i)
        EXPECT_LE(devil->restPoints[i - 1].y, devil->restPoints[i].y);
}

TEST_F(DevilTest, TheLavaRisesAtSeventyASecondAndNeverBelowTheView)
{
    StartClimb();
    hero->SetImm2();
    Steps(2);
    const float before = lava->level_offset;
    Steps(60);
    EXPECT_NEAR(lava->level_offset - before, 70.0f, 1.0f);
    EXPECT_EQ(lava->level_speed, 70.0f);
    EXPECT_EQ(lava->level_offset, devil->liquidRise);
    EXPECT_GE(lava->GetUpY(), Camera::Instance()->GetBox().min.y - 0.01f);
}

TEST_F(DevilTest, AJumpFromAShelfKeepsTheHeroBelowTheBossBar)
{
    // The hero's picture stands a little over its body.
    constexpr float kPictureOverBody = 10.0f;
    StartClimb();
    hero->SetImm2();
    // Onto the first shelf by the left wall, and settled there.
    const Vector2 half = hero->GetAABB().GetHalfSize();
    hero->MoveTo(Vector2(150.0f, 360.0f + half.y));
    Steps(80);
    ASSERT_GT(hero->GetAABB().min.y, 300.0f);
    hero->OnJumpTouchBeg();
    float room = 1e9f;
    float rise = 0.0f;
    const float feet = hero->GetAABB().min.y;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Box2 body = hero->GetAABB();
        room = std::min(room, Camera::Instance()->GetBox().max.y - body.max.y - kPictureOverBody);
        rise = std::max(rise, body.min.y - feet);
    }
    EXPECT_GT(rise, 150.0f);
    EXPECT_GE(room, HeadUpDisplay::kBand);
}

TEST_F(DevilTest, SideTouchesNeverHurtAndOnlyAStompOutsideTheCooldownCounts)
{
    StartClimb();
    hero->SetImm2();
    ASSERT_LE(StepUntil([this] { return devil->state == BossDevil::kShoot; }, 600), 600);
    devil->OnCollision(hero, Side());
    EXPECT_EQ(devil->lives, 15);
    const Vector2 sole = Sole();
    devil->OnCollision(hero, sole);
    EXPECT_EQ(devil->lives, 14);
    EXPECT_EQ(devil->state, BossDevil::kKnocked);
    devil->OnCollision(hero, sole);
    EXPECT_EQ(devil->lives, 14);
    // Knocked up the cord, then climbing: the second after the stomp still counts nothing.
    StepUntil([this] { return devil->state == BossDevil::kClimb; }, 90);
    ASSERT_GT(devil->hitCooldown, 0.0f);
    devil->OnCollision(hero, Sole());
    EXPECT_EQ(devil->lives, 14);
}

TEST_F(DevilTest, AFireballBurstsAgainstAWallButLiesOnAFloor)
{
    StartClimb();
    hero->SetImm2();
    Steps(2);
    // Let fall onto the first shelf over the floor, it stays there.
    auto* lying = new DevilBall(devil->fireball, Vector2(300.0f, 420.0f), 1.0f, false);
    game->Add(lying);
    lying->SetVelocity(Vector2(0.0f, 0.0f));
    Steps(60);
    EXPECT_TRUE(lying->alive);
    EXPECT_FALSE(lying->burst);
    EXPECT_NEAR(lying->GetVelocity().y, 0.0f, 5.0f);
    // One thrown against the shaft's right wall bursts.
    auto* thrown = new DevilBall(devil->fireball, Vector2(850.0f, 250.0f), 1.0f, false);
    game->Add(thrown);
    EXPECT_LE(StepUntil([&] { return !thrown->alive; }, 60), 60);
    EXPECT_TRUE(lying->alive);
}

TEST_F(DevilTest, TheLavaSinksWithTheRevivalFromItsRiseOnTheFirstCall)
{
    StartClimb();
    hero->SetImm2();
    Steps(30);
    const float rise = devil->liquidRise;
    ASSERT_GT(rise, 0.0f);
    // A revival's first call may bring a t above 1.
    devil->UpdateRestore(1.25f);
    EXPECT_EQ(devil->savedRise, rise);
    EXPECT_EQ(devil->liquidRise, rise);
    devil->UpdateRestore(0.5f);
    EXPECT_EQ(devil->liquidRise, rise * 0.5f);
    devil->UpdateRestore(0.0f);
    devil->FinishRestore();
    EXPECT_EQ(devil->liquidRise, 0.0f);
    // While the save-me offer is on top the lava stands still.
    menu->ShowWindow("RestoreWindow");
    Steps(1);
    const float held = lava->level_offset;
    Steps(20);
    EXPECT_EQ(lava->level_offset, held);
}

// The devil comes down its cord through the shelf under it: onto a hero who
// stands there in its way, or who jumps up into it, it pushes him aside or
// down and never throws him up past what his own jump reaches.
TEST_F(DevilTest, ComingDownOntoTheHeroNeverThrowsHimUp)
{
    // A ground jump lifts the feet about 210; a throw would be many times that.
    constexpr float kMostRise = 300.0f;
    struct Case {
        float dx;
        // The frame of the descent in which the hero jumps, or -1 to stand.
        int jumpAt;
    };
    for (const Case c : {Case{0.0f, -1}, Case{50.0f, -1}, Case{0.0f, 8}, Case{40.0f, 14}}) {
        StartClimb();
        hero->SetImm2();
        ASSERT_LE(StepUntil([this] { return devil->state == BossDevil::kWait; }, 600), 600);
        ASSERT_LE(StepUntil([this] { return devil->state == BossDevil::kDescend; }, 600), 600);
        // On the shelf the devil's head comes level with, right under its cord.
        const Vector2 rest = devil->restPoints[devil->pointIndex];
        const float shelf = rest.y + devil->GetAABB().GetHalfSize().y;
        hero->MoveTo(Vector2(rest.x + c.dx, shelf + hero->GetAABB().GetHalfSize().y + 1.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        float highest = shelf;
        for (int frame = 0; frame < 90; ++frame) {
            if (frame == c.jumpAt)
                hero->OnJumpTouchBeg();
            Step();
            highest = std::max(highest, hero->GetAABB().min.y);
        }
        EXPECT_LT(highest - shelf, kMostRise) << "dx " << c.dx << ", jump at " << c.jumpAt;
        EXPECT_EQ(devil->lives, 15) << "dx " << c.dx << ", jump at " << c.jumpAt;
    }
}

}  // namespace
