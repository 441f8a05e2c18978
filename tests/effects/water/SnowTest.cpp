/*
 * Checks how Snow makes its flakes, moves them and wraps them at the screen edges. The flakes
 * appear when the level-loaded event is raised, not when the object is made, so a test must raise
 * it before touching them. A flake keeps a position and a depth; its place on the screen is the
 * position plus the camera centre times the depth.
 */
#include "effects/water/Snow.h"

#include <gtest/gtest.h>

#include "effects/decoration/DecorationFixture.h"
#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "world/Camera.h"

namespace {

class SnowTest : public DecorationWorld {
protected:
    // Raises the event after making the object, since the flake list is empty until then and
    // front() would have nothing to return.
    Snow* MakeSnow()
    {
        Snow* snow = Make<Snow>(Placed("snow_area.tga", {Vector2(100, 100)}, 15));
        game->level_loaded.Raise();
        return snow;
    }

    static Vector2 Screen() { return DXRenderSystem::screen_size; }
};

TEST_F(SnowTest, TheLevelLoadMakesAHundredFlakesOverTheView)
{
    Camera::Instance()->view_origin = Vector2(500, 300);
    Snow* snow = Make<Snow>(Placed("snow_area.tga", {Vector2(100, 100)}, 15));
    EXPECT_TRUE(snow->flakes.empty());
    EXPECT_EQ(snow->flake.name, "smoke1.tga");
    EXPECT_EQ(snow->flake.blend, 1u);
    game->level_loaded.Raise();
    ASSERT_EQ(snow->flakes.size(), 100u);
    for (const SnowFlake& f : snow->flakes) {
        EXPECT_GE(f.position.x, 500.0f);
        EXPECT_LT(f.position.x, 500.0f + Screen().x);
        EXPECT_GE(f.position.y, 300.0f);
        EXPECT_LT(f.position.y, 300.0f + Screen().y);
        EXPECT_GE(f.phase, 0.0f);
        EXPECT_LT(f.phase, 10.0f);
        EXPECT_GE(f.speed, 50.0f);
        EXPECT_LT(f.speed, 100.0f);
        // A depth below -1 makes flakes slide by faster than the camera moves: at -1.1, a camera
        // step of 100 shifts a flake by -110 on the screen.
        EXPECT_LE(f.depth, -1.05f);
        EXPECT_GT(f.depth, -1.15f);
    }
}

TEST_F(SnowTest, FlakesFallAndSwayAndLeaveTheScreenOnlyToComeBackOnTheOtherSide)
{
    Snow* snow = MakeSnow();
    const Vector2 centre = Camera::Instance()->GetBox().GetCentre();
    const float w = Screen().x;
    const float h = Screen().y;
    struct Case {
        // Where the flake would be seen after the step, before wrapping.
        Vector2 seen;
        Vector2 shift;
    };
    // A flake may need several wraps in one step: the last row starts more than two widths to the
    // left, and three widths bring it to w - 10.
    const Case cases[] = {
        {{300, 200}, {0, 0}},
        {{300, -5}, {0, h}},
        {{w + 10, 200}, {-w, 0}},
        {{-10 - 2 * w, h + 1}, {3 * w, -h}},
    };
    const float dt = 0.05f;
    for (const Case& c : cases) {
        SnowFlake& f = snow->flakes.front();
        f.phase = 1.0f;
        f.speed = 60.0f;
        f.depth = -1.1f;
        // The sway uses the phase after its advance: 1 + 2 * 0.05 = 1.1, which gives about 0.89
        // units.
        const float sway = 20.0f * std::sin(1.0f + 2.0f * dt) * dt;
        // The position that the step turns into c.seen.
        f.position = c.seen - centre * f.depth - Vector2(sway, -f.speed * dt);
        const Vector2 before = f.position;
        GameEngine::SetDeltaTime(dt);
        snow->Update();
        EXPECT_NEAR(f.screen.x, c.seen.x + c.shift.x, 1e-2f) << c.seen.x << "," << c.seen.y;
        EXPECT_NEAR(f.screen.y, c.seen.y + c.shift.y, 1e-2f) << c.seen.x << "," << c.seen.y;
        // Wrapping shifts the stored position as well as the screen place, so the flake goes on
        // from the new side in the next step.
        EXPECT_NEAR(f.position.x - before.x, sway + c.shift.x, 1e-2f);
        EXPECT_NEAR(f.position.y - before.y, -f.speed * dt + c.shift.y, 1e-2f);
        EXPECT_FLOAT_EQ(f.phase, 1.0f + 2.0f * dt);
    }
    for (const SnowFlake& f : snow->flakes) {
        EXPECT_GE(f.screen.x, 0.0f);
        EXPECT_LE(f.screen.x, w);
        EXPECT_GE(f.screen.y, 0.0f);
        EXPECT_LE(f.screen.y, h);
    }
    snow->Draw();
}

TEST_F(SnowTest, WithoutAScreenSizeTheFlakesAreNotWrappedForever)
{
    Snow* snow = MakeSnow();
    const Vector2 saved = DXRenderSystem::screen_size;
    DXRenderSystem::screen_size = Vector2(0, 0);
    // Far outside the view, so wrapping would be called for; with a width of 0, adding the width
    // would never bring the flake back.
    snow->flakes.front().position = Vector2(-5000, -5000);
    GameEngine::SetDeltaTime(0.05f);
    snow->Update();
    // The size is shared static state, so it is put back before the check.
    DXRenderSystem::screen_size = saved;
    EXPECT_LT(snow->flakes.front().screen.x, 0.0f);
}

}  // namespace
