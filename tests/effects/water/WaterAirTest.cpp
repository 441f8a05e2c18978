#include "effects/water/WaterAir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WaterFixture.h"
#include "player/PlayersManager.h"
#include "effects/particles/ParticleManager.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "platform/FileUtils.h"
#include "world/Camera.h"

namespace {

const Vector2 kOut(250, 150);
const Vector2 kUnder(250, -200);

// The hero in a flat water over (0, 0)-(480, 0), 200 deep, with three air
// rings bought and its feet on nothing.
class WaterAirTest : public WaterTest {
protected:
    void SetUp() override
    {
        WaterTest::SetUp();
        FileUtils::SetDataPath(data.path());
        players = std::make_unique<PlayersManager>();
        players->wslots = 3;
        water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
        hero = Make<Hero>(Record("white.tga", {Vector2(0, 0)}));
        std::fill(WaterAir::fills, WaterAir::fills + WaterAir::kRings, 1.0f);
    }

    void TearDown() override
    {
        WaterTest::TearDown();
        players.reset();
        FileUtils::SetDataPath("");
    }

    // One frame of the hero pass with the hero's centre at the point.
    void Frame(const Vector2& centre, float vy)
    {
        Tick();
        hero->can_jump = 0;
        hero->post_jump = 0;
        hero->GetHeroPhysics()->MoveTo(centre);
        hero->GetHeroPhysics()->SetVelocity(Vector2(0.0f, vy));
        water->air.Update(*water);
    }

    // Frames under water after one out of it, the rings refilled there.
    void Dive(bool first, int frames)
    {
        water->air = WaterAir();
        Frame(kOut, 0.0f);
        water->air.was_in = !first;
        for (int i = 0; i < frames; ++i)
            Frame(kUnder, 200.0f);
    }

    TempDir data;
    std::unique_ptr<PlayersManager> players;
    SplineWater* water = nullptr;
    Hero* hero = nullptr;
};

TEST_F(WaterAirTest, RingsRunOutWithTimeUnderWaterAndThenTheHeroDrowns)
{
    // Rising at 200, so no strokes; the first dive counts from one second.
    const struct {
        bool first_dive;
        int frames;
        int rings;
    } rows[] = {
        {false, 32, 3}, {false, 64, 2}, {false, 96, 1}, {false, 127, 0}, {false, 128, 0},
        {true, 30, 3},  {true, 32, 2},  {true, 64, 1},  {true, 95, 0},
    };
    for (const auto& r : rows) {
        Dive(r.first_dive, r.frames);
        EXPECT_EQ(water->air.air_rings, r.rings) << r.frames << (r.first_dive ? " first dive" : "");
        EXPECT_NE(water->air.swim_state, WaterAir::kDrowned) << r.frames;
        EXPECT_FALSE(hero->IsDead());
    }
    Dive(false, 129);
    EXPECT_EQ(water->air.swim_state, WaterAir::kDrowned);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(hero->GetHeroPhysics()->GetVelocity(), Vector2(0, 0));
}

TEST_F(WaterAirTest, AStrokeCostsARingAndLeapsOutWhenTheHeadBreaksTheSurface)
{
    Frame(kOut, 0.0f);
    water->air.was_in = true;
    int frames = 0;
    while (water->air.swim_state != WaterAir::kStroke && frames < 20) {
        Tick();
        hero->can_jump = 0;
        hero->GetHeroPhysics()->MoveTo(kUnder);
        water->air.Update(*water);
        ++frames;
    }
    // A fifth of a second and the finishing frame.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(water->air.air_rings, 2);
    EXPECT_EQ(hero->in_water, 3);
    EXPECT_TRUE(hero->double_jump);
    Frame(kUnder, 0.0f);
    EXPECT_FLOAT_EQ(hero->GetHeroPhysics()->GetVelocity().y, -300.0f + 520.0f * 3.0f / 32.0f);
    Frame(kOut, 0.0f);
    EXPECT_FLOAT_EQ(hero->GetHeroPhysics()->GetVelocity().y, 800.0f);
    EXPECT_EQ(water->air.swim_state, WaterAir::kNormal);
}

TEST_F(WaterAirTest, TheSwimRingKeepsTheHeroAfloatWithFullRings)
{
    hero->krug_time = 15.0f;
    Frame(kOut, 0.0f);
    water->air.was_in = true;
    water->air.air_rings = 1;
    Frame(kUnder, -500.0f);
    EXPECT_FLOAT_EQ(hero->GetHeroPhysics()->GetVelocity().y, 250.0f);
    EXPECT_EQ(water->air.air_rings, 3);
    EXPECT_EQ(hero->ring_float, 10);
    EXPECT_EQ(hero->can_jump, 3);
    EXPECT_EQ(water->air.fade_target, 0.0f);
}

// The display holds ten rings, whatever number the shop has sold.
TEST_F(WaterAirTest, MoreRingsThanTheDisplayHoldsStayInsideIt)
{
    players->wslots = 14;
    Frame(kOut, 0.0f);
    ASSERT_EQ(water->air.air_rings, 14);
    water->air.fade = 1.0f;
    camera->SetCameraPos(kOut);
    water->air.Draw();
    for (float fill : WaterAir::fills)
        EXPECT_EQ(fill, 1.0f);
    // Rings lost fade out at 5 a second, those held stay full.
    WaterAir::UpdateFills(2, false, 0.1f);
    EXPECT_FLOAT_EQ(WaterAir::fills[1], 1.0f);
    EXPECT_FLOAT_EQ(WaterAir::fills[2], 0.5f);
    EXPECT_FLOAT_EQ(WaterAir::fills[8], 1.0f);
}

TEST_F(WaterAirTest, ABellySlideFastOverTheSurfaceSkimsWithASplashAtMostEveryThirdOfASecond)
{
    camera->SetCameraPos(Vector2(500, 0));
    hero->state = Hero::kBellySlide;
    const size_t before = particles->GetParticles().size();
    std::vector<int> splashes;
    for (int i = 0; i < 40; ++i) {
        const size_t drops = particles->GetParticles().size();
        Tick();
        hero->GetHeroPhysics()->MoveTo(Vector2(250, 10));
        hero->GetHeroPhysics()->SetVelocity(Vector2(600, -10));
        water->air.Update(*water);
        ASSERT_FLOAT_EQ(hero->GetHeroPhysics()->GetVelocity().y, 600.0f) << i;
        if (particles->GetParticles().size() > drops)
            splashes.push_back(i);
    }
    ASSERT_FALSE(splashes.empty());
    EXPECT_GT(particles->GetParticles().size(), before);
    for (size_t k = 1; k < splashes.size(); ++k)
        EXPECT_GT(splashes[k] - splashes[k - 1], 9) << k;
}

TEST_F(WaterAirTest, TheRingsShowFastAndHideSlowly)
{
    WaterAir& air = water->air;
    air.fade_target = 1.0f;
    air.UpdateFade(0.25f);
    EXPECT_FLOAT_EQ(air.fade, 0.5f);
    air.UpdateFade(0.5f);
    EXPECT_FLOAT_EQ(air.fade, 1.0f);
    air.fade_target = 0.0f;
    air.UpdateFade(1.0f);
    EXPECT_FLOAT_EQ(air.fade, 0.5f);
}

}  // namespace
