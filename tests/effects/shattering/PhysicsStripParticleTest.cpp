/*
 * Checks the fragments that shattering throws: the physics body they get, how their life and alpha
 * run, and the puffs of the smoke kind. A fragment is built from points, velocity and life and
 * handed to the particle manager. Its Update takes the delta time set in GameEngine off its life
 * and then settles alpha, braking and whether it is still in view. The physics system is stepped
 * separately, so tests that update only the particles see velocities without gravity.
 */
#include "effects/shattering/PhysicsStripParticle.h"

#include <cmath>
#include <vector>

#include "ShatterFixture.h"
#include "effects/shattering/PhysicsStripSmokeParticle.h"
#include "physics/flatland/Object.h"

namespace {

const std::vector<Vector2> kUvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A 40 x 40 square about the centre.
std::vector<Vector2> Square(const Vector2& c)
{
    return {c + Vector2(-20, -20), c + Vector2(20, -20), c + Vector2(20, 20), c + Vector2(-20, 20)};
}

class PhysicsStripParticleTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        WritePicture("piece.tga", 64, 64);
        WritePicture("smoke6.tga", 32, 32);
        picture.Load("piece.tga");
        StartWorld();
    }

    // Made as shattering makes it and handed to the manager.
    template <class T = PhysicsStripParticle>
    T* Fragment(const Vector2& centre, float life, float startAlpha, bool fadeOut, Vector2 velocity = Vector2(),
                float spin = 0.0f, bool collide = false)
    {
        T* f = new T(centre, picture, Square(centre), kUvs, 4, velocity, spin, life, startAlpha, fadeOut, collide);
        particles->Add(f);
        return f;
    }

    void Step(float dt)
    {
        GameEngine::SetDeltaTime(dt);
        particles->Update();
    }

    Sprite picture;
};

TEST_F(PhysicsStripParticleTest, TheBodyIsSetUpAsShatteringAsks)
{
    const struct {
        bool collide;
        uint32_t group, friction_mask, category, exclusion;
    } rows[] = {
        {false, 0u, 0u, 0u, 0xFFFFFFFFu},
        {true, 41u, 41u, 64u, ~33u},
    };
    // Without collision the masks are empty and all exclusion bits are set. With it, ~33 clears
    // just the bits 32 and 1.
    for (const auto& r : rows) {
        PhysicsStripParticle* f = Fragment(Vector2(300, 300), 2.0f, 1.0f, true, Vector2(40, 80), 45.0f, r.collide);
        const Flatland::ObjectProperties& p = f->GetObject()->properties;
        EXPECT_EQ(p.group, r.group) << r.collide;
        EXPECT_EQ(p.frictionMask, r.friction_mask) << r.collide;
        EXPECT_EQ(p.category, r.category) << r.collide;
        EXPECT_EQ(p.exclusion, r.exclusion) << r.collide;
        EXPECT_FLOAT_EQ(p.bounce, 0.6f);
        EXPECT_FLOAT_EQ(p.bounceVelocity, 0.0f);
        EXPECT_FLOAT_EQ(p.friction, 1500.0f * 0.015f);
        EXPECT_TRUE(f->registered);
        EXPECT_EQ(f->GetVelocity(), Vector2(40, 80));
        // The spin is turned into radians with pi / 90.
        EXPECT_NEAR(f->GetVelocityAng(), 45.0f * M_PI / 90.0f, 1e-4);
        EXPECT_EQ(f->maxVelocity, Vector2(500, 500));
        EXPECT_EQ(f->userFlags & 2u, 2u);
        EXPECT_FLOAT_EQ(f->alpha, 1.0f);
        EXPECT_EQ(f->z, 4);
        EXPECT_EQ(f->GetPointsCount(), 4);
        EXPECT_EQ(f->GetClassName(), "PhysicsStripParticle");
    }
}

TEST_F(PhysicsStripParticleTest, AlphaFollowsTheLifeLeft)
{
    // Life 3 at start alpha 3: opaque for two thirds of the life, then fading.
    const struct {
        bool fade_out;
        float start_alpha;
        float after;
        float alpha;
    } rows[] = {
        {true, 3.0f, 0.5f, 1.0f},  {true, 3.0f, 2.0f, 1.0f}, {true, 3.0f, 2.4f, 0.6f},
        {true, 3.0f, 3.0f, 0.0f},  {true, 1.0f, 1.5f, 0.5f}, {false, 3.0f, 2.9f, 1.0f},
        {false, 0.5f, 1.5f, 0.75f},
    };
    // Alpha runs from the start value to 0 when fading and to 1 otherwise, by the share of life
    // left, and is capped at 1. After 2.4 of 3 s a fifth is left: 3 * 0.2 = 0.6. Without fading, a
    // start of 0.5 is halfway to 1 at half the life: 0.75.
    for (const auto& r : rows) {
        PhysicsStripParticle* f = Fragment(Vector2(300, 300), 3.0f, r.start_alpha, r.fade_out);
        GameEngine::SetDeltaTime(r.after);
        f->Update();
        EXPECT_NEAR(f->alpha, r.alpha, 1e-5) << r.fade_out << " " << r.start_alpha << " " << r.after;
        particles->Clear();
    }
}

TEST_F(PhysicsStripParticleTest, PiecesOutOfViewEndUnlessTheirLifeIsNearlyOver)
{
    camera->SetCameraPos(Vector2(500, 300));
    const Box2 view = camera->GetBox();
    const struct {
        Vector2 centre;
        float life;
        float life_after;
    } rows[] = {
        {view.GetCentre(), 0.5f, 0.49f},
        {view.max + Vector2(100, 0), 0.5f, 0.0f},
        {view.min - Vector2(0, 100), 0.5f, 0.0f},
        {view.max + Vector2(100, 0), 0.025f, 0.015f},
        {view.max + Vector2(100, 0), 0.04f, 0.0f},
    };
    // One step takes 0.01 off the life. Out of view, a piece with 0.04 drops to 0 at once instead
    // of 0.03, whereas one with 0.025 keeps its 0.015 and runs out by itself.
    for (const auto& r : rows) {
        PhysicsStripParticle* f = Fragment(r.centre, r.life, 1.0f, true);
        GameEngine::SetDeltaTime(0.01f);
        f->Update();
        EXPECT_NEAR(f->life, r.life_after, 1e-6) << r.centre.x << "," << r.centre.y << " life " << r.life;
        particles->Clear();
    }
}

TEST_F(PhysicsStripParticleTest, ManyPhysicsParticlesCutTheLifeOfNewOnesToAThird)
{
    // Fragment builds a piece before adding it, so a new piece meets only the earlier ones: 20 for
    // the twenty-first, which is not yet too many, and 21 for the twenty-second.
    for (int i = 0; i < 20; ++i)
        Fragment(Vector2(300, 300), 5.0f, 1.0f, true);
    PhysicsStripParticle* twentyFirst = Fragment(Vector2(300, 300), 3.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(twentyFirst->life, 3.0f);
    PhysicsStripParticle* twentySecond = Fragment(Vector2(300, 300), 3.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(twentySecond->life, 1.0f);
    // The life that alpha is measured against shrinks too. Had it stayed 3, the piece would start
    // with a third of its alpha.
    EXPECT_FLOAT_EQ(twentySecond->initial_life, 1.0f);
}

TEST_F(PhysicsStripParticleTest, APieceBornWithoutLifeEndsAtOnceWithADefinedAlpha)
{
    // With a life of 0 the share of life left would be 0 / 0, so alpha has to take its end value
    // instead.
    for (bool fadeOut : {true, false}) {
        PhysicsStripParticle* f = Fragment(Vector2(300, 300), 0.0f, 2.0f, fadeOut);
        f->Update();
        EXPECT_EQ(f->alpha, fadeOut ? 0.0f : 1.0f) << fadeOut;
        EXPECT_TRUE(f->IsEndOfLife());
    }
    // The pieces' own Update leaves them in the manager's list; it is the manager's pass that
    // takes them out.
    Step(kStep);
    EXPECT_TRUE(particles->GetParticles().empty());
}

TEST_F(PhysicsStripParticleTest, BrakingSlowsTheBodyTowardRest)
{
    PhysicsStripParticle* braked = Fragment(Vector2(300, 300), 2.0f, 1.0f, true, Vector2(300, -50), 90.0f);
    braked->braking = true;
    PhysicsStripParticle* free = Fragment(Vector2(300, 300), 2.0f, 1.0f, true, Vector2(300, -50), 90.0f);
    GameEngine::SetDeltaTime(0.1f);
    braked->Update();
    free->Update();
    // Braking takes 75 off x in 0.1 s. The same loss would carry y from -50 past zero, so it stops
    // at 0 rather than turning round.
    EXPECT_NEAR(braked->GetVelocity().x, 225.0f, 1e-3);
    EXPECT_NEAR(braked->GetVelocity().y, 0.0f, 1e-3);
    EXPECT_NEAR(braked->GetVelocityAng(), M_PI - 0.42f, 1e-4);
    EXPECT_EQ(free->GetVelocity(), Vector2(300, -50));
}

TEST_F(PhysicsStripParticleTest, PiecesOfOneOrTwoPointsFlyButDrawNothing)
{
    // Fewer than three points enclose no area, and a value divided by that area would not be
    // finite. The pieces have to fly on all the same.
    const std::vector<std::vector<Vector2>> strips = {{{300, 300}}, {{300, 300}, {340, 310}}};
    std::vector<PhysicsStripParticle*> pieces;
    for (const std::vector<Vector2>& points : strips) {
        const std::vector<Vector2> uvs(points.size(), Vector2(0.5f, 0.5f));
        auto* f = new PhysicsStripParticle(points[0], picture, points, uvs, 0, Vector2(10, 100), 30.0f, 2.0f, 1.0f,
                                           true, false);
        particles->Add(f);
        pieces.push_back(f);
    }
    for (int frame = 0; frame < 20; ++frame) {
        GameEngine::SetDeltaTime(kStep);
        PhysicsSystem::Instance()->Update();
        particles->Update();
        particles->Draw(0);
    }
    ASSERT_EQ(particles->GetParticles().size(), 2u);
    for (PhysicsStripParticle* f : pieces) {
        EXPECT_TRUE(std::isfinite(f->GetPos().x) && std::isfinite(f->GetPos().y));
        // They set off at 100 in y, so a lower value shows that gravity works on them.
        EXPECT_LT(f->GetVelocity().y, 100.0f);
    }
}

TEST_F(PhysicsStripParticleTest, ASmokePieceLeavesPuffsThatThinOutAsItAges)
{
    // The long life keeps the share of life left almost constant over a few steps, and with it the
    // time between puffs: 0.1 s at full life and 0.1 / 0.2 = 0.5 s at a fifth.
    auto* f = Fragment<PhysicsStripSmokeParticle>(Vector2(300, 300), 100.0f, 1.0f, true);
    EXPECT_EQ(f->GetClassName(), "PhysicsStripSmokeParticle");
    // At full life the first puff comes just after 0.1 s.
    for (int frame = 0; frame < 4; ++frame)
        Step(0.025f);
    EXPECT_EQ(particles->GetParticles().size(), 1u);
    Step(0.025f);
    ASSERT_EQ(particles->GetParticles().size(), 2u);
    EXPECT_FLOAT_EQ(f->smoke_timer, 1.0f);

    // At a fifth of its life puffs come every half second.
    f->life = 20.0f;
    f->smoke_timer = 1.0f;
    const size_t before = particles->GetParticles().size();
    for (int frame = 0; frame < 19; ++frame)
        Step(0.025f);
    // 19 steps make 0.475 s, still short of half a second. The two steps below reach 0.525 s,
    // enough for one puff.
    EXPECT_EQ(particles->GetParticles().size(), before);
    Step(0.025f);
    Step(0.025f);
    EXPECT_EQ(particles->GetParticles().size(), before + 1);
}

}  // namespace
