// The level's physics manager: stepping, speed limits, registration, queries.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "PhysicsFixture.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsBoxObjectStatic.h"

namespace {

// Drives one physics manager through whole frames and queries and checks what it leaves in its
// bodies, its counters and the ODE world. A test sets the frame time through GameEngine, calls
// Update, then reads speeds, stepTime and stepRemainder back. The remainder is static, so it
// outlives a level, and tests that compare it need a known starting value. The helper boxes are
// registered on creation, and their category bits decide which query masks find them. The thread
// and death tests at the end run without the fixture, because they build their own system or need
// none to exist.
class PhysicsSystemTest : public PhysicsFixture {
protected:
    // A 20 x 20 box around the centre, registered, category bits as given.
    PhysicsBoxObject* Box(const Vector2& centre, unsigned category = 1)
    {
        auto* box = Make<PhysicsBoxObject>(centre - Vector2(10, 10), centre + Vector2(10, 10));
        // The category is in place before Add, so the box is never registered with bits other than
        // those the test asked for.
        box->GetObject()->properties.category = category;
        physics->Add(box);
        return box;
    }

    // Sub-steps of the last frame, from the carried remainder.
    int StepsOf(float dt, float remainderBefore) const
    {
        // Time spent is what came in minus what is left over: for a 1/60 s frame from zero,
        // (0.0166667 - 0.0000083) / 0.0083292 = 2. Rounding matters, since the float quotient may
        // fall just under 2 and a plain cast would give 1. It divides by the current stepTime, so
        // call it before another Update changes that.
        return static_cast<int>(
            std::lround((dt + remainderBefore - PhysicsSystem::stepRemainder) / physics->stepTime));
    }
};

TEST_F(PhysicsSystemTest, ConstructionSetsTheWorldConstantsAndTheInstance)
{
    EXPECT_EQ(PhysicsSystem::Instance(), physics);
    EXPECT_EQ(physics->GetClassName(), "PhysicsSystem");
    EXPECT_FLOAT_EQ(physics->gravity, 1500);
    dVector3 g;
    dWorldGetGravity(physics->world.world, g);
    // The member holds gravity as a positive size; the world gets it negated, so y points up and
    // bodies fall towards negative y.
    EXPECT_FLOAT_EQ(g[1], -1500);
    EXPECT_FLOAT_EQ(dWorldGetERP(physics->world.world), 0.3f);
    EXPECT_EQ(dWorldGetQuickStepNumIterations(physics->world.world), 7);
    EXPECT_FLOAT_EQ(dWorldGetQuickStepW(physics->world.world), 1.3f);
    EXPECT_FLOAT_EQ(dWorldGetContactMaxCorrectingVel(physics->world.world), 150);
    // This is the value before a first Update, which replaces it with a length worked out from the
    // frame time.
    EXPECT_FLOAT_EQ(physics->stepTime, 0.005f);
    EXPECT_EQ(physics->fineStepA + physics->fineStepB + physics->fineStepC, 0);
}

TEST_F(PhysicsSystemTest, InstanceIsClearedWithTheSystem)
{
    // Destroying the game destroys its managers, the physics system among them. The fixture's
    // physics pointer is not set again here, so it must not be used after this line.
    game.reset();
    EXPECT_EQ(PhysicsSystem::Instance(), nullptr);
    // Puts a live game with a collider system back, this time without physics, so the fixture does
    // not end the test on an empty pointer.
    game = std::make_unique<Game>();
    colliders = new ColliderSystem();
    colliders->ListenToLevelLoaded(game->level_loaded);
    game->managers.addManager(colliders);
}

TEST_F(PhysicsSystemTest, SubStepsFollowTheFrameTimeAndTheCountdowns)
{
    // One row per frame: the frame time, the three countdowns before it, then the expected
    // sub-step length, sub-step count and remainder.
    struct Case {
        const char* name;
        float dt;
        int fineA, fineB, fineC;
        float step;
        int steps;
        float remainder;
    };
    const float sixtieth = 1.0f / 60.0f;
    // A sub-step is the frame time over 2.001, held between 0.0001 and 0.015, and a refined frame
    // divides it by a further 1.5. So 0.05 gives 0.02499, cut to 0.015: three sub-steps use 0.045
    // and leave 0.005. Refined, 1/60 gives 0.0055528, and three sub-steps use the same time as two
    // normal ones, hence the same remainder.
    const Case cases[] = {
        {"normal frame", sixtieth, 0, 0, 0, sixtieth / 2.001f, 2, 8.33e-6f},
        {"long frame, clamped", 0.05f, 0, 0, 0, 0.015f, 3, 0.005f},
        {"first countdown set to 2", sixtieth, 2, 0, 0, sixtieth / 2.001f / 1.5f, 3, 8.33e-6f},
        {"second countdown set to 2", sixtieth, 0, 2, 0, sixtieth / 2.001f / 1.5f, 3, 8.33e-6f},
        {"countdown set to 1 is spent first", sixtieth, 1, 1, 0, sixtieth / 2.001f, 2, 8.33e-6f},
        {"third countdown does not refine", sixtieth, 0, 0, 2, sixtieth / 2.001f, 2, 8.33e-6f},
        {"short frame, clamped below", 0.0001f, 0, 0, 0, 0.0001f, 1, 0.0f},
    };
    PhysicsBoxObject* box = Box({1000, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEngine::SetDeltaTime(c.dt);
        // Each row starts from zero, because the remainder of the row before would be added to
        // this frame's time and StepsOf is told that nothing was carried.
        PhysicsSystem::stepRemainder = 0;
        physics->fineStepA = c.fineA;
        physics->fineStepB = c.fineB;
        physics->fineStepC = c.fineC;
        // The box is shared by all rows. Without the reset, the speed gained in earlier rows would
        // add to the fall measured below.
        box->MoveTo({1000, 500});
        box->SetVelocity({0, 0});
        physics->Update();
        EXPECT_NEAR(physics->stepTime, c.step, 1e-7f);
        EXPECT_EQ(StepsOf(c.dt, 0), c.steps);
        EXPECT_NEAR(PhysicsSystem::stepRemainder, c.remainder, 2e-7f);
        // The body fell for exactly those sub-steps.
        EXPECT_NEAR(box->GetVelocity().y, -1500 * c.steps * c.step, 1e-3f);
        // A countdown drops by one per frame and stops at zero. It drops before it is consulted,
        // which is why 2 refines this frame and 1 does not.
        EXPECT_EQ(physics->fineStepA, std::max(c.fineA - 1, 0));
        EXPECT_EQ(physics->fineStepC, std::max(c.fineC - 1, 0));
    }
}

TEST_F(PhysicsSystemTest, NormalFrameSubStepLength)
{
    // The expected values are written out as numbers, so a mistake in the formula cannot hide in
    // both the code and the test. They hold only for a 1/60 s frame that starts with no remainder.
    physics->Update();
    EXPECT_NEAR(physics->stepTime, 0.0083292f, 1e-7f);
    EXPECT_NEAR(PhysicsSystem::stepRemainder, 8.33e-6f, 1e-7f);
}

TEST_F(PhysicsSystemTest, TheSurplusAddsOneSubStepEveryFiveHundredFrames)
{
    // Weak gravity keeps the body below the speed limits: its speed counts
    // the sub-steps of all frames.
    physics->world.SetGravity({0, -1});
    // A frame leaves 1/1000 of a sub-step over: 0.00000833 against 0.0083292. The leftovers fill
    // one extra sub-step around the thousandth frame, so 1200 frames make 2 * 1200 + 1 = 2401.
    PhysicsBoxObject* box = Box({1000, 500});
    for (int frame = 0; frame < 1200; ++frame)
        physics->Update();
    const float step = (1.0f / 60.0f) / 2.001f;
    // With gravity at 1, the speed is the number of sub-steps times their length, about 20. The
    // tolerance is a quarter of a sub-step, so a single one too many or too few fails.
    EXPECT_NEAR(box->GetVelocity().y, -2401 * step, step / 4);
}

TEST_F(PhysicsSystemTest, TheRemainderIsCarriedIntoTheNextLevel)
{
    // One frame leaves a remainder above zero; with zero, a constructor that cleared it would go
    // unnoticed.
    physics->Update();
    const float carried = PhysicsSystem::stepRemainder;
    game.reset();
    game = std::make_unique<Game>();
    // The larger corner comes first in Box2. The constructor ends the program on a level box given
    // the other way round.
    physics = new PhysicsSystem(Box2(Vector2(100, 100), Vector2(0, 0)));
    colliders = new ColliderSystem();
    colliders->ListenToLevelLoaded(game->level_loaded);
    game->managers.addManager(physics);
    game->managers.addManager(colliders);
    EXPECT_FLOAT_EQ(PhysicsSystem::stepRemainder, carried);
}

TEST_F(PhysicsSystemTest, SpeedLimitsApplyOncePerFrame)
{
    struct Case {
        Vector2 velocity;
        Vector2 limit;
        Vector2 expected;
    };
    // Two limits act in turn: falling speed is cut to 2000, then each axis is cut to its own part
    // of maxVelocity with the sign kept. The axes are independent, so (-1200, 1200) under (100,
    // 100) becomes (-100, 100) and is not scaled by its length.
    const Case cases[] = {
        {{0, -3000}, {1000, 1000}, {0, -1000}},   // -2000 first, then the vertical limit
        {{0, -3000}, {1000, 5000}, {0, -2000}},   // the fall limit alone
        {{0, -2500}, {300, 200}, {0, -200}},
        {{1500, 0}, {1000, 1000}, {1000, 0}},
        {{-1500, 0}, {1000, 1000}, {-1000, 0}},
        {{0, 1500}, {1000, 1000}, {0, 1000}},
        {{500, -500}, {1000, 1000}, {500, -500}},
        {{-1200, 1200}, {100, 100}, {-100, 100}},
    };
    PhysicsBoxObject* box = Box({1000, 500});
    // With gravity on, a frame would add about 25 units of falling speed and blur the expected
    // values.
    dBodySetGravityMode(box->GetObject()->GetBody(), 0);
    for (const Case& c : cases) {
        box->maxVelocity = c.limit;
        box->SetVelocity(c.velocity);
        physics->Update();
        EXPECT_NEAR(box->GetVelocity().x, c.expected.x, 1e-3f) << c.velocity.x << ", " << c.velocity.y;
        EXPECT_NEAR(box->GetVelocity().y, c.expected.y, 1e-3f) << c.velocity.x << ", " << c.velocity.y;
    }
}

TEST_F(PhysicsSystemTest, BrokenBodyIsStoppedAndLoggedWhileOthersMoveOn)
{
    CaptureLog();
    PhysicsBoxObject* broken = Box({500, 500});
    PhysicsBoxObject* healthy = Box({1500, 500});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Written straight into the ODE body, past the object's own SetVelocity, as a solver gone
    // wrong would leave it.
    dBodySetLinearVel(broken->GetObject()->GetBody(), nan, 0, 0);
    physics->Update();
    EXPECT_TRUE(std::isfinite(broken->GetVelocity().x));
    EXPECT_TRUE(std::isfinite(broken->GetPos().x));
    EXPECT_FALSE(physics->world.IsCorrupt());
    // Two full sub-steps of gravity, about -25: the broken neighbour costs the healthy body no
    // part of its frame.
    EXPECT_NEAR(healthy->GetVelocity().y, -1500 * 2 * physics->stepTime, 1e-3f);
    EXPECT_NE(Log().find("PhysicsSystem: stopped a PhysicsBoxObject whose state is not finite"), std::string::npos);
}

TEST_F(PhysicsSystemTest, BodyThatLostItsPlaceIsTakenOutOfTheWorld)
{
    PhysicsBoxObject* lost = Box({500, 500});
    const float inf = std::numeric_limits<float>::infinity();
    // A body with a bad speed can be stopped where it is, but an infinite position leaves no place
    // to keep it. The object is therefore put to sleep and removed from the world, while the
    // object itself stays alive.
    dBodySetPosition(lost->GetObject()->GetBody(), inf, 0, 0);
    physics->Update();
    EXPECT_FALSE(physics->IsExistObject(lost));
    EXPECT_FALSE(lost->awake);
    EXPECT_FALSE(dBodyIsEnabled(lost->GetObject()->GetBody()));
    // A second frame shows that the removed body no longer reaches the solver.
    physics->Update();
    EXPECT_FALSE(physics->world.IsCorrupt());
}

TEST_F(PhysicsSystemTest, BrokenFrameTimeNeitherStepsNorPoisonsTheRemainder)
{
    PhysicsBoxObject* box = Box({1000, 500});
    GameEngine::SetDeltaTime(std::numeric_limits<float>::quiet_NaN());
    physics->Update();
    // A NaN stored here would spoil the sums of later frames and, the remainder being static, of
    // later levels too.
    EXPECT_EQ(PhysicsSystem::stepRemainder, 0.0f);
    EXPECT_EQ(box->GetVelocity().y, 0.0f);
    GameEngine::SetDeltaTime(1.0f / 60.0f);
    physics->Update();
    EXPECT_LT(box->GetVelocity().y, 0.0f);
}

TEST_F(PhysicsSystemTest, AddRegistersAndInstallsTheCallbackOnlyForSubscribers)
{
    Listener listener;
    auto* quiet = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    auto* listening = Make<PhysicsBoxObject>(Vector2(20, 0), Vector2(30, 10));
    auto* late = Make<PhysicsBoxObject>(Vector2(40, 0), Vector2(50, 10));
    // Subscribed before Add, which looks for subscribers at that moment and sets the callback flag
    // accordingly.
    listening->vetoEvent.Add(listener.delegates.NewDelegate(&listener, &Listener::OnVeto));
    // Leftover speeds from before registration; Add has to clear both the linear and the angular
    // one.
    dBodySetLinearVel(quiet->GetObject()->GetBody(), 5, 6, 0);
    dBodySetAngularVel(quiet->GetObject()->GetBody(), 0, 0, 7);
    physics->Add(quiet);
    physics->Add(listening);
    physics->Add(late);
    // Subscribing after Add does not turn the flag on, so an object that needs collision callbacks
    // must have its subscriber first.
    listener.ListenCollision(*late);
    EXPECT_FALSE(quiet->GetObject()->properties.callback);
    EXPECT_TRUE(listening->GetObject()->properties.callback);
    EXPECT_FALSE(late->GetObject()->properties.callback);
    EXPECT_EQ(quiet->GetObject()->user, quiet);
    EXPECT_TRUE(quiet->awake);
    EXPECT_EQ(quiet->GetVelocity().x, 0);
    EXPECT_EQ(quiet->GetVelocity().y, 0);
    EXPECT_EQ(quiet->GetVelocityAng(), 0);
    EXPECT_TRUE(physics->IsExistObject(quiet));
}

TEST_F(PhysicsSystemTest, DelAndTheFastFormsMoveObjectsInAndOutOfTheWorld)
{
    PhysicsBoxObject* box = Box({100, 100});
    // DelFast and AddFast undo each other: the object leaves the world asleep and comes back
    // awake. Del also clears the registered flag.
    physics->DelFast(box);
    EXPECT_FALSE(box->awake);
    EXPECT_FALSE(physics->IsExistObject(box));
    physics->AddFast(box);
    EXPECT_TRUE(box->awake);
    EXPECT_TRUE(physics->IsExistObject(box));
    physics->Del(box);
    EXPECT_FALSE(box->awake);
    EXPECT_FALSE(box->registered);
    EXPECT_FALSE(physics->IsExistObject(box));
    EXPECT_FALSE(physics->TestIntersection(Box2(Vector2(200, 200), Vector2(0, 0)), 1));
}

TEST_F(PhysicsSystemTest, AreaQueriesMatchByCategoryMask)
{
    Box({100, 100}, 0x5);
    const Box2 area(Vector2(105, 105), Vector2(95, 95));
    const Box2 elsewhere(Vector2(505, 505), Vector2(495, 495));
    struct Case {
        unsigned mask;
        bool expected;
    };
    // A query matches when mask and category share a bit. Category 5 holds bits 1 and 4, so 5 & 4
    // is a hit, 5 & 2 is a miss, and mask 0 finds nothing.
    for (const Case& c : {Case{1, true}, Case{4, true}, Case{2, false}, Case{0, false}}) {
        EXPECT_EQ(physics->TestIntersection(area, c.mask), c.expected) << c.mask;
        EXPECT_EQ(physics->TestIntersection(Vector2(100, 100), c.mask), c.expected) << c.mask;
        EXPECT_EQ(physics->TestIntersection(Line2({90, 100}, {110, 100}), c.mask), c.expected) << c.mask;
        EXPECT_EQ(physics->FindIntersection(area, c.mask).size(), c.expected ? 1u : 0u) << c.mask;
    }
    // The mask has all bits set, so only the place can make these queries miss.
    EXPECT_FALSE(physics->TestIntersection(elsewhere, 0xFFFFFFFF));
    EXPECT_TRUE(physics->FindIntersection(elsewhere, 0xFFFFFFFF).empty());
    EXPECT_TRUE(physics->FindIntersection(Vector2(500, 500), 0xFFFFFFFF).empty());
}

TEST_F(PhysicsSystemTest, QueryResultsComeInRegistrationOrder)
{
    // Made in one order, registered in another.
    auto* first = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(30, 30));
    auto* second = Make<PhysicsBoxObject>(Vector2(10, 0), Vector2(40, 30));
    auto* third = Make<PhysicsBoxObject>(Vector2(20, 0), Vector2(50, 30));
    for (PhysicsObject* p : {static_cast<PhysicsObject*>(third), static_cast<PhysicsObject*>(first),
                             static_cast<PhysicsObject*>(second)}) {
        p->GetObject()->properties.category = 1;
        physics->Add(p);
    }
    const Box2 area(Vector2(50, 30), Vector2(0, 0));
    const PhysicsSystem::ObjectList found = physics->FindIntersection(area, 1);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], third);
    EXPECT_EQ(found[1], first);
    EXPECT_EQ(found[2], second);
    // The segment runs through first, second and third in that order, yet the result must keep
    // registration order and not sort by distance.
    const PhysicsSystem::ObjectList onSegment = physics->FindIntersection(Line2({0, 15}, {50, 15}), 1);
    EXPECT_EQ(onSegment, found);
}

TEST_F(PhysicsSystemTest, NearestHitOfASegment)
{
    // The farther box is registered first, so an answer that took the first match instead of the
    // nearest would fail. The boxes span x 290 to 310 and 190 to 210, and 260 lies between them.
    Box({300, 100});
    Box({200, 100});
    Vector2 hit(-1, -1);
    EXPECT_TRUE(physics->FindIntersection(Line2({100, 100}, {400, 100}), hit, 1));
    EXPECT_LT(hit.x, 260);  // on the nearer box
    EXPECT_GT(hit.x, 180);
    // Coming from the other side the other box is nearer.
    EXPECT_TRUE(physics->FindIntersection(Line2({400, 100}, {100, 100}), hit, 1));
    EXPECT_GT(hit.x, 260);
    // On a miss the output point keeps the caller's value, whether the segment passes beside the
    // boxes or the mask excludes them.
    Vector2 untouched(-1, -1);
    EXPECT_FALSE(physics->FindIntersection(Line2({100, 300}, {400, 300}), untouched, 1));
    EXPECT_EQ(untouched, Vector2(-1, -1));
    EXPECT_FALSE(physics->FindIntersection(Line2({100, 100}, {400, 100}), untouched, 2));
    EXPECT_EQ(untouched, Vector2(-1, -1));
}

TEST_F(PhysicsSystemTest, BodyQueriesSkipBodilessAndSleepingObjects)
{
    PhysicsBoxObject* moving = Box({100, 100});
    PhysicsBoxObject* sleeping = Box({110, 100});
    auto* fixed = Make<PhysicsBoxObjectStatic>(Vector2(90, 90), Vector2(130, 110));
    fixed->GetObject()->properties.category = 1;
    physics->Add(fixed);
    physics->DelFast(sleeping);
    const Box2 area(Vector2(140, 140), Vector2(60, 60));
    const PhysicsSystem::ObjectList bodies = physics->FindIntersectionD(area, 1);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], moving);
    EXPECT_TRUE(physics->FindIntersectionD(area, 2).empty());

    // The list starts with an entry to show that found objects are appended and the caller's
    // content is kept.
    std::deque<PhysicsObject*> out{fixed};
    physics->GetIntersectedObjects(area, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], fixed);
    EXPECT_EQ(out[1], moving);
    // The two are the moving and the static box, and only the moving one is active. The sleeping
    // box appears in neither count.
    EXPECT_EQ(physics->GetAllObjectsCount(), 2);
    EXPECT_EQ(physics->GetActiveObjectsCount(), 1);

    // The dynamic cells: the sleeping body is out, the bodiless box in.
    physics->CalcObjectsArrayD(area);
    EXPECT_EQ(physics->GetAllObjectsCount(), 2);
    EXPECT_EQ(physics->GetActiveObjectsCount(), 1);
    physics->AddFast(sleeping);
    physics->CalcObjectsArrayD(area);
    EXPECT_EQ(physics->GetAllObjectsCount(), 3);
}

TEST_F(PhysicsSystemTest, TestIntersectionIOIgnoresTheListedObjects)
{
    PhysicsBoxObject* a = Box({100, 100});
    PhysicsBoxObject* b = Box({200, 100});
    const Line2 s({50, 100}, {250, 100});
    // The segment crosses both boxes, so ignoring one still leaves the other to answer.
    EXPECT_TRUE(physics->TestIntersectionIO(s, 1, {a}));
    EXPECT_FALSE(physics->TestIntersectionIO(s, 1, {a, b}));
}

TEST(PhysicsSystemThreadsTest, LevelsStepOnTheChosenThreadsAndDefaultToTheCoresUpToALimit)
{
    // The thread count is static and outlives a level, so it is saved here and put back at the end
    // for the tests that follow.
    const unsigned chosen = PhysicsSystem::GetStepThreads();
    // hardware_concurrency may return 0 when the number is unknown; the lower bound turns that
    // into one thread.
    EXPECT_EQ(chosen, std::clamp(std::thread::hardware_concurrency(), 1u, PhysicsSystem::kMaxStepThreads));
    struct Case {
        unsigned asked;
        unsigned used;
    };
    for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.asked);
        PhysicsSystem::SetStepThreads(c.asked);
        // Built after the setting is made, since the level's world is expected to carry the count
        // chosen before its construction. A request for 0 runs on one thread.
        const PhysicsSystem level(Box2(Vector2(100, 100), Vector2(0, 0)));
        EXPECT_EQ(level.world.GetStepThreads(), c.used);
    }
    PhysicsSystem::SetStepThreads(chosen);
}

TEST(PhysicsSystemDeathTest, UnusableLevelBoxIsFatal)
{
    // The smaller corner is given first, which is the wrong way round. The statement runs in a
    // child process, so its exit does not end the test run.
    EXPECT_EXIT(PhysicsSystem(Box2(Vector2(0, 0), Vector2(100, 100))), ::testing::ExitedWithCode(EXIT_FAILURE),
                "do not make a usable collision grid");
}

TEST(PhysicsSystemDeathTest, BodyWithoutAPhysicsSystemIsFatal)
{
    // No fixture here, hence no physics system for the shape's constructor to find.
    EXPECT_EXIT(Ball(Vector2(0, 0), 10), ::testing::ExitedWithCode(EXIT_FAILURE),
                "A physics body needs the level's physics system");
}

} // namespace
