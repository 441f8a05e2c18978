/*
 * Checks that a Ray swings its rotation and opacity around the values it was made with, and that
 * one built directly in code gets the expected sprite, blend and level. The wavering depends on
 * game time and on the ray's x.
 */
#include "effects/water/Ray.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/decoration/DecorationFixture.h"
#include "app/engine/GameEngine.h"

namespace {

class RayTest : public DecorationWorld {};

TEST_F(RayTest, RotationAndOpacityWaverAboutTheirLevelValuesOutOfStepAlongX)
{
    struct Case {
        float x, dt;
    };
    const Case cases[] = {{0, 0.01f}, {300, 1.5f}, {1000, 7.25f}, {-250, 40}};
    for (const Case& c : cases) {
        LevelWriter::Object o = Placed("Ray1.tga", {Vector2(c.x, 400)}, 3);
        o.record.rotation = -15.0f;
        Ray* ray = Make<Ray>(o);
        // The level record gives a "Ray1.tga" object alpha 0.3.
        EXPECT_FLOAT_EQ(ray->base_alpha, 0.3f);
        EXPECT_EQ(ray->base_rotation, -15.0f);
        GameEngine::SetDeltaTime(c.dt);
        ray->Update();
        // Read after the step is set and the ray updated, so the expected values use the same
        // clock as the ray.
        const float t = GameEngine::GetGameTime();
        // The x shifts the phase: a ray at x = 300 runs 3 radians ahead of one at 0. The swing is
        // 2 degrees either way, and 0.03 for the opacity below.
        EXPECT_NEAR(ray->rotation, -15.0f + 2.0f * std::sin(0.5f * t + c.x / 100.0f), 1e-4f) << c.x;
        EXPECT_NEAR(ray->colour[3], 0.3f + 0.03f * std::sin(2.365f * t + c.x / 200.0f), 1e-5f) << c.x;
        ray->Draw();
    }
}

TEST_F(RayTest, ARayMadeInCodeIsAnAdditiveRayOnZLevelZero)
{
    Ray ray(Vector2(50, 60), 2.0f, 30.0f, 0.5f);
    EXPECT_EQ(ray.sprite.name, "Ray1.tga");
    EXPECT_EQ(ray.position, Vector2(50, 60));
    EXPECT_EQ(ray.z_level, 0);
    EXPECT_EQ(ray.scale, 2.0f);
    EXPECT_EQ(ray.rotation, 30.0f);
    EXPECT_EQ(ray.colour[3], 0.5f);
    EXPECT_EQ(ray.base_rotation, 30.0f);
    EXPECT_EQ(ray.base_alpha, 0.5f);
    EXPECT_EQ(ray.blend, 1);
    EXPECT_EQ(ray.sprite.blend, 1u);
    EXPECT_EQ(ray.GetClassName(), "Ray");
}

}  // namespace
