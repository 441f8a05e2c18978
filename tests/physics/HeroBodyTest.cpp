// The hero's body: its circles, side tests, side events and brake.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include "PhysicsFixture.h"
#include "physics/PhysicsBoxObjectStatic.h"

namespace {

// The body from (0, 0) to (40, 100): hw 20, hh 50, d 30, at rest, upright.
class HeroBodyTest : public PhysicsFixture {
protected:
    // Made for each test but not in the world until the test adds it.
    HeroBody* hero = Make<HeroBody>(Vector2(0, 0), Vector2(40, 100));
};

// The circles sit d = 30 above and below the middle at y = 50, with the half width 20 as radius,
// so they reach exactly to 0 and 100. The colliding wheel is 20.5, half a unit larger than the
// circle used by the side tests.
TEST_F(HeroBodyTest, CirclesOfTheUprightBody)
{
    EXPECT_EQ(hero->GetUpCircle().centre, Vector2(20, 80));
    EXPECT_EQ(hero->GetUpCircle().r, 20);
    EXPECT_EQ(hero->GetDownCircle().centre, Vector2(20, 20));
    EXPECT_EQ(hero->GetDownCircle().r, 20);
    const auto& children = hero->object.GetGeometry()->children;
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(static_cast<const Flatland::Circle&>(*children[2]).radius, 20.5f);
    EXPECT_EQ(children[1]->center.y, 80);
    EXPECT_NE(hero->rotationLock, nullptr);
    EXPECT_TRUE(hero->brakeRequest);
    EXPECT_EQ(hero->brakeRate, 0);
}

TEST_F(HeroBodyTest, SideTests)
{
    // The values index the columns of the table and the results below, so all three must keep the
    // same order; TestCount has to stay last.
    enum Test { UpMin, Up, Up2, Down, DownFrag, DownFragMin, Down2, Left, Right, TestCount };
    struct Case {
        Vector2 p;
        bool expected[TestCount];
    };
    //                 UpMin  Up     Up2    Down   DFrag  DFMin  Down2  Left   Right
    const Case cases[] = {
        {{20, -1.9f}, {false, false, false, true, true, true, true, false, false}},
        {{20, 21}, {false, false, false, false, false, false, false, false, false}},   // above the centre
        {{41, 20}, {false, false, false, false, false, false, false, false, false}},   // dy = 0
        {{35, 85}, {false, false, false, false, false, false, false, false, true}},    // 5 >= 6 fails
        {{22, 99}, {true, true, true, false, false, false, false, false, false}},
        {{0, 80}, {false, false, false, false, false, false, false, true, false}},     // side of the head
        {{40, 20}, {false, false, false, false, false, false, false, false, true}},    // side of the feet
        {{0, 50}, {false, false, false, false, false, false, false, true, false}},     // side of the middle
        {{39.4f, 50}, {false, false, false, false, false, false, false, false, true}},
        {{36, 10}, {false, false, false, true, true, false, true, false, false}},      // dy/dx 0.625
        {{40, 15}, {false, false, false, false, true, false, true, false, false}},     // dy/dx 0.25
        {{20, 101}, {false, false, false, false, false, false, false, false, false}},  // beyond the head
        // The up tests compare magnitudes only: below the up circle's centre passes.
        {{20, 65}, {true, true, true, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const bool actual[TestCount] = {
            hero->TestUpIntersectionMin(c.p),       hero->TestUpIntersection(c.p),
            hero->TestUpIntersection2(c.p),         hero->TestDownIntersection(c.p),
            hero->TestDownIntersectionFrag(c.p),    hero->TestDownIntersectionFragMin(c.p),
            hero->TestDownIntersection2(c.p),       hero->TestLeftIntersection(c.p),
            hero->TestRightIntersection(c.p)};
        for (int t = 0; t < TestCount; ++t)
            EXPECT_EQ(actual[t], c.expected[t]) << "point (" << c.p.x << ", " << c.p.y << "), test " << t;
    }
}

TEST_F(HeroBodyTest, SideTestsFollowTheBody)
{
    physics->Add(hero);
    // MoveTo sets the middle of the body, so the down circle's centre is at 350 - 30 = 320. The
    // point tested next is again 21.9 below it, as in the first row of the table above.
    hero->MoveTo({520, 350});
    EXPECT_EQ(hero->GetDownCircle().centre, Vector2(520, 320));
    EXPECT_TRUE(hero->TestDownIntersection(Vector2(520, 298.1f)));
    EXPECT_TRUE(hero->TestLeftIntersection(Vector2(500, 350)));
}

// At most one event is raised per contact, and a point that matches no side, such as the middle of
// the body, raises none.
TEST_F(HeroBodyTest, ContactRaisesTheFirstMatchingSideEvent)
{
    SideRecorder sides;
    sides.Listen(*hero);
    struct Case {
        Vector2 p;
        const char* expected;
    };
    // The centre's x is that of the bounding box, 20.
    const Case cases[] = {{{0, 50}, "left"}, {{40, 50}, "right"}, {{20, -1}, "down"},
                          {{22, 99}, "up"},  {{20, 50}, nullptr}};
    for (const Case& c : cases) {
        sides.heard.clear();
        hero->OnCollistion(nullptr, c.p);
        if (c.expected)
            EXPECT_EQ(sides.heard, std::vector<std::string>{c.expected}) << c.p.x << ", " << c.p.y;
        else
            EXPECT_TRUE(sides.heard.empty());
    }
}

TEST_F(HeroBodyTest, LandingOnTheFloorRaisesTheDownEvent)
{
    struct Feet {
        int down = 0;
        void Down(PhysicsObject*, const Vector2&) { ++down; }
        DelegateProvider delegates;
    } feet;
    hero->downEvent.Add(feet.delegates.NewDelegate(&feet, &Feet::Down));
    auto* floor = Make<PhysicsBoxObjectStatic>(Vector2(-500, -100), Vector2(500, 0));
    physics->AddCollider(floor);
    // The middle at 60 puts the feet 10 above the floor's top at y = 0, near enough to land within
    // the 30 updates.
    hero->MoveTo({20, 60});
    physics->Add(hero);
    for (int i = 0; i < 30; ++i)
        physics->Update();
    EXPECT_GT(feet.down, 0);
    EXPECT_NEAR(hero->GetAxisAngle(), 0, 0.01f);  // the lock keeps it upright
}

// One update takes rate times time step off the horizontal speed, here 3000 * 0.02 = 60, so 400
// becomes 340. The speed stops at 0 rather than changing sign, and the vertical speed is
// untouched.
TEST_F(HeroBodyTest, OneShotBrake)
{
    struct Case {
        float vx;
        float rate;
        float expected;
        bool requestAfter;
    };
    const Case cases[] = {
        {40, 3000, 0, false},    // 40 - 60 would turn round
        {-40, 3000, 0, false},
        {400, 3000, 340, false},
        {0, 3000, 0, true},      // waits for a horizontal speed
    };
    GameEngine::SetDeltaTime(0.02f);
    physics->Add(hero);
    for (const Case& c : cases) {
        hero->brakeRequest = true;
        hero->brakeRate = c.rate;
        hero->SetVelocity({c.vx, 5});
        // The body is updated directly and the world is not stepped, so gravity does not alter the
        // speeds being compared.
        hero->Update();
        EXPECT_FLOAT_EQ(hero->GetVelocity().x, c.expected) << c.vx;
        EXPECT_FLOAT_EQ(hero->GetVelocity().y, 5) << c.vx;
        EXPECT_EQ(hero->brakeRequest, c.requestAfter) << c.vx;
    }
    // Once spent, the brake does nothing until asked again.
    hero->SetVelocity({400, 0});
    // The last case had no horizontal speed and left its request standing. This update spends it,
    // 400 to 340, and the later ones find none.
    hero->Update();
    hero->Update();
    EXPECT_FLOAT_EQ(hero->GetVelocity().x, 340);
    hero->Update();
    EXPECT_FLOAT_EQ(hero->GetVelocity().x, 340);
}

} // namespace
