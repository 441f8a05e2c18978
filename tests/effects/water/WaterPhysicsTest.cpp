#include "effects/water/SplineWater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "WaterBodies.h"
#include "WaterFixture.h"
#include "app/engine/GameEngine.h"
#include "effects/particles/ParticleManager.h"
#include "effects/water/SplineLava.h"
#include "effects/water/WaterParticle.h"
#include "support/ReusedStorage.h"
#include "world/Camera.h"

namespace {

using namespace water_bodies;

class WaterPhysicsTest : public WaterTest {
protected:
    void SetUp() override
    {
        WaterTest::SetUp();
        // The splash point must lie on screen.
        camera->SetCameraPos(Vector2(500.0f, 0.0f));
    }

    void TearDown() override
    {
        bodies.clear();
        WaterTest::TearDown();
    }

    template <class T, class... Args>
    T* Body(Args&&... args)
    {
        T* body = new T(std::forward<Args>(args)...);
        bodies.emplace_back(body);
        return body;
    }

    std::vector<std::unique_ptr<PhysicsObject>> bodies;
};

TEST_F(WaterPhysicsTest, FloatingBodiesUnderTheSurfaceAreLiftedLimitedCarriedAndSlowed)
{
    const struct {
        Vector2 centre;
        unsigned flags;
        float current;
        Vector2 velocity;
        Vector2 after;
    } rows[] = {
        {Vector2(200, -100), SplineWater::kFloats, 0.0f, Vector2(100, -500), Vector2(90.625f, -218.75f)},
        {Vector2(200, -100), SplineWater::kFloats, 50.0f, Vector2(100, -500), Vector2(45.3125f, -218.75f)},
        {Vector2(200, -100), SplineWater::kFloats, 0.0f, Vector2(0, 300), Vector2(0, 281.25f)},
        // Above the surface, or not floating: the drag alone.
        {Vector2(200, 40), SplineWater::kFloats, 0.0f, Vector2(100, -500), Vector2(90.625f, -500)},
        {Vector2(200, -100), 0, 50.0f, Vector2(100, -500), Vector2(90.625f, -500)},
    };
    for (const auto& r : rows) {
        SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f, r.current);
        LooseBody* ball = Body<LooseBody>(r.centre, 10.0f, r.flags);
        ball->SetVelocity(r.velocity);
        water->Update();
        EXPECT_FLOAT_EQ(ball->GetVelocity().x, r.after.x) << r.centre.y << " current " << r.current;
        EXPECT_FLOAT_EQ(ball->GetVelocity().y, r.after.y) << r.centre.y << " current " << r.current;
        bodies.clear();
        DestroyObjects();
    }
}

TEST_F(WaterPhysicsTest, EnemiesHearOfWaterAndLavaEveryFrameTheirCentreIsUnder)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
    WetEnemy* under = Body<WetEnemy>(Vector2(200, -50), 20.0f);
    WetEnemy* above = Body<WetEnemy>(Vector2(300, 40), 20.0f);
    for (int i = 0; i < 2; ++i)
        water->Update();
    ASSERT_EQ(under->wet_levels.size(), 2u);
    EXPECT_EQ(under->wet_levels[0], water->GetZLevel());
    EXPECT_NEAR(under->wet_points[0].x, 200.0f, 1e-3);
    EXPECT_TRUE(above->wet_levels.empty());
    EXPECT_EQ(under->burns, 0);
    DestroyObjects();

    SplineLava* lava = Make<SplineLava>(Record("lava0_128.tga", {Vector2(0, 0), Vector2(480, 0)}, 200.0f));
    EXPECT_EQ(lava->GetClassName(), "SplineLava");
    for (int i = 0; i < 3; ++i)
        lava->Update();
    EXPECT_EQ(under->burns, 3);
    EXPECT_EQ(above->burns, 0);
    EXPECT_EQ(under->wet_levels.size(), 2u);
}

TEST_F(WaterPhysicsTest, LavaLiftsOnlyBodiesMarkedForItBelowItsMiddle)
{
    SplineLava* lava = Make<SplineLava>(Record("lava0_128.tga", {Vector2(0, 0), Vector2(480, 0)}, 200.0f));
    LooseBody* marked = Body<LooseBody>(Vector2(100, -100), 10.0f, SplineWater::kFloatsInLava);
    LooseBody* water = Body<LooseBody>(Vector2(300, -100), 10.0f, SplineWater::kFloats);
    for (LooseBody* ball : {marked, water})
        ball->SetVelocity(Vector2(0, -500));
    lava->Update();
    EXPECT_FLOAT_EQ(marked->GetVelocity().y, -200.0f + 2600.0f * kStep);
    EXPECT_FLOAT_EQ(water->GetVelocity().y, -500.0f);
}

TEST_F(WaterPhysicsTest, ABodyOnTheSurfaceRaisesTwoWavesAndSplashesDropsFannedAlongIt)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
    Prop* ball = Body<Prop>(Vector2(200, 0), 50.0f);
    water->Update();
    ASSERT_EQ(water->waves.waves.size(), 2u);
    const float s = water->GetT(Vector2(200, 0));
    EXPECT_FLOAT_EQ(water->waves.waves[0].speed, 200.0f);
    EXPECT_NEAR(water->waves.waves[0].position, s + 50.0f + 200.0f * kStep, 1e-3);
    EXPECT_FLOAT_EQ(water->waves.waves[1].speed, -200.0f);
    EXPECT_EQ(water->waves.waves[1].owner, ball->body_serial);
    // At rest and 100 wide: trunc(50 / 50) + 1 drops, on the surface, one z-level behind it.
    const auto& drops = particles->GetParticles();
    ASSERT_EQ(drops.size(), 2u);
    for (BaseParticle* p : drops) {
        const WaterParticle* drop = static_cast<WaterParticle*>(p);
        EXPECT_EQ(drop->z, water->GetZLevel() - 1);
        EXPECT_NEAR(drop->position.y, 0.0f, 1e-3);
        EXPECT_FLOAT_EQ(drop->keep1, 200.0f - 250.0f);
        EXPECT_FLOAT_EQ(drop->keep2, 200.0f + 250.0f);
    }
    // The fan runs from left to right: the last drop flies right.
    EXPECT_GT(static_cast<WaterParticle*>(drops[1])->velocity.x, 0.0f);
    // The cooldown holds the next splash back for an eighth of a second.
    water->Update();
    EXPECT_EQ(drops.size(), 2u);
}

TEST_F(WaterPhysicsTest, ABodyMadeWhereADeletedOneLayStartsWithoutItsCooldownSoundOrWaves)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
    // Past the first second, so that a body never heard is heard.
    for (int i = 0; i < 40; ++i)
        Tick();
    ReusedStorage<Prop> slot;
    const auto arrive = [&] {
        Prop* ball = slot.Make(Vector2(200, 0), 50.0f);
        ball->SetVelocity(Vector2(0.0f, -300.0f));
        water->Update();
        return ball;
    };
    const Prop* first = arrive();
    const uint64_t first_serial = first->body_serial;
    ASSERT_EQ(water->waves.waves.size(), 2u);
    const size_t drops = particles->GetParticles().size();
    ASSERT_GT(drops, 0u);
    // Some body's arrival sound started in this frame.
    const auto heard_now = [water] {
        const auto& times = water->waves.sound_times;
        return std::any_of(times.begin(), times.end(),
                           [](const auto& heard) { return heard.second == GameEngine::GetGameTime(); });
    };
    EXPECT_TRUE(heard_now());
    Tick();
    const Prop* second = arrive();
    ASSERT_EQ(static_cast<const void*>(second), slot.Address());
    EXPECT_NE(second->body_serial, first_serial);
    // A fresh pair of waves from its edges (the old pair had not grown and
    // is gone), its own splash and its own arrival sound.
    ASSERT_EQ(water->waves.waves.size(), 2u);
    const float s = water->GetT(Vector2(200, 0));
    const float edge = 50.0f + 200.0f * kStep;
    for (const WaterWaves::Wave& wave : water->waves.waves) {
        EXPECT_EQ(wave.owner, second->body_serial);
        EXPECT_EQ(wave.strength, 0.0f);
        EXPECT_NEAR(std::fabs(wave.position - s), edge, 1e-3);
    }
    EXPECT_GT(particles->GetParticles().size(), drops);
    EXPECT_TRUE(heard_now());
}

TEST_F(WaterPhysicsTest, SplashesNeedTheSurfaceOnScreenAndUnderTheWholeWidth)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
    const struct {
        Vector2 point;
        float width;
        bool made;
    } rows[] = {
        {Vector2(200, -10), 100.0f, true},
        {Vector2(30, -10), 100.0f, false},     // the left end lies off the surface
        {Vector2(200, -10), -1.0f, true},
    };
    for (const auto& r : rows)
        EXPECT_EQ(water->BulkParicles(r.point, r.width, 100.0f, 0.0f, 3), r.made) << r.point.x;
    const size_t made = particles->GetParticles().size();
    camera->SetCameraPos(Vector2(3000.0f, 1000.0f));
    SplineWater::Bulk(Vector2(200, -10), 50.0f, 300.0f, 0.0f, 50);
    EXPECT_EQ(particles->GetParticles().size(), made);
}

TEST_F(WaterPhysicsTest, AWaveAddsItsStrengthAtItsCentreFallingToNothingAtItsHalfWidth)
{
    SplineWater* water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
    const float centre = water->columns[10].arc + 12.0f;
    const struct {
        float strength;
        int waves;
        float heights[5];  // columns 8 .. 12
    } rows[] = {
        {1.0f, 1, {0.0f, 0.170f, 0.891f, 0.897f, 0.183f}},
        // Half as strong and narrower: hw 30 instead of 40.
        {0.5f, 1, {0.0f, 0.0f, 0.405f, 0.410f, 0.0f}},
        // Two waves on one spot sum, but never above 1.
        {1.0f, 2, {0.0f, 0.340f, 1.0f, 1.0f, 0.367f}},
    };
    for (const auto& r : rows) {
        water->waves.waves.clear();
        for (int i = 0; i < r.waves; ++i) {
            SplineWater::Wave wave;
            wave.speed = 0.0f;
            wave.position = centre;
            wave.strength = r.strength;
            water->waves.waves.push_back(wave);
        }
        water->waves.Propagate(*water, 0.0f);
        for (int k = 8; k <= 12; ++k)
            EXPECT_NEAR(water->columns[k].wave, r.heights[k - 8], 2e-3) << r.strength << " column " << k;
    }
}

}  // namespace
