// The solver changes in our ODE build: per-joint error reduction, body step
// multiples honoured by island processing, one-call body placement, and the
// argument reports of the new calls.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using StepFunction = int (*)(dWorldID, dReal);

constexpr dReal kStep = 0.01f;

// ODE is started once for the whole suite, while each test gets a fresh world and contact group.
// Bodies and ungrouped joints that a test leaves behind go with the world in TearDown, so tests
// clean up by hand just what a later case must not meet.
class SolverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { dInitODE2(0); }
    static void TearDownTestSuite() { dCloseODE(); }

    void SetUp() override
    {
        world = dWorldCreate();
        // Without constraint softening a step corrects exactly erp x error.
        dWorldSetCFM(world, 0);
        contacts = dJointGroupCreate(0);
    }

    void TearDown() override
    {
        // The group is destroyed while the world that its contact joints belong to still exists.
        dJointGroupDestroy(contacts);
        dWorldDestroy(world);
    }

    // Takes the world as an argument because some tests step several. The body has mass 1 with the
    // inertia of a unit cube, and lies in the plane z = 0.
    dBodyID MakeBody(dWorldID in, dReal x, dReal y)
    {
        dBodyID body = dBodyCreate(in);
        dMass mass;
        dMassSetBoxTotal(&mass, 1, 1, 1, 1);
        dBodySetMass(body, &mass);
        dBodySetPosition(body, x, y, 0);
        return body;
    }
    dBodyID MakeBody(dReal x, dReal y) { return MakeBody(world, x, y); }

    // A hinge about z holding the body's centre to the environment.
    dJointID HingeAtCentre(dBodyID body)
    {
        const dReal *p = dBodyGetPosition(body);
        dJointID hinge = dJointCreateHinge(world, nullptr);
        // Attaching comes before the anchor and axis, since ODE stores those relative to the
        // attached bodies.
        dJointAttach(hinge, body, nullptr);
        dJointSetHingeAnchor(hinge, p[0], p[1], 0);
        dJointSetHingeAxis(hinge, 0, 0, 1);
        return hinge;
    }

    // A frictionless contact with the environment pushing the body up.
    void GroundContact(dBodyID body, dReal depth)
    {
        // The braces zero the struct, so the z position and the x and z parts of the normal, which
        // are not set below, are 0.
        dContact contact{};
        // With no mode flags the contact has no softness, bounce or ERP of its own, and so falls
        // back on the world's values.
        contact.surface.mode = 0;
        contact.surface.mu = 0;
        const dReal *p = dBodyGetPosition(body);
        contact.geom.pos[0] = p[0];
        contact.geom.pos[1] = p[1];
        // The normal points towards the first attached body, so up is the direction in which that
        // body is pushed out.
        contact.geom.normal[1] = 1;
        contact.geom.depth = depth;
        dJointAttach(dJointCreateContact(world, contacts, &contact), body, nullptr);
    }

    static dReal X(dBodyID body) { return dBodyGetPosition(body)[0]; }
    static dReal Y(dBodyID body) { return dBodyGetPosition(body)[1]; }

    dWorldID world = nullptr;
    dJointGroupID contacts = nullptr;
};

TEST(OdeBuildTest, IsSinglePrecision)
{
    // This checks the headers at compile time, and the calls below ask the linked library how it
    // was built. Both are needed, because a mismatch between the two would still compile.
    static_assert(sizeof(dReal) == sizeof(float), "ODE must use float");
    EXPECT_TRUE(dCheckConfiguration("ODE_single_precision"));
    EXPECT_FALSE(dCheckConfiguration("ODE_double_precision"));
}

// A hinge's anchor drifted by one unit along x; the step corrects
// erp x drift of it, whatever the world's ERP is at stepping time.
TEST_F(SolverTest, HingeCorrectsDriftWithItsOwnErpWhileContactUsesWorldErp)
{
    struct Case {
        const char *name;
        StepFunction step;
        bool setErp;
        dReal hingeErp;
    };
    const Case cases[] = {
        {"quick step, erp 0", dWorldQuickStep, true, 0},
        {"quick step, erp 0.3", dWorldQuickStep, true, 0.3f},
        {"quick step, world erp", dWorldQuickStep, false, 0.5f},
        {"plain step, erp 0", dWorldStep, true, 0},
        {"plain step, world erp", dWorldStep, false, 0.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the hinge is made, because a joint takes its ERP from the world at creation.
        // The "world erp" rows, which never call dJointSetErp, expect this 0.5.
        dWorldSetERP(world, 0.5f);
        dBodyID held = MakeBody(0, 0);
        dJointID hinge = HingeAtCentre(held);
        if (c.setErp)
            dJointSetErp(hinge, c.hingeErp);
        dBodySetPosition(held, 1, 0, 0);
        // Ten units away and not joined to the hinged body, so the two are solved as separate
        // islands.
        dBodyID resting = MakeBody(10, 0);
        GroundContact(resting, 0.1f);

        c.step(world, kStep);

        // With erp 0.3 the drift of 1 shrinks to 0.7; with erp 0 the body stays at 1.
        EXPECT_NEAR(X(held), 1 - c.hingeErp, 1e-4);
        // The contact always follows the world: 0.5 of the depth 0.1 lifts the body by 0.05 in the
        // one step. No gravity is set, so nothing pulls it back.
        EXPECT_NEAR(Y(resting), 0.5f * 0.1f, 1e-4);

        // Joints are removed before the bodies they are attached to, and the next case starts with
        // an empty group.
        dJointGroupEmpty(contacts);
        dJointDestroy(hinge);
        dBodyDestroy(held);
        dBodyDestroy(resting);
    }
}

TEST_F(SolverTest, JointKeepsTheWorldErpOfItsCreation)
{
    dWorldSetERP(world, 0.2f);
    dBodyID older = MakeBody(0, 0);
    HingeAtCentre(older);
    // Changing the world now must not reach the first hinge. If it did, the older body would end
    // at 0.2 instead of 0.8.
    dWorldSetERP(world, 0.8f);
    dBodyID newer = MakeBody(10, 0);
    HingeAtCentre(newer);
    dBodySetPosition(older, 1, 0, 0);
    dBodySetPosition(newer, 11, 0, 0);

    dWorldQuickStep(world, kStep);

    EXPECT_NEAR(X(older), 1 - 0.2f, 1e-4);
    EXPECT_NEAR(X(newer), 11 - 0.8f, 1e-4);
}

TEST_F(SolverTest, NewBodyHasPassOneAndKeepsTheSetPass)
{
    dBodyID body = MakeBody(0, 0);
    EXPECT_EQ(dBodyGetPass(body), 1);
    dBodySetPass(body, 3);
    EXPECT_EQ(dBodyGetPass(body), 3);
}

// Two identical worlds stepped in turn see the island counter at opposite
// parities; with every pass at 1 both must match plain stepping exactly.
TEST_F(SolverTest, AllPassOneStepsEveryIslandEveryStepWithThePlainStep)
{
    const dReal gravity = -10;
    struct Scene {
        dWorldID world;
        dBodyID lone, left, right;
    };
    // Each scene has two islands: a body on its own, and two bodies held together by a fixed
    // joint. All fall alike, so the joint has no error to correct.
    auto build = [&](dWorldID in) {
        dWorldSetGravity(in, 0, gravity, 0);
        Scene scene{in, MakeBody(in, 0, 0), MakeBody(in, 5, 0), MakeBody(in, 7, 0)};
        dJointID link = dJointCreateFixed(in, nullptr);
        dJointAttach(link, scene.left, scene.right);
        // Records the bodies' present offset as the one to keep, so it has to follow the attach
        // and the placing of the bodies.
        dJointSetFixed(link);
        return scene;
    };
    dWorldID other = dWorldCreate();
    const Scene scenes[] = {build(world), build(other)};

    dReal velocity = 0;
    dReal y = 0;
    for (int i = 0; i < 10; ++i) {
        // ODE updates the velocity first and then moves the body with the new velocity. The first
        // step gives -0.1 and y = -0.001, the second -0.2 and y = -0.003; swapping these two lines
        // would put y one step behind.
        velocity += kStep * gravity;
        y += kStep * velocity;
        for (const Scene &scene : scenes) {
            dWorldQuickStep(scene.world, kStep);
            for (dBodyID body : {scene.lone, scene.left, scene.right})
                EXPECT_NEAR(Y(body), y, 1e-5) << "step " << i;
        }
        // Exact equality is meant here: both worlds do the same arithmetic, so a difference in the
        // last bit would mean that they were stepped differently.
        for (auto member : {&Scene::lone, &Scene::left, &Scene::right})
            EXPECT_EQ(Y(scenes[0].*member), Y(scenes[1].*member));
    }
    dWorldDestroy(other);
}

// Position advance of the body over each of `steps` world steps.
std::vector<dReal> Advances(dWorldID world, dBodyID body, int steps)
{
    std::vector<dReal> advances;
    for (int i = 0; i < steps; ++i) {
        // The coordinate is copied out because the pointer leads into the body, where the step
        // overwrites it.
        const dReal before = dBodyGetPosition(body)[0];
        dWorldQuickStep(world, kStep);
        advances.push_back(dBodyGetPosition(body)[0] - before);
    }
    return advances;
}

TEST_F(SolverTest, LoneBodyWithPassTwoStepsEverySecondStepWithTwiceTheStep)
{
    dWorldSetGravity(world, 0, -10, 0);
    dBodyID body = MakeBody(0, 0);
    dBodySetPass(body, 2);
    // Motion along x is free of gravity, so each step taken shows up as a plain multiple of kStep.
    dBodySetLinearVel(body, 1, 0, 0);

    dReal velocityY = 0;
    bool movedBefore = false;
    for (int i = 0; i < 8; ++i) {
        const dReal before = X(body);
        dWorldQuickStep(world, kStep);
        const bool moved = X(body) != before;
        // Whether the first step moves the body depends on how far the shared counter has run, so
        // the test checks just that moving and resting alternate.
        if (i > 0) {
            EXPECT_NE(moved, movedBefore) << "step " << i;
        }
        movedBefore = moved;
        if (moved) {
            EXPECT_NEAR(X(body) - before, 2 * kStep, 1e-6);
            // Gravity also acts over the doubled step: the velocity changes by -0.2 on a step that
            // moves the body and not at all on the one between.
            velocityY += 2 * kStep * -10;
        }
        EXPECT_NEAR(dBodyGetLinearVel(body)[1], velocityY, 1e-5);
    }
    // Four of the eight steps move the body by 0.02 each, 0.08 in all, whichever step it started
    // on.
    EXPECT_NEAR(X(body), 8 * kStep, 1e-5);
}

// The seed body's pass sets the island's step: a pass-2 body taken in by a
// pass-1 seed moves every step; seeding itself, it takes the island along
// on its own steps with twice the step. The newest body is seeded first.
TEST_F(SolverTest, IslandTakesTheStepOfItsSeedBody)
{
    struct Case {
        const char *name;
        bool slowBodyFirstInList;
        std::vector<dReal> advances; // in steps, starting at a slow body's step
    };
    // In the second row the slow body seeds on its own step and the island advances by 2. On the
    // next step it is passed over as a seed, but the fast body takes it in with a step of 1, which
    // gives 2, 1, 2, 1.
    const Case cases[] = {
        {"pass-1 seed", false, {1, 1, 1, 1}},
        {"pass-2 seed", true, {2, 1, 2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dWorldID local = dWorldCreate();
        dBodyID slow = nullptr;
        dBodyID fast = nullptr;
        if (c.slowBodyFirstInList) {
            fast = MakeBody(local, 0, 0);
            slow = MakeBody(local, 2, 0);
        } else {
            slow = MakeBody(local, 2, 0);
            fast = MakeBody(local, 0, 0);
        }
        dBodySetPass(slow, 2);
        dJointID link = dJointCreateFixed(local, nullptr);
        dJointAttach(link, slow, fast);
        dJointSetFixed(link);
        dBodySetLinearVel(slow, 1, 0, 0);
        dBodySetLinearVel(fast, 1, 0, 0);

        // A lone pass-2 probe in the same world shows the counter's parity.
        dBodyID probe = MakeBody(local, 0, 50);
        dBodySetPass(probe, 2);
        dBodySetLinearVel(probe, 1, 0, 0);
        const dReal probeBefore = X(probe);
        dWorldQuickStep(local, kStep);
        // After this the probe has just rested, so the next step is one on which pass-2 bodies
        // move. The measured advances can then be compared in a fixed order.
        if (X(probe) != probeBefore)
            dWorldQuickStep(local, kStep);

        std::vector<dReal> advances;
        // Dividing by the step and rounding removes float noise, so 0.02 becomes exactly 2 and the
        // vectors can be compared with ==.
        for (dReal advance : Advances(local, slow, 4))
            advances.push_back(std::round(advance / kStep));
        EXPECT_EQ(advances, c.advances);
        // The fast body started 2 to the left. The gap holds only if both bodies moved by the same
        // step each time.
        EXPECT_NEAR(X(fast) + 2, X(slow), 1e-4);
        dWorldDestroy(local);
    }
}

// The island counter is shared by all worlds but left alone by empty ones.
TEST_F(SolverTest, OnlyWorldsWithBodiesAdvanceTheIslandCounter)
{
    dBodyID probe = MakeBody(0, 0);
    dBodySetPass(probe, 2);
    dBodySetLinearVel(probe, 1, 0, 0);
    dWorldID empty = dWorldCreate();
    dWorldID busy = dWorldCreate();
    MakeBody(busy, 0, 0);

    struct Case {
        dWorldID between;
        bool probeAlternates;
    };
    // With the empty world between, the probe sees two neighbouring counts and moves on one of
    // them. The busy world uses up a count, so the probe meets the same parity twice and either
    // moves both times or rests both times.
    for (const Case &c : {Case{empty, true}, Case{busy, false}}) {
        const std::vector<dReal> first = Advances(world, probe, 1);
        EXPECT_EQ(dWorldQuickStep(c.between, kStep), 1);
        const std::vector<dReal> second = Advances(world, probe, 1);
        // Comparing with exactly 0 works because a body whose step is skipped keeps its position
        // unchanged.
        const bool alternated = (first[0] == 0) != (second[0] == 0);
        EXPECT_EQ(alternated, c.probeAlternates);
    }
    dWorldDestroy(empty);
    dWorldDestroy(busy);
}

TEST_F(SolverTest, BodyInitPlacesBodyWithOrthonormalisedRotation)
{
    struct Case {
        const char *name;
        dReal scale;   // applied to the whole matrix
        dReal skew;    // added to one off-diagonal entry
        dReal maxAngleError;
    };
    const Case cases[] = {
        {"rotation", 1, 0, 1e-5f},
        {"scaled rotation", 1.2f, 0, 0.05f},
        {"skewed rotation", 1, 0.05f, 0.05f},
    };
    const dReal angle = 0.5f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dBodyID body = MakeBody(0, 0);
        // The z of 9 is there to be overwritten: dBodyInit takes only x and y, and the check below
        // expects z back at 0.
        dBodySetPosition(body, 7, 8, 9);
        dMatrix3 R;
        dRFromAxisAndAngle(R, 0, 0, 1, angle);
        // Runs over all twelve entries, the unused fourth one of each row included.
        for (dReal &entry : R)
            entry *= c.scale;
        // Changes the first row alone, from about -0.479 to -0.429, so the rows are no longer at
        // right angles.
        R[1] += c.skew;

        dBodyInit(body, R, 3, 4);

        const dReal *p = dBodyGetPosition(body);
        EXPECT_EQ(p[0], 3.0f);
        EXPECT_EQ(p[1], 4.0f);
        EXPECT_EQ(p[2], 0.0f);
        const dReal *r = dBodyGetRotation(body);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Dot product of rows i and j, which start four entries apart: 1 for a row with
                // itself and 0 for two different rows when the matrix is orthonormal.
                const dReal dot = r[4 * i] * r[4 * j] + r[4 * i + 1] * r[4 * j + 1]
                                  + r[4 * i + 2] * r[4 * j + 2];
                EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-5) << i << "," << j;
            }
        }
        // Straightening a skewed matrix may turn it a little, so those rows allow 0.05, while a
        // true rotation must keep its angle.
        EXPECT_NEAR(std::atan2(r[4], r[0]), angle, c.maxAngleError);
        EXPECT_NEAR(r[10], 1, 1e-5);
        const dReal *q = dBodyGetQuaternion(body);
        EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1, 1e-5);
        dBodyDestroy(body);
    }
}

using SolverDeathTest = SolverTest;

// GoogleTest runs suites whose names end in DeathTest ahead of the others. The alias reuses the
// fixture under such a name.
TEST_F(SolverDeathTest, BadArgumentsAreReportedWithTheFunctionName)
{
    // A good body and matrix, so that each call below has a single bad argument to report.
    dBodyID body = MakeBody(0, 0);
    dMatrix3 R;
    dRSetIdentity(R);
    struct Case {
        const char *pattern;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Bad argument\\(s\\) in dJointSetErp\\(\\)", [] { dJointSetErp(nullptr, 0.1f); }},
        {"Bad argument\\(s\\) in dBodyInit\\(\\)", [&] { dBodyInit(nullptr, R, 0, 0); }},
        {"Bad argument\\(s\\) in dBodyInit\\(\\)", [&] { dBodyInit(body, nullptr, 0, 0); }},
        {"Bad argument\\(s\\) in dBodySetPass\\(\\)", [] { dBodySetPass(nullptr, 1); }},
        {"Bad argument\\(s\\) in dBodySetPass\\(\\)", [&] { dBodySetPass(body, 0); }},
        {"Bad argument\\(s\\) in dBodyGetPass\\(\\)", [] { dBodyGetPass(nullptr); }},
    };
    // EXPECT_DEATH makes the call in a child process and matches the pattern against its error
    // output, so this process lives on to the next row.
    for (const Case &c : cases)
        EXPECT_DEATH(c.call(), c.pattern);
}

} // namespace
