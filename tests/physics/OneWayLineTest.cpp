// One-way lines and their pass-through memory, moving lines and the line
// queries.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "physics/PhysicsLineObjectStatic.h"

namespace {

// A left-to-right one-way platform at y = 100 from x = 0 to 400 in two
// segments (one contour, solid on top), a second one-way contour from
// x = 600 to 1000, and an ordinary floor at y = 300 from x = 1000 back to 600.
class OneWayLineTest : public PhysicsFixture {
protected:
    OneWayLineTest()
    {
        for (float x : {0.0f, 200.0f, 600.0f, 800.0f})
            colliders->addLineStatic(Line2({x, 100}, {x + 200, 100}), 10000, 0, 0, 1, 0, 1, 7, true);
        for (float x : {1000.0f, 800.0f})
            colliders->addLineStatic(Line2({x, 300}, {x - 200, 300}), 10000, 0, 0, 1, 0, 1, 2, false);
        game->level_loaded.Raise();
    }

    PhysicsLineObjectStatic* LineAt(float x) const
    {
        for (PhysicsLineObjectStatic* body : colliders->contourLines) {
            if (body->segment.a.x <= x && x <= body->segment.b.x)
                return body;
        }
        return nullptr;
    }

    // Puts the ball's centre at the given angle from the line's normal, seen
    // from the contact point p on the platform.
    void BallSeenAt(const Vector2& p, float degreesFromNormal)
    {
        const float t = degreesFromNormal * 3.1415927f / 180.0f;
        ball->MoveTo(p + Vector2(std::sin(t), std::cos(t)) * 10.0f);
    }

    // Asks the one-way rule about a contact at p between the ball and the
    // line there.
    bool Passes(const Vector2& p)
    {
        dContact contact{};
        contact.geom.pos[0] = p.x;
        contact.geom.pos[1] = p.y;
        return colliders->OnCollisionAdv(ball, LineAt(p.x), contact);
    }
    bool PassesFromBelow(const Vector2& p)
    {
        BallSeenAt(p, 180);
        return Passes(p);
    }
    bool PassesFromAbove(const Vector2& p)
    {
        BallSeenAt(p, 0);
        return Passes(p);
    }

    // The highest the ball's centre gets in that many frames.
    float HighestAfter(int frames)
    {
        float highest = ball->GetPos().y;
        for (int i = 0; i < frames; ++i) {
            Frame();
            highest = std::max(highest, ball->GetPos().y);
        }
        return highest;
    }

    Ball* ball = Make<Ball>(Vector2(100, 300), 10);
};

TEST_F(OneWayLineTest, BallDroppedFromAboveLands)
{
    ball->MoveTo({100, 200});
    physics->Add(ball);
    for (int i = 0; i < 90; ++i)
        Frame();
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_NEAR(ball->GetPos().y, 110, 2) << "frame " << i;
    }
    EXPECT_TRUE(colliders->passThrough.empty());
}

TEST_F(OneWayLineTest, BallFromBelowPassesAndLandsWhenItComesBack)
{
    ball->MoveTo({300, 50});
    physics->Add(ball);
    ball->SetVelocity({0, 800});
    EXPECT_GT(HighestAfter(60), 200);
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(ball->GetPos().y, 110, 2);
}

TEST_F(OneWayLineTest, BallExcludingOneWayLinesFallsThrough)
{
    ball->MoveTo({100, 200});
    ball->GetObject()->properties.exclusion = 0x100000;
    physics->Add(ball);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_LT(ball->GetPos().y, 0);
}

TEST_F(OneWayLineTest, PassThroughOutlivesTheLastContactByFourUpdates)
{
    struct Case {
        int updates;
        bool passes;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{4, true}, Case{5, false}, Case{8, false}}) {
        colliders->passThrough.clear();
        EXPECT_TRUE(PassesFromBelow({100, 100}));
        ASSERT_EQ(colliders->passThrough.size(), 1u);
        for (int i = 0; i < c.updates; ++i)
            colliders->Update();
        EXPECT_EQ(PassesFromAbove({100, 100}), c.passes) << c.updates << " updates";
    }
}

TEST_F(OneWayLineTest, RecordCoversTheWholeContourOnly)
{
    EXPECT_TRUE(PassesFromBelow({100, 100}));
    EXPECT_TRUE(PassesFromAbove({300, 100}));   // the next segment of the same contour
    EXPECT_FALSE(PassesFromAbove({700, 100}));  // another contour is judged afresh
    ASSERT_EQ(colliders->passThrough.size(), 1u);
    const ColliderSystem::CDData& record = colliders->passThrough.front();
    EXPECT_EQ(record.object, ball);
    EXPECT_EQ(record.key, 7);
    EXPECT_EQ(record.contour, 0);
    EXPECT_EQ(record.ticks, 5);
}

TEST_F(OneWayLineTest, SideContactsPassAtTheFreeEndsOnly)
{
    struct Case {
        float x;
        float degrees;
        bool passes;
    };
    const Case cases[] = {
        {395, 65, true},   // within 10 of the contour's end
        {395, 45, false},
        {5, 65, true},     // within 10 of its start
        {300, 65, false},  // in the middle only from 90 degrees on
        {300, 90, true},
        {205, 65, false},  // the joint inside the contour is no free end
    };
    for (const Case& c : cases) {
        colliders->passThrough.clear();
        BallSeenAt({c.x, 100}, c.degrees);
        EXPECT_EQ(Passes({c.x, 100}), c.passes) << c.x << " at " << c.degrees;
    }
}

TEST_F(OneWayLineTest, SomeBodiesNeverPass)
{
    ball->GetObject()->properties.category = 0x400000;
    EXPECT_FALSE(PassesFromBelow({100, 100}));
    EXPECT_TRUE(colliders->passThrough.empty());

    // Lines of "[Frag]" objects are solid for bodies of category bit 2.
    LineAt(100)->object.properties.category |= 0x10000000;
    ball->GetObject()->properties.category = 0x2;
    EXPECT_FALSE(PassesFromBelow({100, 100}));
    ball->GetObject()->properties.category = 0x4;
    EXPECT_TRUE(PassesFromBelow({100, 100}));
}

TEST_F(OneWayLineTest, RecordsOfADeletedBodyGo)
{
    EXPECT_TRUE(PassesFromBelow({100, 100}));
    Ball* other = Make<Ball>(Vector2(0, 0), 5);
    dContact contact{};
    colliders->OnCollisionAdv(other, LineAt(100), contact);
    ASSERT_EQ(colliders->passThrough.size(), 2u);
    Destroy(ball);
    ASSERT_EQ(colliders->passThrough.size(), 1u);
    EXPECT_EQ(colliders->passThrough.front().object, other);
}

TEST_F(OneWayLineTest, NearestCrossingQueries)
{
    Vector2 hit(-1, -1);
    EXPECT_TRUE(colliders->FindIntersection(Line2({100, 500}, {100, -500}), hit));
    EXPECT_NEAR(hit.x, 100, 1e-3f);
    EXPECT_NEAR(hit.y, 100, 1e-3f);
    Vector2 untouched(-1, -1);
    Vector2 normal(-1, -1);
    EXPECT_FALSE(colliders->FindIntersection(Line2({500, 500}, {500, -500}), untouched));
    EXPECT_FALSE(colliders->FindIntersectionExt(Line2({500, 500}, {500, -500}), untouched, normal));
    EXPECT_EQ(untouched, Vector2(-1, -1));
    EXPECT_EQ(normal, Vector2(-1, -1));
    // A probe along a line does not hit it.
    EXPECT_FALSE(colliders->FindIntersection(Line2({50, 100}, {150, 100}), untouched));
    EXPECT_TRUE(colliders->TestIntersection(Box2(Vector2(110, 110), Vector2(90, 90))));
    EXPECT_FALSE(colliders->TestIntersection(Box2(Vector2(510, 110), Vector2(490, 90))));
}

TEST_F(OneWayLineTest, NormalOfAFloorPointsUpWhicheverWayItRuns)
{
    Vector2 hit;
    Vector2 normal;
    ASSERT_TRUE(colliders->FindIntersectionExt(Line2({700, 600}, {700, 0}), hit, normal));
    EXPECT_NEAR(hit.y, 300, 1e-3f);  // the floor comes before the platform below it
    EXPECT_NEAR(normal.x, 0, 1e-5f);
    EXPECT_NEAR(normal.y, 1, 1e-5f);
    // From below, the platform is nearer; its normal points up as it is.
    ASSERT_TRUE(colliders->FindIntersectionExt(Line2({700, 0}, {700, 600}), hit, normal));
    EXPECT_NEAR(hit.y, 100, 1e-3f);
    EXPECT_NEAR(normal.y, 1, 1e-5f);
}

TEST_F(OneWayLineTest, BodyOfASegmentInItsOwnDirection)
{
    EXPECT_EQ(colliders->CirculitUpLine(Line2({200, 100}, {400, 100})), LineAt(300));
    EXPECT_EQ(colliders->CirculitUpLine(Line2({400, 100}, {200, 100})), nullptr);
    EXPECT_EQ(colliders->CirculitUpLine(Line2({200, 100}, {400, 101})), nullptr);
}

TEST_F(OneWayLineTest, MovingLinesComeAndGo)
{
    colliders->addLineDynamic(Line2({1200, 200}, {1400, 200}), 10000, 0.5f, 3, 904, 0xFFFFFC77, false);
    colliders->addLineDynamic(Line2({1500, 100}, {1500, 300}), 10000, 0, 0, 1, 0, false);
    ASSERT_EQ(colliders->dynamicLines.size(), 2u);
    PhysicsLineObjectStatic* line = colliders->dynamicLines[0];
    const Flatland::ObjectProperties& p = line->object.properties;
    EXPECT_EQ(p.group, 1u);
    EXPECT_EQ(p.exclusion, 0u);
    EXPECT_EQ(p.category, 1u);
    EXPECT_EQ(p.frictionMask, 1u);
    EXPECT_EQ(p.friction, 10000);
    EXPECT_EQ(p.bounce, 0.5f);
    EXPECT_EQ(p.bounceVelocity, 3);
    EXPECT_EQ(colliders->dynamicLines[1]->object.properties.friction, 0);  // a wall
    EXPECT_TRUE(physics->IsExistObject(line));
    // The line queries see the static lines only.
    Vector2 hit;
    EXPECT_FALSE(colliders->FindIntersection(Line2({1300, 500}, {1300, 0}), hit));

    ball->MoveTo({1300, 300});
    physics->Add(ball);
    for (int i = 0; i < 90; ++i)
        Frame();
    EXPECT_NEAR(ball->GetPos().y, 210, 2);

    colliders->delLineDynamic(Line2({1400, 200}, {1200, 200}));  // given in reverse
    EXPECT_EQ(colliders->dynamicLines.size(), 1u);
    EXPECT_FALSE(physics->IsExistObject(line));
    colliders->delLineDynamic(Line2({0, 0}, {1, 1}));
    EXPECT_EQ(colliders->dynamicLines.size(), 1u);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_LT(ball->GetPos().y, 200);
    colliders->ClearDynamic();
    EXPECT_TRUE(colliders->dynamicLines.empty());
}

TEST_F(OneWayLineTest, OneWayMovingLineLetsBodiesUpThrough)
{
    colliders->addLineDynamic(Line2({1200, 200}, {1400, 200}), 10000, 0, 0, 1, 0, true);
    PhysicsLineObjectStatic* line = colliders->dynamicLines[0];
    EXPECT_EQ(line->object.properties.category, 1u);
    EXPECT_EQ(line->contactVetoEvent.Count(), 1u);
    ball->MoveTo({1300, 150});
    physics->Add(ball);
    ball->SetVelocity({0, 800});
    EXPECT_GT(HighestAfter(60), 250);
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(ball->GetPos().y, 210, 2);
}

TEST_F(OneWayLineTest, ClearLeavesNothingToQuery)
{
    colliders->addLineDynamic(Line2({1200, 200}, {1400, 200}), 10000, 0, 0, 1, 0, false);
    colliders->Clear();
    EXPECT_TRUE(colliders->lineObjects.empty());
    EXPECT_TRUE(colliders->contourLines.empty());
    EXPECT_TRUE(colliders->dynamicLines.empty());
    Vector2 hit;
    EXPECT_FALSE(colliders->FindIntersection(Line2({100, 500}, {100, -500}), hit));
    EXPECT_EQ(colliders->CirculitUpLine(Line2({200, 100}, {400, 100})), nullptr);
    EXPECT_FALSE(physics->TestIntersection(Box2(Vector2(2000, 1000), Vector2(0, 0)), 1));
}

} // namespace
