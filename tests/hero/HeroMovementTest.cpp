/*
 * Measures jumps, running speed and the rules of the controls on real physics. Most tests put the
 * hero on flat ground, set the input fields or call the jump handler, run frames and compare
 * velocity or feet height with expected numbers. The input keeps its values until a test changes
 * them, so loops reset it and place the hero anew between cases. The closing test loads three
 * levels without the fixture's placing, to see where the hero comes to rest by itself.
 */
#include <algorithm>
#include <cmath>

#include "player/PlayersManager.h"
#include "support/HeroWorld.h"
#include "ui/Map.h"

namespace {

// Flat ground of the first sample level, clear of objects above it.
const Vector2 kFlat(2720.0f, 100.0f);

class HeroMovementTest : public HeroWorld {
protected:
    void SetUp() override
    {
        HeroWorld::SetUp();
        LoadLevel(0);
        PlaceHero(kFlat);
    }

    // Seconds of holding the control until the hero first runs at the speed.
    float TimeToSpeed(float speed)
    {
        // The input must be set before the call. The speed counts in either direction, and 120
        // frames without reaching it give a huge result that fails the check.
        for (int frame = 1; frame <= 120; ++frame) {
            Frame();
            if (std::fabs(Vx()) >= speed - 0.5f)
                return static_cast<float>(frame) * kDt;
        }
        return 1e9f;
    }
};

TEST_F(HeroMovementTest, AGroundJumpTakesOffAt987AndRises212)
{
    ASSERT_TRUE(hero->CanJump());
    const float ground = Feet();
    hero->OnJumpTouchBeg();
    // Read before any frame runs, so gravity has not yet slowed the take-off.
    EXPECT_NEAR(hero->GetVelocity().y, 987.0f, 987.0f * 0.02f);
    float apex = ground;
    // Up and down takes 2 x 987 / 2300 = 0.86 s, about 52 frames at 60 a second, so 90 frames
    // include the landing.
    for (int i = 0; i < 90; ++i) {
        Frame();
        apex = std::max(apex, Feet());
    }
    EXPECT_NEAR(apex - ground, 212.0f, 212.0f * 0.02f);
    EXPECT_TRUE(hero->CanJump());
    EXPECT_NEAR(Feet(), ground, 2.0f);
}

TEST_F(HeroMovementTest, LaunchSpeedsFollowTheHeight)
{
    const struct {
        float height;
        bool own;
        float rising;
        bool used;
        bool doubleJump;
    } cases[] = {
        {600.0f, true, 0.0f, true, false},
        {450.0f, true, 0.0f, true, false},
        // A faster rise stays; the bounce still grants the air jump.
        {450.0f, false, 1200.0f, false, true},
    };
    for (const auto& c : cases) {
        // The flag outlives a case, so it is cleared to show what this SetJump alone does.
        hero->double_jump = false;
        hero->SetVelocity(Vector2(0.0f, c.rising));
        // The nominal height becomes a real rise of height² x 0.5 / 850, then a launch speed under
        // gravity 2300. For 600 that is 211.8 units and 987 a second; for 450 it is 119.1 and 740,
        // which is below the 1200 of the last case, so that rise stays.
        const float v = std::sqrt(2.0f * (c.height * c.height * 0.5f / 850.0f) * 2300.0f);
        EXPECT_EQ(hero->SetJump(c.height, c.own, false), c.used) << c.height;
        EXPECT_NEAR(hero->GetVelocity().y, std::max(v, c.rising), 0.5f) << c.height;
        EXPECT_EQ(hero->double_jump, c.doubleJump) << c.height;
        EXPECT_EQ(hero->post_jump, 7);
        PlaceHero(kFlat);
    }
}

TEST_F(HeroMovementTest, RunningReaches430InAFifthOfASecondAndStopsOnRelease)
{
    input.right = true;
    EXPECT_NEAR(TimeToSpeed(430.0f), 0.19f, 0.02f);
    Frames(10);
    EXPECT_NEAR(Vx(), 430.0f, 430.0f * 0.02f);
    input.right = false;
    Frame();
    // One frame after the release the hero stands: there is no coasting.
    EXPECT_NEAR(Vx(), 0.0f, 0.5f);
}

TEST_F(HeroMovementTest, TheControlsActOnlyWhileTheFrontEndPlaysTheLevel)
{
    Map map;
    for (int state : {int(Map::kLoaded), int(Map::kZoomIn), int(Map::kLevelToMap)}) {
        SCOPED_TRACE(state);
        map.state = state;
        input.right = true;
        Frames(10);
        EXPECT_EQ(Vx(), 0.0f);
        hero->OnJumpTouchBeg();
        // Still able to jump means the press was ignored; the same press under kPlay below makes
        // this false.
        EXPECT_TRUE(hero->CanJump());
    }
    map.state = Map::kPlay;
    Frames(20);
    EXPECT_NEAR(Vx(), 430.0f, 430.0f * 0.02f);
    input.right = false;
    PlaceHero(kFlat);
    hero->OnJumpTouchBeg();
    EXPECT_FALSE(hero->CanJump());
}

TEST_F(HeroMovementTest, TheSliderHasADeadZoneAndFullSpeedAt04FromTheCentre)
{
    PlayersManager players;
    players.control_slider = 1;
    // Speed grows with the distance from the centre at 0.5: nothing up to 0.1 away, full from 0.2
    // away. So 0.65 lies halfway and gives 430 / 2 = 215. Measured against the half width of 0.5,
    // that 0.2 is the 0.4 of the test's name.
    const struct {
        float factor;
        float vx;
    } cases[] = {{0.6f, 0.0f}, {0.65f, 215.0f}, {0.7f, 430.0f}, {0.3f, -430.0f}, {0.5f, 0.0f}};
    for (const auto& c : cases) {
        PlaceHero(kFlat);
        input.factor = c.factor;
        Frames(30);
        EXPECT_NEAR(Vx(), c.vx, 430.0f * 0.02f) << c.factor;
    }
    input.factor = 0.5f;
}

TEST_F(HeroMovementTest, BothButtonsStopTheHeroFacingLeft)
{
    input.right = true;
    Frames(20);
    input.left = true;
    Frames(30);
    EXPECT_NEAR(Vx(), 0.0f, 0.5f);
    // The hero ran right before left was added, so facing left shows that left wins.
    EXPECT_EQ(hero->GetFacing(), -1.0f);
    input.left = input.right = false;
}

TEST_F(HeroMovementTest, TheAirJumpNeedsItsFlagAndARiseOrSlowFall)
{
    const struct {
        bool flag;
        float vy;
        bool jumps;
    } cases[] = {{true, 100.0f, true}, {false, 100.0f, false}, {true, -950.0f, false}};
    for (const auto& c : cases) {
        hero->MoveTo(hero->GetPos() + Vector2(0.0f, 300.0f));
        Frame();
        // Rules out a ground jump, so a launch can come only from the air jump.
        hero->can_jump = 0;
        hero->double_jump = c.flag;
        hero->SetVelocity(Vector2(0.0f, c.vy));
        hero->OnJumpTouchBeg();
        // No case starts above 100, so more than 700 can only be a fresh launch.
        EXPECT_EQ(hero->GetVelocity().y > 700.0f, c.jumps) << c.flag << " " << c.vy;
        PlaceHero(kFlat);
    }
}

}  // namespace

namespace {

using HeroStartTest = HeroWorld;

TEST_F(HeroStartTest, EverySampleLevelStartsTheHeroStandingWhereItIsPlaced)
{
    // The levels place the hero's corner at (200, 125), above their ground.
    constexpr float kPlacedFeet = 125.0f;
    for (int level : {0, 4, 19}) {
        LoadLevel(level);
        Frames(30);
        EXPECT_TRUE(hero->CanJump()) << level;
        // The placed corner at 200 plus 64 to the body's centre.
        EXPECT_NEAR(hero->GetAABB().GetCentre().x, 264.0f, 2.0f) << level;
        // Down onto the ground under the start, not into a hole.
        EXPECT_LT(Feet(), kPlacedFeet) << level;
        EXPECT_GT(Feet(), kPlacedFeet - 50.0f) << level;
    }
}

}  // namespace
