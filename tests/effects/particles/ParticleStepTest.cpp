/*
 * Checks a trail of timed steps: when a new point moves the newest step and when it adds one, how
 * steps age away, and what Draw leaves on the screen. AddStep feeds the trail, Update ages it, and
 * GetSteps gives the steps back oldest first. No level is started, as the trail is built and
 * driven directly.
 */
#include <vector>

#include "effects/EffectsFixture.h"
#include "effects/particles/ParticleStep.h"

namespace {

class ParticleStepTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        WritePicture("step.tga", 4, 8);
    }

    static std::vector<Vector2> Positions(const ParticleStep& trail)
    {
        std::vector<Vector2> out;
        for (const ParticleStep::Step& s : trail.GetSteps())
            out.push_back(s.position);
        return out;
    }
};

TEST_F(ParticleStepTest, ANearStepMovesTheHeadAndAFarOneIsAppended)
{
    struct Case {
        Vector2 next;
        std::vector<Vector2> steps;
    };
    // The head follows while it stays within 20 units of the step before it.
    const Case cases[] = {
        {Vector2(15, 0), {Vector2(0, 0), Vector2(15, 0)}},
        {Vector2(20, 0), {Vector2(0, 0), Vector2(20, 0)}},
        {Vector2(25, 0), {Vector2(0, 0), Vector2(10, 0), Vector2(25, 0)}},
    };
    for (const Case& c : cases) {
        ParticleStep trail(1.0f, 0.1f, 0.0f, "step.tga");
        trail.AddStep(Vector2(0, 0), 1.0f);
        trail.AddStep(Vector2(10, 0), 1.0f);
        // The distance is taken from the step before the head, not from the head itself: 25 is
        // only 15 past the head at 10, but 25 past the step at 0, so it is appended.
        trail.AddStep(c.next, 2.0f);
        EXPECT_EQ(Positions(trail), c.steps) << c.next.x;
        EXPECT_EQ(trail.GetSteps().back().width, 2.0f);
        EXPECT_EQ(trail.GetSteps().back().life, 1.0f);
    }
}

TEST_F(ParticleStepTest, StepsAgeAndGoOnceTheirLifeIsPast)
{
    // Steps 50 units apart are too far for the head to follow, so each one is appended. After the
    // third update their lives are 0, 1 and 2 frames.
    ParticleStep trail(3 * kStep, 0.1f, 0.0f, "step.tga");
    trail.AddStep(Vector2(0, 0), 1.0f);
    trail.Update();
    trail.AddStep(Vector2(50, 0), 1.0f);
    trail.Update();
    trail.AddStep(Vector2(100, 0), 1.0f);
    trail.Update();
    EXPECT_EQ(Positions(trail), (std::vector<Vector2>{Vector2(0, 0), Vector2(50, 0), Vector2(100, 0)}));
    // A step stays while its life is 0 and goes once it falls below.
    trail.Update();
    trail.Update();
    EXPECT_EQ(Positions(trail), (std::vector<Vector2>{Vector2(100, 0)}));
    EXPECT_EQ(trail.GetSteps()[0].life, 0.0f);
    trail.Update();
    EXPECT_TRUE(trail.GetSteps().empty());
}

TEST_F(ParticleStepTest, ATrailIsDrawnAsARibbonWithThePictureAtItsHead)
{
    ParticleStep trail(1.0f, 0.1f, 0.0f, "step.tga");
    trail.AddStep(Vector2(8, 32), 1.0f);
    trail.Draw(2, 1, 1, 1, 1);
    // One step has no second end to span a ribbon to, and the head picture is held back with it.
    EXPECT_EQ(Red(8, 32), 0);

    trail.AddStep(Vector2(40, 32), 1.0f);
    trail.Draw(2, 1, 1, 1, 1);
    // The ribbon is the picture's height (8) across; the head picture, 4 x 8, sits on the newest step.
    EXPECT_EQ(Red(24, 35), 255);
    // Centred on y 32 the ribbon covers 28 to 36, and centred on x 40 the head covers 38 to 42, so
    // each pair of probes straddles an edge.
    EXPECT_EQ(Red(24, 37), 0);
    EXPECT_EQ(Red(41, 32), 255);
    EXPECT_EQ(Red(43, 32), 0);
}

} // namespace
