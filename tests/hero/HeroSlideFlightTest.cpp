/*
 * Checks the speeds and durations of flight, belly slide and boots. Each test starts with the hero
 * at rest on flat ground, switches one mode on, holds input for some frames and reads velocity,
 * state or remaining time. A slide depends on the speed the hero has when it begins, so the order
 * of setting the speed and starting the slide matters.
 */
#include <cmath>

#include "support/HeroWorld.h"

namespace {

const Vector2 kFlat(2720.0f, 100.0f);

class HeroSlideFlightTest : public HeroWorld {
protected:
    void SetUp() override
    {
        HeroWorld::SetUp();
        LoadLevel(0);
        PlaceHero(kFlat);
    }

    void TearDown() override
    {
        // Done here so that the controls are released even when a test stops early at a fatal
        // assertion.
        input.left = input.right = input.up = false;
        HeroWorld::TearDown();
    }
};

TEST_F(HeroSlideFlightTest, TheFlightStickMovesTheHeroAt300PerUnit)
{
    const struct {
        bool up;
        bool right;
        Vector2 velocity;
    } cases[] = {
        // Without input the hero sinks at 0.7 x 300 after about 0.35 s.
        {false, false, Vector2(0.0f, -210.0f)},
        {true, true, Vector2(300.0f, 300.0f)},
    };
    for (const auto& c : cases) {
        hero->SetFly(true);
        input.up = c.up;
        input.right = c.right;
        Frames(30);
        EXPECT_TRUE(hero->IsFly());
        EXPECT_NEAR(hero->GetVelocity().x, c.velocity.x, 1.0f) << c.up;
        EXPECT_NEAR(hero->GetVelocity().y, c.velocity.y, 1.0f) << c.up;
        hero->SetFly(false);
        input.up = input.right = false;
        PlaceHero(kFlat);
    }
}

TEST_F(HeroSlideFlightTest, ASlideFromRestEndsAfterAFifthOfASecond)
{
    hero->SetZopa(true, 0.0f, false);
    ASSERT_TRUE(hero->IsZopa());
    int frames = 0;
    // The cap turns a slide that never ends into a failed check instead of a hang.
    while (hero->IsZopa() && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 0.2f, 0.04f);
    EXPECT_EQ(hero->state, Hero::kGo);
}

TEST_F(HeroSlideFlightTest, AThrownSlideKeepsTheBootsTimeAndEndsWhenSlow)
{
    hero->SetBoty();
    // As a springboard throws the hero: speed first, then the slide.
    hero->SetVelocityH(600.0f);
    hero->SetZopa(true, 0.5f, false);
    const float boots = hero->boty_time;
    Frames(10);
    EXPECT_TRUE(hero->IsZopa());
    // Exact equality is meant: the boots' countdown stands still during the slide and goes on once
    // it is over.
    EXPECT_EQ(hero->boty_time, boots);
    // The boost keeps the slide fast; braking ends it later.
    EXPECT_GT(Vx(), 380.0f);
    Frames(240);
    EXPECT_FALSE(hero->IsZopa());
    EXPECT_LT(hero->boty_time, boots);
}

TEST_F(HeroSlideFlightTest, APushFromRestHasNoSlideDirectionAndEndsAtOnce)
{
    // Right is held only during the call, which gives the push its direction and its 430 at once.
    // The slide itself starts from rest, unlike the thrown one above, and is over after one frame.
    input.right = true;
    hero->SetZopa(true, 0.5f, true);
    input.right = false;
    EXPECT_NEAR(Vx(), 430.0f, 1.0f);
    Frame();
    EXPECT_FALSE(hero->IsZopa());
}

TEST_F(HeroSlideFlightTest, BootsRunHalfAsFastAgain)
{
    hero->SetBoty();
    input.right = true;
    Frames(30);
    // 1.5 x the normal 430.
    EXPECT_NEAR(Vx(), 645.0f, 645.0f * 0.02f);
}

}  // namespace
