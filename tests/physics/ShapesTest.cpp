// The shape classes: what each builds and how its exact tests answer.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <memory>

#include "PhysicsFixture.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "physics/PhysicsCapsuleObject.h"
#include "physics/PhysicsLineObject.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsLineStripObjectStatic.h"
#include "physics/PhysicsSmotchBoxObject.h"
#include "physics/PhysicsStripObject.h"
#include "physics/PhysicsTrinagleObject.h"
#include "physics/ShapeGeometry.h"
#include "support/VectorNear.h"

namespace {

using ShapesTest = PhysicsFixture;
using LineStrip = Owned<PhysicsLineStripObjectStatic>;

// Positions come back from the single-precision solver: a thousandth of a unit.
constexpr float kNear = 1e-3f;

// Pins the name and id that each shape reports. The test's own types, such as Ball or HeroBody,
// report the name of the physics class beneath them. The spellings are part of the expectation,
// and PhysicsLineObjectStatic is the one row with an id other than 0.
TEST_F(ShapesTest, ClassNamesAndIds)
{
    const std::deque<Vector2> strip = {{0, 0}, {10, 0}};
    struct Case {
        PhysicsObject* shape;
        const char* name;
        int id;
    };
    const Case cases[] = {
        {Make<Ball>(Vector2(0, 0), 5), "PhysicsCircleObject", 0},
        {Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(5, 5)), "PhysicsBoxObject", 0},
        {Make<PhysicsBoxObjectStatic>(Vector2(0, 0), Vector2(5, 5)), "PhysicsBoxObjectStatic", 0},
        {Make<PhysicsLineObject>(Vector2(0, 0), Vector2(5, 5)), "PhysicsLineObject", 0},
        {Make<PhysicsLineObjectStatic>(Vector2(0, 0), Vector2(5, 5)), "PhysicsLineObjectStatic", 7},
        {Make<LineStrip>(strip), "PhysicsLineStripObjectStatic", 0},
        {Make<PhysicsStripObject>(std::vector<Vector2>{{0, 0}, {5, 0}, {0, 5}}, Vector2(2, 2)),
         "PhysicsStripObject", 0},
        {Make<PhysicsSmotchBoxObject>(Vector2(0, 0), Vector2(50, 50), 5), "PhysicsSmotchBoxObject", 0},
        {Make<PhysicsCapsuleObject>(Vector2(0, 0), Vector2(50, 0), 5), "PhysicsCapsuleObject", 0},
        {Make<PhysicsTrinagleObject>(Vector2(0, 0), Vector2(5, 0), Vector2(0, 5)), "PhysicsTrinagleObject", 0},
        {Make<HeroBody>(Vector2(0, 0), Vector2(40, 100)), "PhysicsHeroObject", 0},
        {Make<EnemyBody>(), "PhysicsFragObject", 0},
        {Make<Bathyscaphe>(Vector2(0, 0), 100, 30, 20), "PhysicsBathyscapheObject", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape->GetClassName(), c.name);
        EXPECT_EQ(c.shape->GetObjId(), c.id) << c.name;
    }
}

TEST_F(ShapesTest, MovingShapesGetABodyPlacedOnTheGeometry)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(10, 20), Vector2(50, 40));
    dBodyID body = box->GetObject()->GetBody();
    ASSERT_NE(body, nullptr);
    // The body sits at the middle of the two corners: (10 + 50) / 2 = 30 and (20 + 40) / 2 = 30.
    EXPECT_FLOAT_EQ(dBodyGetPosition(body)[0], 30);
    EXPECT_FLOAT_EQ(dBodyGetPosition(body)[1], 30);
    dMass mass;
    dBodyGetMass(body, &mass);
    EXPECT_FLOAT_EQ(mass.mass, 5.0f * 40 * 20);  // the default mass as a density
    auto* line = Make<PhysicsLineObject>(Vector2(0, 0), Vector2(0, 10));
    // ODE stores the rotation in rows of four, so r[0] and r[4] are the x and y of the turned x
    // axis. A segment pointing straight up gives (0, 1).
    const dReal* r = dBodyGetRotation(line->GetObject()->GetBody());
    EXPECT_NEAR(r[0], 0, 1e-6f);  // turned to the segment's direction
    EXPECT_NEAR(r[4], 1, 1e-6f);
    // A static shape has no ODE body, so code that reaches for GetBody must expect null.
    EXPECT_EQ(Make<PhysicsBoxObjectStatic>(Vector2(0, 0), Vector2(1, 1))->GetObject()->GetBody(), nullptr);
}

TEST_F(ShapesTest, StaticBoxTakesEitherCornerOrder)
{
    // The corners are sorted into min and max, so the stored box, the bounding box and the tests
    // do not depend on the order given.
    auto* one = Make<PhysicsBoxObjectStatic>(Vector2(100, 50), Vector2(0, 0));
    auto* other = Make<PhysicsBoxObjectStatic>(Vector2(0, 0), Vector2(100, 50));
    EXPECT_EQ(one->box.min, other->box.min);
    EXPECT_EQ(one->box.max, other->box.max);
    EXPECT_EQ(one->box.max, Vector2(100, 50));
    EXPECT_EQ(one->GetAABB().min, other->GetAABB().min);
    EXPECT_EQ(one->GetAABB().max, other->GetAABB().max);
    EXPECT_TRUE(one->TestIntersection(Vector2(50, 25)));
    EXPECT_TRUE(one->TestIntersection(Line2({-10, 25}, {10, 25})));
    // This box starts at 200, well clear of the shape, which ends at 100 and 50.
    EXPECT_FALSE(one->TestIntersection(Box2(Vector2(300, 300), Vector2(200, 200))));
    ExpectNear(one->GetABox().centre, Vector2(50, 25), kNear);
}

TEST_F(ShapesTest, SegmentsHoldNoPoint)
{
    auto* moving = Make<PhysicsLineObject>(Vector2(0, 0), Vector2(100, 0));
    auto* fixed = Make<PhysicsLineObjectStatic>(Vector2(0, 0), Vector2(100, 0));
    for (PhysicsObject* line : {static_cast<PhysicsObject*>(moving), static_cast<PhysicsObject*>(fixed)}) {
        SCOPED_TRACE(line->GetClassName());
        // The point lies exactly on the segment and still misses, because a segment has no area to
        // contain it.
        EXPECT_FALSE(line->TestIntersection(Vector2(50, 0)));
        EXPECT_TRUE(line->TestIntersection(Line2({50, -10}, {50, 10})));
        // Crosses the segment's line at x 150, beyond its end at 100, so the length counts and not
        // only the direction.
        EXPECT_FALSE(line->TestIntersection(Line2({150, -10}, {150, 10})));
        EXPECT_TRUE(line->TestIntersection(Box2(Vector2(60, 5), Vector2(40, -5))));
        EXPECT_FALSE(line->TestIntersection(Box2(Vector2(60, 25), Vector2(40, 15))));
        Vector2 hit;
        EXPECT_TRUE(line->FindIntersection(Line2({30, -10}, {30, 10}), hit));
        ExpectNear(hit, Vector2(30, 0), kNear);
    }
    // The moving line's ends are worked out from its body, hence the tolerance. The static one
    // returns the segment it was given, unchanged.
    ExpectNear(moving->GetLine().a, Vector2(0, 0), kNear);
    ExpectNear(moving->GetLine().b, Vector2(100, 0), kNear);
    EXPECT_EQ(fixed->segment.b, Vector2(100, 0));
    // The polygon and the triangle answer with their bounding box.
    auto* triangle = Make<PhysicsTrinagleObject>(Vector2(0, 0), Vector2(100, 0), Vector2(0, 100));
    // The point is past the slanted edge, where x + y = 100, but inside the box from 0 to 100, so
    // it counts as a hit.
    EXPECT_TRUE(triangle->TestIntersection(Vector2(90, 90)));
}

TEST_F(ShapesTest, MovingBoxTestsASegmentAgainstItsTurnedBox)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(-10, -10), Vector2(10, 10));
    physics->Add(box);
    box->SetAxisAngle(45);
    // Needed after the turn: the segment below lies outside the unturned box, which ends at 10, so
    // the bounding box has to be refreshed before it can hit.
    physics->world.updateDynamicObjects();
    const Line2 inCorner({11, 11}, {13, 13});  // inside the bounding box, off the diamond
    // Turned by 45 degrees, the box reaches 14.14 along each axis, and so does its bounding box.
    // The segment's points have x + y from 22 to 26, past the diamond's edge at 14.14. The
    // qualified call picks the base class's bounding box test over the override.
    EXPECT_TRUE(box->PhysicsObject::TestIntersection(inCorner));
    EXPECT_FALSE(box->TestIntersection(inCorner));
    EXPECT_TRUE(box->TestIntersection(Line2({0, 0}, {20, 0})));
    const ABox2 turned = box->GetABox();
    EXPECT_NEAR(turned.halfX, 10, 1e-5f);
    // Equal parts mean the x axis points along 45 degrees; the y axis must stand at a right angle
    // to it.
    EXPECT_NEAR(turned.axisX.x, turned.axisX.y, 1e-3f);
    EXPECT_NEAR(turned.axisY.x, -turned.axisX.y, 1e-6f);
}

TEST_F(ShapesTest, CircleAnswersItsGrownCircle)
{
    auto* ball = Make<Ball>(Vector2(100, 100), 10);
    EXPECT_EQ(ball->GetCircle().centre, Vector2(100, 100));
    EXPECT_EQ(ball->GetCircle().r, 10);
    // The margin is added to the radius, 10 + 5 = 15: a point 14 away is in, one 16 away is out.
    EXPECT_TRUE(ball->TestIntersectionExt(Vector2(114, 100), 5));
    EXPECT_FALSE(ball->TestIntersectionExt(Vector2(116, 100), 5));
    // Not in the circle, though in its bounding box grown by 5.
    EXPECT_FALSE(ball->TestIntersectionExt(Vector2(112, 112), 5));
}

TEST_F(ShapesTest, StripIsAClosedPolygon)
{
    auto* strip = Make<PhysicsStripObject>(std::vector<Vector2>{{0, 0}, {100, 0}, {50, 80}}, Vector2(50, 30));
    ASSERT_EQ(strip->GetPointsCount(), 3);
    // Points go in and come out in world coordinates, although the body is placed at the separate
    // centre (50, 30).
    ExpectNear(strip->GetPoint(0), Vector2(0, 0), kNear);
    ExpectNear(strip->GetPoint(1), Vector2(100, 0), kNear);
    ExpectNear(strip->GetPoint(2), Vector2(50, 80), kNear);
    // An index outside the list, negative or too large, returns (0, 0) and not an error, so
    // callers have to check the count themselves.
    EXPECT_EQ(strip->GetPoint(3), Vector2(0, 0));
    EXPECT_EQ(strip->GetPoint(-1), Vector2(0, 0));
    const auto& edges = strip->object.GetGeometry()->children;
    // The third edge leads from the last point back to the first, which closes the polygon. The
    // cast is unchecked and relies on the edges being quads.
    const Line2 third = QuadSegment(static_cast<const Flatland::Quad&>(*edges[2]));
    ExpectNear(third.a, Vector2(50, 80), kNear);
    ExpectNear(third.b, Vector2(0, 0), kNear);
    EXPECT_FLOAT_EQ(dBodyGetPosition(strip->GetObject()->GetBody())[0], 50);
    // An empty list is accepted, and then even index 0 is out of range.
    auto* empty = Make<PhysicsStripObject>(std::vector<Vector2>{}, Vector2(5, 5));
    EXPECT_EQ(empty->GetPointsCount(), 0);
    EXPECT_EQ(empty->GetPoint(0), Vector2(0, 0));
}

TEST_F(ShapesTest, CapsuleLiesAlongItsSegment)
{
    auto* capsule = Make<PhysicsCapsuleObject>(Vector2(0, 0), Vector2(0, 100), 10);
    const ABox2 box = capsule->GetABox();
    // Half the segment plus the round end: 100 / 2 + 10 = 60. Across, only the radius remains.
    EXPECT_NEAR(box.halfX, 60, 1e-4f);
    EXPECT_NEAR(box.halfY, 10, 1e-4f);
    EXPECT_NEAR(box.axisX.x, 0, 1e-3f);
    EXPECT_NEAR(box.axisX.y, 1, 1e-3f);
    ExpectNear(box.centre, Vector2(0, 50), kNear);
    // The ends are recovered from the placed body, with a wider tolerance than the centre gets.
    ExpectNear(capsule->GetPos1(), Vector2(0, 0), 0.1f);
    ExpectNear(capsule->GetPos2(), Vector2(0, 100), 0.1f);
}

TEST_F(ShapesTest, RoundedBoxCornerCircles)
{
    auto* rounded = Make<PhysicsSmotchBoxObject>(Vector2(0, 0), Vector2(100, 60), 10);
    const auto& children = rounded->object.GetGeometry()->children;
    ASSERT_EQ(children.size(), 6u);
    // Corner centres lie one radius inside the box, for example 60 - 10 = 50 in y. They start at
    // child 2, after the first two children, and their order is part of the expectation.
    const Vector2 corners[] = {{10, 10}, {10, 50}, {90, 50}, {90, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ToVector2(children[2 + i]->center), corners[i]) << i;
        EXPECT_EQ(static_cast<const Flatland::Circle&>(*children[2 + i]).radius, 10);
    }
    EXPECT_EQ(rounded->box.min, Vector2(0, 0));
    EXPECT_EQ(rounded->box.max, Vector2(100, 60));
    EXPECT_FLOAT_EQ(rounded->GetAABB().GetWidth(), 100);
    EXPECT_NEAR(rounded->GetABox().halfX, 50, 1e-5f);
    EXPECT_NEAR(rounded->GetABox().halfY, 30, 1e-5f);
}

TEST_F(ShapesTest, TriangleEdgesAndCentre)
{
    auto* triangle = Make<PhysicsTrinagleObject>(Vector2(0, 0), Vector2(90, 0), Vector2(0, 90));
    // The centre is the mean of the corners: (0 + 90 + 0) / 3 = 30 on both axes.
    ExpectNear(ToVector2(triangle->object.GetGeometry()->center), Vector2(30, 30), kNear);
    ExpectNear(triangle->GetPoint(0), Vector2(0, 0), kNear);
    ExpectNear(triangle->GetPoint(1), Vector2(90, 0), kNear);
    ExpectNear(triangle->GetPoint(2), Vector2(0, 90), kNear);
    EXPECT_EQ(triangle->GetPoint(3), Vector2(0, 0));
}

TEST_F(ShapesTest, LineStripKeepsItsSegmentsAndPoints)
{
    const std::deque<Vector2> points = {{0, 100}, {50, 80}, {120, 90}};
    auto* strip = Make<LineStrip>(points);
    // Neighbouring points share a segment, so three points make two and the strip stays open.
    ASSERT_EQ(strip->segments.size(), 2u);
    EXPECT_EQ(strip->segments[1].a, Vector2(50, 80));
    EXPECT_EQ(strip->segments[1].b, Vector2(120, 90));
    EXPECT_EQ(strip->points, points);
    // The lowest y belongs to the middle point, so bounds taken from the two ends alone would be
    // wrong.
    EXPECT_EQ(strip->GetAABB().min, Vector2(0, 80));
    EXPECT_EQ(strip->GetAABB().max, Vector2(120, 100));
    auto* empty = Make<LineStrip>(std::deque<Vector2>{});
    EXPECT_TRUE(empty->segments.empty());
}

TEST_F(ShapesTest, BathyscapheTestsItsThreeCircles)
{
    auto* sub = Make<Bathyscaphe>(Vector2(0, 0), 100, 30, 20);
    // The boxes around (50, 0) and (-50, 0) each touch a circle; the one up at (80, 35) touches
    // none.
    EXPECT_TRUE(sub->TestIntersection(Box2(Vector2(55, 5), Vector2(45, -5))));
    EXPECT_FALSE(sub->TestIntersection(Box2(Vector2(85, 40), Vector2(75, 30))));
    EXPECT_TRUE(sub->TestIntersection(Box2(Vector2(-45, 5), Vector2(-55, -5))));
    EXPECT_EQ(sub->object.GetGeometry()->children.size(), 3u);
    // Its rotation is locked: a spin does not turn it.
    physics->Add(sub);
    // Set after Add, which clears a body's speeds. Unlocked, a spin of 5 over 1/60 s would turn it
    // by about 0.083, well beyond the tolerance.
    sub->SetVelocityAng(5);
    physics->Update();
    EXPECT_NEAR(sub->GetAxisAngle(), 0, 0.01f);
}

TEST_F(ShapesTest, ShapesLeaveTheWorldWhenDeleted)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    auto* line = Make<PhysicsLineObjectStatic>(Vector2(0, 50), Vector2(100, 50));
    // Both shapes carry the queried bit, so the miss below comes from their removal and not from
    // the mask.
    box->GetObject()->properties.category = 1;
    line->GetObject()->properties.category = 1;
    physics->Add(box);
    physics->AddCollider(line);
    Destroy(box);
    Destroy(line);
    EXPECT_FALSE(physics->TestIntersection(Box2(Vector2(200, 200), Vector2(-10, -10)), 1));
    // Nothing is checked afterwards: the frame has to run through without touching the deleted
    // shapes.
    physics->Update();
}

} // namespace
