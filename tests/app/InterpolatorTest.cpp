/*
 * Steps interpolators by hand and compares the values they reach. The length of a step depends on
 * the frame time held by GameEngine, which is shared by all interpolators, so a test sets it
 * before it updates. AngleInterpolator is checked for the way it shifts angles by whole turns, so
 * that the path between them is at most half a turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/engine/AngleInterpolator.h"
#include "app/engine/GameEngine.h"
#include "app/engine/Interpolator.h"

namespace {

// One row describes a single update: the starting values, the frame time, and where current must
// be afterwards.
struct StepCase {
    float current, target, speed, dt, expected;
};

// The update is passed as a member pointer so that both kinds of movement run through the same
// checks. The target must come out unchanged.
void RunSteps(const StepCase* cases, size_t count, void (Interpolator::*update)())
{
    for (size_t i = 0; i < count; ++i) {
        const StepCase& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " speed " << c.speed
                                        << " dt " << c.dt);
        Interpolator in;
        in.Set(c.current, c.target, c.speed);
        GameEngine::SetDeltaTime(c.dt);
        (in.*update)();
        EXPECT_FLOAT_EQ(in.current, c.expected);
        EXPECT_FLOAT_EQ(in.target, c.target);
    }
}

TEST(InterpolatorTest, StartsAtRest)
{
    Interpolator in;
    // The frame time is not zero, so the values stay put because of the zero speed and gap and not
    // because no time passes.
    GameEngine::SetDeltaTime(0.05f);
    in.Update();
    in.LinearUpdate();
    EXPECT_EQ(in.speed, 0.0f);
    EXPECT_EQ(in.current, 0.0f);
    EXPECT_EQ(in.target, 0.0f);
}

TEST(InterpolatorTest, UpdateApproachesInProportionAndNeverOvershoots)
{
    // The step is gap * speed * frame time: from 0 to 10 at speed 1 and 0.5 it is 10 * 1 * 0.5 =
    // 5.
    const StepCase cases[] = {
        {0, 10, 100, 0.05f, 10},  // the step of 50 would pass the target
        {0, 10, 1, 0.5f, 5},
        {10, 0, 1, 0.5f, 5},
        {0, -10, 100, 0.05f, -10},
        {0, 10, 20, 0.05f, 10},   // a step of exactly the gap lands on it
        {3, 3, 5, 0.1f, 3},
    };
    RunSteps(cases, std::size(cases), &Interpolator::Update);
}

TEST(InterpolatorTest, LinearUpdateMovesAtConstantSpeedAndSnapsToTarget)
{
    // The step is speed * frame time whatever the gap, here 20 * 0.1 = 2, so 0 becomes 2 and 10
    // becomes 8.
    const StepCase cases[] = {
        {0, 10, 20, 0.1f, 2},
        {10, 0, 20, 0.1f, 8},
        {9, 10, 20, 0.1f, 10},    // less than a step away
        {-9, -10, 20, 0.1f, -10},
        {5, 5, 20, 0.1f, 5},
    };
    RunSteps(cases, std::size(cases), &Interpolator::LinearUpdate);
}

TEST(InterpolatorTest, RepeatedUpdatesStayOnTheNearSideOfTheTarget)
{
    for (auto update : {&Interpolator::Update, &Interpolator::LinearUpdate}) {
        Interpolator in;
        // The gap is 11. Linear steps of 30 * 0.02 = 0.6 close it in 19 frames, while the
        // proportional update leaves 40 percent of it each frame, so 200 frames are ample for
        // both.
        in.Set(-4, 7, 30);
        GameEngine::SetDeltaTime(0.02f);
        float previous = in.current;
        for (int frame = 0; frame < 200; ++frame) {
            (in.*update)();
            ASSERT_GE(in.current, previous);
            ASSERT_LE(in.current, 7.0f);
            previous = in.current;
        }
        EXPECT_NEAR(in.current, 7.0f, 1e-3f);
    }
}

struct AngleCase {
    float current, target, expected_current, expected_target;
};

TEST(AngleInterpolatorTest, SetAngleBringsBothAnglesIntoOneTurn)
{
    // The expected values follow from taking a turn off both angles when neither is negative, then
    // adding a turn to the lower one if they are more than 180 apart. So 350 and 10 become -10 and
    // -350, and then -10 and 10.
    const AngleCase cases[] = {
        {350, 10, -10, 10},       // the target moves up a turn
        {10, 350, 10, -10},       // the current angle moves up a turn
        {90, 45, -270, -315},     // already close: only the whole turn comes off
        {0, 0, -360, -360},
        {360, 30, 0, 30},         // both stay in the first turn
        {-10, 200, 350, 200},
        {200, -10, 200, 350},
        {-90, -80, -90, -80},
        {180, 0, -180, -360},     // exactly half a turn apart is close enough
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << ", " << c.target);
        AngleInterpolator a;
        a.SetAngle(c.current, c.target, 2.5f);
        EXPECT_FLOAT_EQ(a.current, c.expected_current);
        EXPECT_FLOAT_EQ(a.target, c.expected_target);
        EXPECT_FLOAT_EQ(a.speed, 2.5f);
    }
}

TEST(AngleInterpolatorTest, SetNewAngleAndUpdateValuesNormaliseTheStoredAngles)
{
    AngleInterpolator a;
    a.SetAngle(350, 10, 1);
    a.SetNewAngle(350);  // current -10 against 350: the current angle moves up
    EXPECT_FLOAT_EQ(a.current, 350);
    EXPECT_FLOAT_EQ(a.target, 350);

    // Writing the fields directly leaves them as they are, so update_values has to bring them
    // together: 10 and 350 become -350 and -10, and then 10 and -10.
    a.current = 10;
    a.target = 350;
    a.update_values();
    EXPECT_FLOAT_EQ(a.current, 10);
    EXPECT_FLOAT_EQ(a.target, -10);
}

TEST(AngleInterpolatorTest, HugeAndInfiniteAnglesDoNotHang)
{
    AngleInterpolator a;
    // Near 1e10 neighbouring floats are 1024 apart, so taking off 360 changes nothing and a loop
    // waiting for the angle to shrink would never end. The target still loses its turn: 5 - 360 =
    // -355.
    a.SetAngle(1e10f, 5, 1);
    EXPECT_FLOAT_EQ(a.target, -355);

    a.SetAngle(std::numeric_limits<float>::infinity(), 5, 1);
    EXPECT_FLOAT_EQ(a.target, 5);
}

}  // namespace
