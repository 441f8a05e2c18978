// The enemy body: its three forms, joints, side tests and side events.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "physics/ShapeGeometry.h"

namespace {

class EnemyBodyTest : public PhysicsFixture {
protected:
    // Made while the fixture is constructed, with no form and not yet in the world. Each test
    // builds the form it needs and adds the body only if the world has to act on it.
    EnemyBody* enemy = Make<EnemyBody>();

    // Needs a built form, since the object is null until then.
    const Flatland::Geometry& Child(size_t i) const { return *enemy->object->GetGeometry()->children[i]; }
    // The cast is unchecked: the index must be that of a circle, such as 1 for the wheel of
    // Create1 or 2 to 5 for the corners of Create2.
    float Radius(size_t i) const { return static_cast<const Flatland::Circle&>(Child(i)).radius; }
};

// Without an object there is nothing to hold a joint, so both Enable calls leave their pointers
// null, and adding the body to the world does not wake it.
TEST_F(EnemyBodyTest, EmptyUntilAFormIsBuilt)
{
    EXPECT_EQ(enemy->GetObject(), nullptr);
    EXPECT_EQ(enemy->bodyForm, 0);
    EXPECT_FALSE(enemy->TestDownIntersection(Vector2(0, 0)));
    enemy->EnableFixedAxis(true);
    enemy->EnableWorldAttach(true);
    EXPECT_EQ(enemy->rotationLock, nullptr);
    EXPECT_EQ(enemy->worldHinge, nullptr);
    physics->Add(enemy);
    EXPECT_FALSE(enemy->awake);
}

// The wheel's centre lies half the width, 20, above the floor of the box, and the block starts at
// that height. Its radius is 20.5, so the wheel sticks out 0.5 below and at either side, and the
// block never touches the ground first.
TEST_F(EnemyBodyTest, BoxOnAWheel)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), false);
    EXPECT_EQ(enemy->bodyForm, 1);
    ASSERT_EQ(enemy->object->GetGeometry()->children.size(), 2u);
    const Flatland::aabb& block = Child(0).bounds;
    EXPECT_EQ(block.minX, 0);
    EXPECT_EQ(block.minY, 20);
    EXPECT_EQ(block.maxX, 40);
    EXPECT_EQ(block.maxY, 100);
    EXPECT_EQ(ToVector2(Child(1).center), Vector2(20, 20));
    EXPECT_EQ(Radius(1), 20.5f);
    EXPECT_EQ(enemy->rotationLock, nullptr);
    // The body sits at the middle of the box that was asked for, not of the slightly larger
    // bounding box.
    EXPECT_FLOAT_EQ(dBodyGetPosition(enemy->GetObject()->GetBody())[1], 50);
}

// Each corner circle has radius 4 and its centre 4 in from both faces, so it just touches them and
// rounds the corner. The corners follow two other children, hence the index 2 + i. The last
// argument puts the rotation lock on at once.
TEST_F(EnemyBodyTest, RoundedBox)
{
    enemy->Create2(Vector2(0, 0), Vector2(40, 100), true);
    EXPECT_EQ(enemy->bodyForm, 2);
    ASSERT_EQ(enemy->object->GetGeometry()->children.size(), 6u);
    const Vector2 corners[] = {{4, 4}, {4, 96}, {36, 4}, {36, 96}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ToVector2(Child(2 + i).center), corners[i]) << i;
        EXPECT_FLOAT_EQ(Radius(2 + i), 4);
    }
    EXPECT_NE(enemy->rotationLock, nullptr);
}

// All extremes of the wheel are tried, and up, left and right refuse each of them: this form knows
// only a down side. With radius 10 the down circle reaches 11.
TEST_F(EnemyBodyTest, WheelAlone)
{
    enemy->Create3(Vector2(0, 0), 10);
    EXPECT_EQ(enemy->bodyForm, 3);
    EXPECT_EQ(enemy->box.min, Vector2(-10, -10));
    EXPECT_EQ(enemy->box.max, Vector2(10, 10));
    EXPECT_EQ(enemy->object->GetGeometry()->children.size(), 1u);
    for (const Vector2& p : {Vector2(0, 10), Vector2(-10, 0), Vector2(10, 0), Vector2(0, -10)}) {
        EXPECT_FALSE(enemy->TestUpIntersection(p));
        EXPECT_FALSE(enemy->TestLeftIntersection(p));
        EXPECT_FALSE(enemy->TestRightIntersection(p));
    }
    // The down circle is the wheel grown by 1, with no test of the sign.
    EXPECT_TRUE(enemy->TestDownIntersection(Vector2(0, -11)));
    EXPECT_TRUE(enemy->TestDownIntersection(Vector2(0, 11)));
    EXPECT_FALSE(enemy->TestDownIntersection(Vector2(11, 0)));
}

// The second call is ignored as a whole; the object and the form number both stay those of the
// first.
TEST_F(EnemyBodyTest, AFormIsBuiltOnce)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), false);
    const Flatland::Object* first = enemy->GetObject();
    enemy->Create3(Vector2(0, 0), 10);
    EXPECT_EQ(enemy->GetObject(), first);
    EXPECT_EQ(enemy->bodyForm, 1);
}

// The tests are independent, so one point may match several sides. (20, 40) is 20 straight above
// the wheel's centre and still counts as down, and as it is 20.5 from both side faces it counts as
// right too.
TEST_F(EnemyBodyTest, SideTestsOfTheBoxOnAWheel)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), false);
    struct Case {
        Vector2 p;
        bool up, down, left, right;
    };
    // The bounding box runs from (-0.5, -0.5) to (40.5, 100).
    const Case cases[] = {
        {{20, -0.5f}, false, true, false, false},
        {{41, 20}, false, false, false, true},
        {{20, 40}, false, true, false, true},  // no sign test; a tie goes to the right side
        {{20, 100}, true, false, false, false},
        {{-0.5f, 60}, false, false, true, false},
        {{40.5f, 60}, false, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enemy->TestUpIntersection(c.p), c.up) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(enemy->TestDownIntersection(c.p), c.down) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(enemy->TestLeftIntersection(c.p), c.left) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(enemy->TestRightIntersection(c.p), c.right) << c.p.x << ", " << c.p.y;
    }
}

// All matching events are raised, up before down, where the hero's body stops at the first match.
TEST_F(EnemyBodyTest, ContactRaisesEveryMatchingSideEvent)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), false);
    SideRecorder sides;
    sides.Listen(*enemy);
    enemy->collisionEvent.Raise(nullptr, Vector2(20, -0.5f));
    EXPECT_EQ(sides.heard, std::vector<std::string>{"down"});
    // A short body: one point is both on the top side and in the down circle.
    EnemyBody* squat = Make<EnemyBody>();
    squat->Create1(Vector2(0, 0), Vector2(40, 40), false);
    // Only up and down are listened to here, so a match at the left or right would not show in the
    // list.
    squat->upEvent.Add(sides.delegates.NewDelegate(&sides, &SideRecorder::Up));
    squat->downEvent.Add(sides.delegates.NewDelegate(&sides, &SideRecorder::Down));
    sides.heard.clear();
    squat->collisionEvent.Raise(nullptr, Vector2(20, 40));
    EXPECT_EQ(sides.heard, (std::vector<std::string>{"up", "down"}));
}

TEST_F(EnemyBodyTest, RotationLockAndWorldHinge)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), false);
    enemy->EnableFixedAxis(true);
    dJointID lock = enemy->rotationLock;
    ASSERT_NE(lock, nullptr);
    // Asking again keeps the joint there is; a second one would show in the joint count below.
    enemy->EnableFixedAxis(true);
    EXPECT_EQ(enemy->rotationLock, lock);
    EXPECT_EQ(dBodyGetNumJoints(enemy->GetObject()->GetBody()), 1);
    enemy->EnableFixedAxis(false);
    EXPECT_EQ(enemy->rotationLock, nullptr);
    EXPECT_EQ(dBodyGetNumJoints(enemy->GetObject()->GetBody()), 0);

    enemy->EnableWorldAttach(true);
    ASSERT_NE(enemy->worldHinge, nullptr);
    EXPECT_EQ(dJointGetType(enemy->worldHinge), dJointTypeHinge);
    dVector3 anchor;
    dJointGetHingeAnchor(enemy->worldHinge, anchor);
    EXPECT_NEAR(anchor[0], 20, 1e-4f);
    // The hinge sits at the middle of the bounding box, which the wheel stretches down to -0.5:
    // (-0.5 + 100) / 2 = 49.75, not the body's own 50.
    EXPECT_NEAR(anchor[1], 49.75f, 1e-4f);
    enemy->EnableWorldAttach(false);
    EXPECT_EQ(enemy->worldHinge, nullptr);
}

// First the body floats because gravity is off, within 0.001. Then gravity returns and the hinge
// alone must hold it, with a wider margin of 0.5 for the give in the joint.
TEST_F(EnemyBodyTest, HingedBodyStaysWhereGravityIsOff)
{
    enemy->Create3(Vector2(500, 500), 10);
    physics->Add(enemy);
    enemy->EnableGravity(false);
    for (int i = 0; i < 30; ++i)
        physics->Update();
    EXPECT_NEAR(enemy->GetPos().y, 500, 1e-3f);
    enemy->EnableGravity(true);
    enemy->EnableWorldAttach(true);
    for (int i = 0; i < 30; ++i)
        physics->Update();
    EXPECT_NEAR(enemy->GetPos().y, 500, 0.5f);
}

TEST_F(EnemyBodyTest, BodyWithJointsLeavesTheWorldClean)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), true);
    enemy->EnableWorldAttach(true);
    physics->Add(enemy);
    Destroy(enemy);
    // The world is stepped after the body has gone, so that a joint or collider left behind would
    // be met here.
    for (int i = 0; i < 10; ++i)
        physics->Update();
    EXPECT_TRUE(physics->world.active.empty());
}

TEST_F(EnemyBodyTest, WorldGoingFirstTakesTheJointsAlong)
{
    enemy->Create1(Vector2(0, 0), Vector2(40, 100), true);
    enemy->EnableWorldAttach(true);
    physics->Add(enemy);
    // The rotation lock and the hinge to the world hold the body.
    ASSERT_NE(enemy->rotationLock, nullptr);
    ASSERT_NE(enemy->worldHinge, nullptr);
    EXPECT_EQ(dBodyGetNumJoints(enemy->GetObject()->GetBody()), 2);
    // The order is the point of the test: the world goes while the body still holds both joint
    // pointers, and the body is destroyed afterwards.
    game.reset();
    // The world took its joints along; the body must leave them alone, and
    // there is no world left for it to reach (the sanitizer sees the rest).
    EXPECT_EQ(PhysicsSystem::Instance(), nullptr);
    Destroy(enemy);
    game = std::make_unique<Game>();
    colliders = new ColliderSystem();
    colliders->ListenToLevelLoaded(game->level_loaded);
    game->managers.addManager(colliders);
}

// The angle is in degrees. A quarter turn leaves the half sizes at 20 and 50 and turns only the
// axes: x comes to point along (0, 1) and y along (-1, 0).
TEST_F(EnemyBodyTest, OrientedBoxFollowsTheAngle)
{
    enemy->Create2(Vector2(-20, -50), Vector2(20, 50), false);
    physics->Add(enemy);
    enemy->SetAxisAngle(90);
    const ABox2 box = enemy->GetABox();
    EXPECT_EQ(box.halfX, 20);
    EXPECT_EQ(box.halfY, 50);
    EXPECT_NEAR(box.axisX.y, 1, 1e-3f);
    EXPECT_NEAR(box.axisY.x, -1, 1e-3f);
}

} // namespace
