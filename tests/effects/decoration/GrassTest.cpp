/*
 * Builds grass tufts from level records and checks how they settle on ground, fade near bodies and
 * report their boxes. A test lays static collider lines, builds the tuft through the factory, then
 * raises the loaded event, which is when the tuft looks for ground. Fading is then driven by
 * updates with a fixed time step. The managers must exist before a tuft is built and are replaced
 * whenever a test needs an empty world.
 */
#include "effects/decoration/Grass.h"

#include "GroundFixture.h"
#include "app/engine/GameEngine.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"

namespace {

class GrassTest : public GroundFixture {
protected:
    void SetUp() override
    {
        GroundFixture::SetUp();
        managers = std::make_unique<GroundManagers>();
    }

    void TearDown() override
    {
        managers.reset();
        GroundFixture::TearDown();
    }

    // Two pieces: the collision lines make contours of two lines or more.
    void Ground(float from, float to, float y)
    {
        // The pieces share the point m, so the ground has no gap: from -1000 to 1000 they meet at
        // x 0.
        const Vector2 a(from, y), m((from + to) / 2, y), b(to, y);
        for (const Line2& piece : {Line2(a, m), Line2(m, b)})
            managers->colliders->addLineStatic(piece, 10000, 0, 0, 1, 0, 1, 0, false);
    }

    std::unique_ptr<Grass> Tuft(const Vector2& at, int z = 2)
    {
        std::unique_ptr<GameObject> built = Build("Grass", Object("tuft.tga", {at}, z));
        Grass* tuft = dynamic_cast<Grass*>(built.get());
        EXPECT_NE(tuft, nullptr);
        if (!tuft)
            return nullptr;
        // Ownership moves only after the cast has succeeded; until then the base pointer still
        // frees the object on the early return.
        built.release();
        return std::unique_ptr<Grass>(tuft);
    }

    // A body of a category tufts make way for.
    std::unique_ptr<Ball> Body(const Vector2& at)
    {
        auto body = std::make_unique<Ball>(at, 10.0f);
        body->GetObject()->properties.category = 2;
        // The caller keeps ownership, and the fade test ends the body's influence by destroying
        // it.
        managers->physics->Add(body.get());
        return body;
    }

    std::unique_ptr<GroundManagers> managers;
};

TEST_F(GrassTest, OnFlatGroundTheBandLiesOnTheGroundGoingTowardMinusX)
{
    const GroundFixture::PictureSize picture = SizeOf("tuft.tga");
    Ground(-1000, 1000, 100);
    // The sprite box centre is 100 units above the ground.
    auto tuft = Tuft(Vector2(0, 200 - picture.height / 2.0f));
    ASSERT_TRUE(tuft);
    managers->RaiseLoaded();
    EXPECT_TRUE(tuft->alive);
    for (int i = 0; i < Grass::kSections; ++i) {
        SCOPED_TRACE(i);
        // Each section holds two vertices of three floats, the low one first, and likewise two uv
        // pairs.
        const float* low = tuft->xyz + 6 * i;
        const float* high = low + 3;
        // With the ground at 100 and a picture 32 high, the band runs from 98, two units under the
        // ground, to 132.
        EXPECT_NEAR(low[1], 98.0f, 1e-3f);
        EXPECT_NEAR(high[1], 100.0f + static_cast<float>(picture.height), 1e-3f);
        EXPECT_NEAR(high[0], low[0], 1e-3f);
        EXPECT_EQ(low[2], 0.0f);
        EXPECT_FLOAT_EQ(tuft->uv[4 * i], static_cast<float>(i) / 4.0f);
        EXPECT_EQ(tuft->uv[4 * i + 1], 0.0f);
        EXPECT_EQ(tuft->uv[4 * i + 3], 1.0f);
        // A quarter picture width on, less the half unit each slanted ray
        // drifts toward +x.
        if (i > 0) {
            // For the 64 wide picture the step is -(16 - 0.5) = -15.5. low[-6] is the previous
            // section's x, which the first section does not have.
            EXPECT_NEAR(low[0] - low[-6], -(picture.width / 4.0f - 0.5f), 1e-3f);
        }
    }
}

TEST_F(GrassTest, ATuftWithoutGroundUnderAnySectionLeavesTheLevel)
{
    const struct {
        const char* name;
        float groundStart;
        bool alive;
    } cases[] = {
        {"ground all along", -1000, true},
        {"ground ends under the third section", 8, false},
        {"no ground under the first ray", 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines left from an earlier case would still carry the tuft, so each case gets its own
        // world.
        managers = std::make_unique<GroundManagers>();
        Ground(c.groundStart, 1000, 100);
        // 184 is 200 less half the picture height of 32, which again puts the box centre 100 above
        // the ground.
        auto tuft = Tuft(Vector2(0, 184));
        ASSERT_TRUE(tuft);
        managers->RaiseLoaded();
        EXPECT_EQ(tuft->alive, c.alive);
    }
}

TEST_F(GrassTest, ANearbyBodyFadesTheTuftOutAndACopyShowsBehindUntilItIsBackToFull)
{
    Ground(-1000, 1000, 100);
    auto tuft = Tuft(Vector2(0, 110));
    ASSERT_TRUE(tuft);
    managers->RaiseLoaded();
    EXPECT_FALSE(tuft->CanDrawZLevel(Grass::kBehindZ));
    auto body = Body(Vector2(60, 150));
    // Fade drops by one per second, so 0.25 a step, and the repeated 0 shows that it stops there.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    for (float fade : expected) {
        GameEngine::SetDeltaTime(0.25f);
        tuft->Update();
        EXPECT_FLOAT_EQ(tuft->fade, fade);
        EXPECT_TRUE(tuft->CanDrawZLevel(Grass::kBehindZ));
        EXPECT_TRUE(tuft->CanDrawZLevel(2));
    }
    body.reset();
    const float back[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float fade : back) {
        GameEngine::SetDeltaTime(0.25f);
        tuft->Update();
        EXPECT_FLOAT_EQ(tuft->fade, fade);
    }
    EXPECT_FALSE(tuft->CanDrawZLevel(Grass::kBehindZ));
}

// The body stands closer than the one in the fading test, so the z of -3 is what keeps the fade at
// 1.
TEST_F(GrassTest, ATuftBehindTheMainPlaneNeverFades)
{
    Ground(-1000, 1000, 100);
    auto tuft = Tuft(Vector2(0, 110), -3);
    ASSERT_TRUE(tuft);
    managers->RaiseLoaded();
    auto body = Body(Vector2(0, 120));
    GameEngine::SetDeltaTime(0.25f);
    tuft->Update();
    EXPECT_EQ(tuft->fade, 1.0f);
    EXPECT_FALSE(tuft->CanDrawZLevel(Grass::kBehindZ));
    EXPECT_TRUE(tuft->CanDrawZLevel(-3));
}

TEST_F(GrassTest, TheCameraBoxIsEightyUnitsSquareAboutThePosition)
{
    auto tuft = Tuft(Vector2(10, 20));
    ASSERT_TRUE(tuft);
    EXPECT_EQ(tuft->GetCameraBox().min, Vector2(-30, -20));
    EXPECT_EQ(tuft->GetCameraBox().max, Vector2(50, 60));
    EXPECT_EQ(tuft->GetClassName(), "Grass");
}

}  // namespace
