// Joint recipes and solver parameters of the collision world.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cmath>
#include <functional>
#include <limits>

#include "WorldFixture.h"
#include "physics/flatland/Circle.h"

namespace {

constexpr float kStep = 0.01f;

class JointsTest : public WorldFixture {
protected:
    // With CFM at 0 a step takes away exactly erp times a joint's error, which the drift test
    // below counts on. The base fixture has to have made the world by now.
    JointsTest() { world->SetCFM(0); }

    static float X(Flatland::Object* o) { return dBodyGetPosition(o->GetBody())[0]; }
    static float Y(Flatland::Object* o) { return dBodyGetPosition(o->GetBody())[1]; }
    // ODE keeps a rotation as rows of four, so for a turn about z R[0] is the cosine and R[4] the
    // sine. The result lies between -pi and pi, counterclockwise positive.
    static float Angle(Flatland::Object* o)
    {
        const dReal* R = dBodyGetRotation(o->GetBody());
        return std::atan2(R[4], R[0]);
    }
};

TEST_F(JointsTest, AnchorAddsABrakingMotorOnlyForANonZeroForce)
{
    struct Case {
        float motorForce;
        int joints;
    };
    // The 0.01 row shows that a tiny force already brings a motor: the choice is zero or not, with
    // no threshold in between.
    for (const Case& c : {Case{0, 1}, Case{1000, 2}, Case{0.01f, 2}}) {
        SCOPED_TRACE(c.motorForce);
        auto* swing = MakeBox({100, 100}, 10, 40);
        dJointID hinge = world->Anchor(swing, {100, 120}, c.motorForce, 0.03f);
        EXPECT_EQ(dJointGetType(hinge), dJointTypeHinge);
        // This stops the test on a wrong count, because the code below asks for joint 1, which
        // exists only when there are two.
        ASSERT_EQ(dBodyGetNumJoints(swing->GetBody()), c.joints);
        dVector3 anchor;
        dJointGetHingeAnchor(hinge, anchor);
        // The anchor lies 20 above the body's centre, so a hinge placed at the centre would read
        // 100 here.
        EXPECT_FLOAT_EQ(anchor[1], 120);
        if (c.joints == 2) {
            // The test does not rely on the order in which ODE lists a body's joints: the motor is
            // whichever of the two is not the hinge.
            dJointID motor = dBodyGetJoint(swing->GetBody(), 0) == hinge ? dBodyGetJoint(swing->GetBody(), 1)
                                                                         : dBodyGetJoint(swing->GetBody(), 0);
            EXPECT_EQ(dJointGetType(motor), dJointTypeAMotor);
            // The force passed to Anchor becomes the most the motor may use, and its target
            // velocity of 0 is what makes it brake instead of drive.
            EXPECT_EQ(dJointGetAMotorParam(motor, dParamFMax), c.motorForce);
            EXPECT_EQ(dJointGetAMotorParam(motor, dParamVel), 0);
        }
    }
}

TEST_F(JointsTest, AnchoredBodyKeepsItsHingeErp)
{
    // The body drifts one unit off its hinge; a step corrects erp of it,
    // whatever the world's ERP.
    world->SetERP(0.8f);
    // With erp 0.5 the error of 1 gives a correcting velocity of 0.5 / 0.01 = 50, which over one
    // step moves the body from 101 to 100.5. Had the world's 0.8 been used, each case would end at
    // 100.2.
    for (float erp : {0.0f, 0.03f, 0.5f}) {
        SCOPED_TRACE(erp);
        auto* held = MakeBox({100, 100}, 10, 10);
        world->Anchor(held, {100, 100}, 0, erp);
        // The body has to be moved after anchoring: the hinge point stays at 100, so this creates
        // the error to be corrected.
        dBodySetPosition(held->GetBody(), 101, 100, 0);
        world->QuickStep(kStep);
        EXPECT_NEAR(X(held), 101 - erp, 1e-3f);
        Destroy(held);
    }
}

TEST_F(JointsTest, AnchorBetweenTwoBodiesHoldsThemAtThePoint)
{
    world->SetGravity({0, -100});
    world->SetERP(0.2f);
    auto* top = MakeBox({100, 200}, 10, 10);
    auto* bottom = MakeBox({100, 180}, 10, 10);
    world->Glue(top);
    // The point is halfway between the two centres and straight above the lower body, so gravity
    // has no lever to swing it.
    world->Anchor(top, bottom, {100, 190}, 0, 0.2f);
    for (int i = 0; i < 100; ++i)
        world->QuickStep(kStep);
    EXPECT_NEAR(Y(top), 200, 1e-2f);
    // Without the hinge the lower body would fall about 50 in these 100 steps, far outside the
    // tolerance of 1.
    EXPECT_NEAR(Y(bottom), 180, 1);
}

TEST_F(JointsTest, MotorKeepsTheAngleUnderContacts)
{
    // A ball lands on the right half of a board hinged at its centre: only
    // the motor keeps the board level.
    world->SetGravity({0, -1500});
    world->SetERP(0.3f);
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        auto* board = MakeBox({100, 100}, 80, 10);
        world->Add(board);
        // A force of 0 leaves the hinge without a motor, so in the free case nothing resists
        // turning.
        world->Anchor(board, {100, 100}, 0, 0.3f);
        if (locked) {
            dJointID motor = world->AddMotor(board);
            // An unlimited force at target velocity 0 lets the motor answer whatever torque the
            // ball puts on the board.
            EXPECT_EQ(dJointGetAMotorParam(motor, dParamFMax), dInfinity);
            EXPECT_EQ(world->GetMotorVelocity(motor), 0);
        }
        // The ball is 30 to the right of the hinge, above the board's right half, and meets it
        // well within the half second simulated.
        auto* ball = MakeDynamic(new Flatland::Circle(vec2(130, 130), 5));
        world->Add(ball);
        for (int i = 0; i < 100; ++i) {
            world->GenerateContacts();
            world->QuickStep(0.005f);
        }
        if (locked) {
            EXPECT_NEAR(Angle(board), 0, 1e-4f);
        } else {
            // A load right of the hinge turns the board clockwise, which is a negative angle.
            EXPECT_LT(Angle(board), -0.01f);
        }
        // Both bodies go before the next case puts its own board and ball in the same places.
        Destroy(board);
        Destroy(ball);
    }
}

TEST_F(JointsTest, MotorVelocityTurnsTheBody)
{
    auto* wheel = MakeBox({100, 100}, 20, 20);
    world->Anchor(wheel, {100, 100}, 0, 0.2f);
    dJointID motor = world->AddMotor(wheel);
    const float v = 0.34906587f; // 20 degrees a second
    world->SetMotorVelocity(motor, v);
    EXPECT_FLOAT_EQ(world->GetMotorVelocity(motor), v);
    for (int i = 0; i < 100; ++i)
        world->QuickStep(kStep);
    EXPECT_NEAR(dBodyGetAngularVel(wheel->GetBody())[2], v, 1e-4f);
    // 100 steps of 0.01 make one second, so the angle turned has the same number as the velocity,
    // 0.349.
    EXPECT_NEAR(Angle(wheel), v, 1e-3f);

    world->DeleteJoint(motor);
    EXPECT_EQ(dBodyGetNumJoints(wheel->GetBody()), 1) << "the hinge stays";
}

TEST_F(JointsTest, GlueAndSliderConstrainTheBody)
{
    world->SetGravity({0, -100});
    world->SetERP(0.2f);
    auto* glued = MakeBox({100, 100}, 10, 10);
    auto* lift = MakeBox({300, 100}, 10, 10);
    auto* pair = MakeBox({500, 100}, 10, 10);
    auto* partner = MakeBox({520, 100}, 10, 10);
    world->Glue(glued);
    EXPECT_EQ(dJointGetType(world->AnchorAxis(lift, {0, 1})), dJointTypeSlider);
    // This push is across the slider's axis. Unhindered it would carry the body 50 to the right in
    // the second simulated.
    dBodySetLinearVel(lift->GetBody(), 50, 0, 0);
    world->Glue(pair, partner);
    // Pushing one body of the pair gives the joint both a shared motion and a spin to pass on to
    // the partner.
    dBodySetLinearVel(pair->GetBody(), 0, 30, 0);
    for (int i = 0; i < 100; ++i)
        world->QuickStep(kStep);
    EXPECT_NEAR(X(glued), 100, 1e-2f);
    EXPECT_NEAR(Y(glued), 100, 1e-2f);
    EXPECT_NEAR(X(lift), 300, 1e-2f) << "the slider only lets it move along its axis";
    // A free slide under gravity 100 drops about 50 in a second, from 100 to near 50, so 60 leaves
    // a margin while still proving that the axis is free.
    EXPECT_LT(Y(lift), 60);
    // The push was off the pair's centre: it turns, but as one piece.
    EXPECT_NEAR(std::hypot(X(partner) - X(pair), Y(partner) - Y(pair)), 20, 1e-2f);
    EXPECT_NEAR(Angle(partner), Angle(pair), 1e-3f);
    // The line from one centre to the other started along x, so its direction must match the angle
    // the bodies have turned by.
    EXPECT_NEAR(std::atan2(Y(partner) - Y(pair), X(partner) - X(pair)), Angle(pair), 1e-3f);
}

TEST_F(JointsTest, SettersForwardToTheOdeWorld)
{
    dWorldID w = world->world;
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<float()> get;
        float expected;
    };
    // Each row sets a value through the wrapper and reads it back from ODE itself. The "off" row
    // has to follow the "on" row, or it would pass without the setter doing anything.
    const Case cases[] = {
        {"CFM", [&] { world->SetCFM(1e-4f); }, [&] { return dWorldGetCFM(w); }, 1e-4f},
        {"ERP", [&] { world->SetERP(0.3f); }, [&] { return dWorldGetERP(w); }, 0.3f},
        {"auto disable on", [&] { world->SetAutoDisableFlag(true); },
         [&] { return float(dWorldGetAutoDisableFlag(w) != 0); }, 1},
        {"auto disable off", [&] { world->SetAutoDisableFlag(false); },
         [&] { return float(dWorldGetAutoDisableFlag(w) != 0); }, 0},
        {"linear threshold", [&] { world->SetAutoDisableLinearThreshold(0.5f); },
         [&] { return dWorldGetAutoDisableLinearThreshold(w); }, 0.5f},
        {"angular threshold", [&] { world->SetAutoDisableAngularThreshold(0.25f); },
         [&] { return dWorldGetAutoDisableAngularThreshold(w); }, 0.25f},
        {"max correcting velocity", [&] { world->SetContactMaxCorrectingVel(40); },
         [&] { return dWorldGetContactMaxCorrectingVel(w); }, 40},
        {"surface layer", [&] { world->SetContactSurfaceLayer(0.01f); },
         [&] { return dWorldGetContactSurfaceLayer(w); }, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_FLOAT_EQ(c.get(), c.expected);
    }
    world->SetGravity({0, -1500});
    dVector3 g;
    dWorldGetGravity(w, g);
    EXPECT_EQ(g[0], 0);
    EXPECT_EQ(g[1], -1500);
    EXPECT_EQ(g[2], 0);
    // The temporary world lives until the end of this full expression, so its flag is read before
    // it is destroyed. The fixture's world would not do, as the rows above have already set its
    // flag.
    EXPECT_EQ(dWorldGetAutoDisableFlag(Flatland::World().world), 0) << "off by default";
}

TEST_F(JointsTest, NewBodiesStartAtPassOne)
{
    dBodyID body = world->BodyCreate();
    EXPECT_EQ(dBodyGetPass(body), 1);
    dBodyDestroy(body);
}

} // namespace
