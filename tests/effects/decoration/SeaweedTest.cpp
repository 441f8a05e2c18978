/*
 * Builds seaweed from a foot and a tip and checks its chain of joints, the tapering band drawn
 * along it and how a body bends it. The constructor lays out joints and texture coordinates,
 * Update moves the chain and works out the band's corners, and Draw sends those corners to the
 * recorder. Update therefore has to run before the corners are looked at.
 */
#include "effects/decoration/Seaweed.h"

#include <cmath>

#include "GroundFixture.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "physics/PhysicsSystem.h"

namespace {

using Points = std::vector<Vector2>;

class SeaweedTest : public GroundFixture {
protected:
    void SetUp() override
    {
        GroundFixture::SetUp();
        managers = std::make_unique<GroundManagers>();
        // The frame time is shared engine state. Fixing it at 0.02 makes 5 updates stand for 0.1
        // seconds and 600 updates for 12 seconds.
        GameEngine::SetDeltaTime(0.02f);
    }

    void TearDown() override
    {
        managers.reset();
        GroundFixture::TearDown();
    }

    std::unique_ptr<Seaweed> Weed(const Points& points)
    {
        std::unique_ptr<GameObject> built = Build("Seaweed", Object("weed.tga", points, 1));
        Seaweed* weed = dynamic_cast<Seaweed*>(built.get());
        EXPECT_NE(weed, nullptr);
        if (!weed)
            return nullptr;
        // Released only once the cast has worked; otherwise built still deletes the object.
        built.release();
        return std::unique_ptr<Seaweed>(weed);
    }

    std::unique_ptr<GroundManagers> managers;
};

// A weed of 100 units gets joints at 0, 16 and so on up to 96, since 112 would pass the tip. There
// is a segment for each joint, not for each gap. The texture coordinate v alternates between 0 and
// 0.5, so one picture covers two segments. The camera box uses the real tip at 100, not the last
// joint.
TEST_F(SeaweedTest, JointsRunFromTheFootTowardTheTipSixteenUnitsApart)
{
    auto weed = Weed({Vector2(0, 0), Vector2(0, 100)});
    ASSERT_TRUE(weed);
    EXPECT_TRUE(weed->alive);
    const std::deque<Vector2> expected = {Vector2(0, 0),  Vector2(0, 16), Vector2(0, 32), Vector2(0, 48),
                                          Vector2(0, 64), Vector2(0, 80), Vector2(0, 96)};
    EXPECT_EQ(weed->chain, expected);
    ASSERT_EQ(weed->segments.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const float va = k % 2 == 0 ? 0.0f : 0.5f;
        EXPECT_EQ(weed->segments[k].position, expected[k]);
        EXPECT_EQ(weed->segments[k].uv[0], Vector2(0, va));
        EXPECT_EQ(weed->segments[k].uv[2], Vector2(1, va + 0.5f));
    }
    EXPECT_EQ(weed->GetCameraBox().min, Vector2(-64, -64));
    EXPECT_EQ(weed->GetCameraBox().max, Vector2(64, 164));
}

TEST_F(SeaweedTest, AWeedOfOnePointGrowsARandomTipAboveItsFoot)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding makes each of the ten random tips repeatable, so a failing seed can be run
        // again.
        SeedRandom(seed);
        auto weed = Weed({Vector2(50, 20)});
        ASSERT_TRUE(weed);
        ASSERT_EQ(weed->points.size(), 2u);
        const Vector2 rise = weed->points[1] - weed->points[0];
        EXPECT_GE(rise.x, -30.0f);
        EXPECT_LT(rise.x, 30.0f);
        EXPECT_GE(rise.y, 128.0f);
        EXPECT_LT(rise.y, 256.0f);
        EXPECT_NEAR(Dot(weed->rest, rise.Normalized()), 1.0f, 1e-5f);
    }
}

// Two equal points give no direction to grow in. Unlike a weed of one point, it gets no random
// tip: it is marked dead, and Update and Draw must cope with its empty chain.
TEST_F(SeaweedTest, AWeedWithoutLengthLeavesTheLevelAndDoesNothing)
{
    auto weed = Weed({Vector2(5, 5), Vector2(5, 5)});
    ASSERT_TRUE(weed);
    EXPECT_FALSE(weed->alive);
    EXPECT_TRUE(weed->chain.empty());
    weed->Update();
    RecordedDraws draws;
    weed->Draw();
    EXPECT_TRUE(draws.recorder.quads.empty());
}

TEST_F(SeaweedTest, TheBandIsThirtyTwoWideAtTheFootAndNarrowsToAPointAtTheTip)
{
    auto weed = Weed({Vector2(0, 0), Vector2(0, 100)});
    ASSERT_TRUE(weed);
    weed->Update();
    const size_t n = weed->chain.size();
    const float last = static_cast<float>(n);
    // Segment k reaches from joint k, at corners 0 and 3, back toward joint k - 1, at corners 1
    // and 2. The loop starts at 1 because segment 0 has no joint before it.
    for (size_t k = 1; k < n; ++k) {
        SCOPED_TRACE(k);
        const SeaweedSegment& s = weed->segments[k];
        const float i = static_cast<float>(k);
        // With 7 joints the width at joint 5 is 32 * (1 - exp(-0.5)) = 12.6, and at joint 6 the
        // exponent is zero, which closes the band to a point.
        EXPECT_NEAR((s.corner[3] - s.corner[0]).Length(), 32.0f * (1.0f - std::exp((i - last + 1.0f) / 2.0f)), 1e-3f);
        EXPECT_NEAR((s.corner[2] - s.corner[1]).Length(), 32.0f * (1.0f - std::exp((i - last) / 2.0f)), 1e-3f);
        EXPECT_NEAR(((s.corner[0] + s.corner[3]) * 0.5f - s.position).Length(), 0.0f, 1e-3f);
    }
    RecordedDraws draws;
    weed->Draw();
    const std::vector<QuadRecorder::Quad>& drawn = draws.recorder.quads;
    ASSERT_EQ(drawn.size(), n);
    for (size_t k = 1; k < n; ++k) {
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR((drawn[k].corner[c] - weed->segments[k].corner[c]).Length(), 0.0f, 1e-3f);
    }
}

TEST_F(SeaweedTest, ABodyPushesTheJointsAsideAndTheChainStraightensAfterIt)
{
    auto weed = Weed({Vector2(0, 0), Vector2(0, 100)});
    ASSERT_TRUE(weed);
    weed->Update();
    auto body = std::make_unique<Ball>(weed->chain[3], 12.0f);
    body->GetObject()->properties.category = 2;
    managers->physics->Add(body.get());
    body->SetVelocity(Vector2(200, 0));
    ASSERT_EQ(body->GetVelocity().x, 200.0f);
    // The test steps the weed alone and never calls the physics update itself.
    for (int frame = 0; frame < 5; ++frame)
        weed->Update();
    // Joints 2 and 4 are one link away from the body's centre and must move aside together with
    // joint 3.
    for (size_t k = 2; k <= 4; ++k)
        EXPECT_GT(weed->chain[k].x, 0.0f) << k;
    body.reset();
    for (int frame = 0; frame < 600; ++frame)
        weed->Update();
    for (size_t k = 0; k < weed->chain.size(); ++k) {
        // Compared with the foot's own x rather than 0, so the test asks for a straight chain and
        // not for a particular place.
        EXPECT_NEAR(weed->chain[k].x, weed->chain[0].x, 0.5f) << k;
        if (k > 0) {
            EXPECT_NEAR((weed->chain[k] - weed->chain[k - 1]).Length(), 16.0f, 1e-3f) << k;
        }
    }
}

}  // namespace
