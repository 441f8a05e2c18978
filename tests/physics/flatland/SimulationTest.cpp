// Bodies stepped with the contact pass: what the game sees of the world.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cmath>

#include "WorldFixture.h"

namespace {

constexpr float kStep = 0.005f;
// Has to stay 1 / kStep: 200 steps of 0.005 make the one second that the loops below count in.
constexpr int kStepsPerSecond = 200;

// The world constants the game runs with.
class SimulationTest : public WorldFixture {
protected:
    SimulationTest()
    {
        world->SetCFM(0);
        world->SetERP(0.3f);
        dWorldSetQuickStepNumIterations(world->world, 7);
        world->SetContactMaxCorrectingVel(150);
        world->SetContactSurfaceLayer(0);
        world->SetGravity({0, -1500});
        dWorldSetQuickStepW(world->world, 1.3f);
    }

    void Step()
    {
        // Contacts come first, so that the step solves them for the positions the bodies have now.
        world->GenerateContacts();
        world->QuickStep(kStep);
    }
};

TEST_F(SimulationTest, BlockDroppedOnALineComesToRestAndStays)
{
    auto* line = MakeStatic(new Flatland::Line(vec2(0, 100), vec2(1000, 100)));
    world->AddStatic(line);
    auto* block = MakeBox({500, 200}, 40, 40);
    world->Add(block);
    dBodyID body = block->GetBody();

    // The line's height of 100 plus half the block's 40.
    const float restY = 120; // the block's bottom on the line
    // The block falls 80 at 1500, which takes about a third of a second; the rest of the second is
    // for settling.
    for (int i = 0; i < kStepsPerSecond; ++i)
        Step();
    ASSERT_NEAR(block->GetGeometry()->center.y, restY, 0.1f) << "not at rest after a second";
    for (int i = 0; i < 10 * kStepsPerSecond; ++i) {
        Step();
        ASSERT_NEAR(block->GetGeometry()->center.y, restY, 0.1f) << "step " << i;
        ASSERT_NEAR(block->GetGeometry()->center.x, 500, 0.1f) << "step " << i;
        ASSERT_NEAR(block->GetGeometry()->axis.y, 0, 1e-3f) << "step " << i;
        ASSERT_NEAR(dBodyGetLinearVel(body)[1], 0, 1) << "step " << i;
    }
    EXPECT_FALSE(world->IsCorrupt());
    EXPECT_GT(world->contactCount, 0);
}

TEST_F(SimulationTest, BallRollsDownATerrainSlopeAndStopsInTheDip)
{
    // A valley: down from (0, 300) to (500, 100), up again to (1000, 300).
    auto* terrain = new Flatland::Terrain(vec2(0, 300));
    terrain->push_back({500, 100});
    terrain->push_back({1000, 300});
    terrain->UpdateBounds();
    world->AddStatic(MakeStatic(terrain));
    auto* ball = MakeDynamic(new Flatland::Circle(vec2(200, 300), 10));
    ball->properties.bounce = 0;
    world->Add(ball);
    // Higher than the ball can be, so the first step replaces it.
    float lowest = 1e9f;
    for (int i = 0; i < 5 * kStepsPerSecond; ++i) {
        Step();
        lowest = std::fmin(lowest, ball->GetGeometry()->center.y);
    }
    // Frictionless, so it slides back and forth, but never through the ground.
    EXPECT_LT(lowest, 150);
    const Flatland::vec2 c = ball->GetGeometry()->center;
    // Both slopes change by 200 over 500, which is 0.4 per unit away from the dip: at x = 200 the
    // ground is at 100 + 300 * 0.4 = 220.
    const float groundY = 100 + std::fabs(c.x - 500) * 0.4f;
    // It is the ball's centre that must stay above the ground, so a contact may sink in by part of
    // the radius of 10 without failing the test.
    EXPECT_GT(c.y, groundY);
    EXPECT_FALSE(world->IsCorrupt());
}

} // namespace
