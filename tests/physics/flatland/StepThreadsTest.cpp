// Independent islands stepped, and the contact pass's pairs found, on
// several threads: the same world as on one.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "physics/flatland/Circle.h"
#include "physics/flatland/ContactList.h"
#include "physics/flatland/Dynamic.h"
#include "physics/flatland/Line.h"
#include "physics/flatland/Static.h"
#include "physics/flatland/StepThreads.h"
#include "physics/flatland/World.h"

namespace {

using Flatland::vec2;

constexpr int kPiles = 64;
constexpr int kPileBodies = 12;
constexpr float kPileSpacing = 500.0f;
constexpr int kSteps = 300;

// Piles of boxes and circles far apart on one ground line, each pile its
// own island, with the game's world constants; stepped for a game second
// and a half, then every body's state read back bit for bit. Some bodies
// may have a contact callback that changes the world as the pass goes.
class Piles {
public:
    Piles(unsigned threads, bool callbacks, int piles = kPiles)
    {
        world.initWorld({0, 0, kPiles * kPileSpacing, 1500});
        world.SetCFM(0);
        world.SetERP(0.3f);
        dWorldSetQuickStepNumIterations(world.world, 7);
        world.SetContactMaxCorrectingVel(150);
        world.SetGravity({0, -1500});
        dWorldSetQuickStepW(world.world, 1.3f);
        threadsInUse = world.SetStepThreads(threads);
        auto* ground = new Flatland::Static<Flatland::Line>(
            new Flatland::Line(vec2(0, 100), vec2(kPiles * kPileSpacing, 100)));
        objects.emplace_back(ground);
        world.AddStatic(ground);
        for (int pile = 0; pile < piles; ++pile) {
            for (int i = 0; i < kPileBodies; ++i)
                AddBody(vec2(kPileSpacing * (pile + 0.5f) + 7.0f * (i % 3), 150.0f + 45.0f * i), i % 2 == 0);
        }
        if (!callbacks)
            return;
        // Each keeps one contact of a pair and turns the other body's
        // collisions off or on again, which later pairs of the pass see (the
        // ground's stay, or every pile would fall through it).
        for (size_t i = 20; i < objects.size(); i += 25) {
            objects[i]->properties.callback = [](Flatland::ContactList& list) {
                if (list.second->GetBody())
                    list.second->properties.exclusion ^= 1u;
                list.count = std::min(list.count, 1);
            };
        }
    }

    std::vector<unsigned char> Run()
    {
        for (int i = 0; i < kSteps; ++i) {
            world.GenerateContacts();
            world.QuickStep(0.005f);
            fewestThreadsUsed = std::min(fewestThreadsUsed, world.GetLastStepThreads());
            mostThreadsUsed = std::max(mostThreadsUsed, world.GetLastStepThreads());
        }
        std::vector<unsigned char> state;
        for (dBodyID body : bodies) {
            for (const dReal* v : {dBodyGetPosition(body), dBodyGetQuaternion(body), dBodyGetLinearVel(body),
                                   dBodyGetAngularVel(body)}) {
                const auto* bytes = reinterpret_cast<const unsigned char*>(v);
                state.insert(state.end(), bytes, bytes + 3 * sizeof(dReal));
            }
        }
        return state;
    }

    unsigned threadsInUse = 0;
    // Over the steps of the run, the threads each was shared out on.
    unsigned fewestThreadsUsed = Flatland::StepThreads::kMaxThreads;
    unsigned mostThreadsUsed = 0;

private:
    void AddBody(vec2 centre, bool box)
    {
        dBodyID body = world.BodyCreate();
        std::unique_ptr<Flatland::Object> object;
        if (box)
            object = std::make_unique<Flatland::Dynamic<Flatland::Block>>(new Flatland::Block(centre, 40, 30), body);
        else
            object = std::make_unique<Flatland::Dynamic<Flatland::Circle>>(new Flatland::Circle(centre, 18), body);
        dMatrix3 R;
        dRFromAxisAndAngle(R, 0, 0, 1, 0.1f * static_cast<float>(bodies.size() % 5));
        dBodyInit(body, R, centre.x, centre.y);
        object->SetMass(5);
        object->properties.friction = 1;
        object->properties.category = 1;
        world.Add(object.get());
        bodies.push_back(body);
        objects.push_back(std::move(object));
    }

    // Objects go before the world that holds their bodies.
    Flatland::World world;
    std::vector<std::unique_ptr<Flatland::Object>> objects;
    std::vector<dBodyID> bodies;
};

TEST(StepThreadsTest, IslandsSteppedOnSeveralThreadsEndAsOnOne)
{
    for (bool callbacks : {false, true}) {
        SCOPED_TRACE(callbacks ? "with callbacks" : "without callbacks");
        const std::vector<unsigned char> alone = Piles(1, callbacks).Run();
        for (unsigned threads : {2u, Flatland::StepThreads::kMaxThreads}) {
            SCOPED_TRACE(threads);
            Piles piles(threads, callbacks);
            EXPECT_EQ(piles.threadsInUse, threads);
            const std::vector<unsigned char> shared = piles.Run();
            // The falling bodies step alone; the settled piles pay for more.
            EXPECT_EQ(piles.fewestThreadsUsed, 1u);
            EXPECT_GT(piles.mostThreadsUsed, 1u);
            EXPECT_LE(piles.mostThreadsUsed, threads);
            ASSERT_EQ(shared.size(), alone.size());
            EXPECT_EQ(std::memcmp(shared.data(), alone.data(), alone.size()), 0);
        }
    }
}

TEST(StepThreadsTest, AWorldOfTooFewBodiesStepsAloneWhateverItWasGiven)
{
    // Five piles, 60 bodies and their contacts; one thread stays one.
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        Piles piles(threads, false, 5);
        EXPECT_EQ(piles.threadsInUse, threads);
        piles.Run();
        EXPECT_EQ(piles.mostThreadsUsed, 1u);
    }
    Piles alone(1, false);
    alone.Run();
    EXPECT_EQ(alone.mostThreadsUsed, 1u);
}

TEST(StepThreadsTest, WorkPaysForOneThreadPerShareUpToTheCount)
{
    struct Case {
        unsigned threads;
        size_t work;
        size_t perThread;
        unsigned paid;
    };
    for (const Case& c : {Case{8, 0, 600, 1}, Case{8, 599, 600, 1}, Case{8, 1200, 600, 2}, Case{8, 1799, 600, 2},
                          Case{8, 100000, 600, 8}, Case{3, 100000, 600, 3}, Case{1, 100000, 600, 1},
                          Case{0, 5000, 600, 1}, Case{8, 5000, 0, 8}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, work " << c.work << " by " << c.perThread);
        EXPECT_EQ(Flatland::StepThreads::Paying(c.threads, c.work, c.perThread), c.paid);
    }
}

TEST(StepThreadsTest, CountsOutsideOneToTheLimitAreBroughtInside)
{
    Flatland::World world;
    EXPECT_EQ(world.GetStepThreads(), 1u);
    EXPECT_EQ(world.SetStepThreads(0), 1u);
    EXPECT_EQ(world.SetStepThreads(100), Flatland::StepThreads::kMaxThreads);
    EXPECT_EQ(world.GetStepThreads(), Flatland::StepThreads::kMaxThreads);
    EXPECT_EQ(world.SetStepThreads(1), 1u);
}

} // namespace
