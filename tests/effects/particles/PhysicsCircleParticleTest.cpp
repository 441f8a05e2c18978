/*
 * Checks two round particles that are moved by the physics world, a plain one and one that leaves
 * smoke behind. The fixture must start the world before a circle is made, since each circle has a
 * physics object of its own. Each test hands its circle to the particle list and then drives
 * everything through Step.
 */
#include "effects/particles/PhysicsCircleParticle.h"

#include "effects/shattering/ShatterFixture.h"
#include "effects/particles/PhysicsCircleSmokeParticle.h"
#include "physics/flatland/Object.h"

namespace {

class PhysicsCircleParticleTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        WritePicture("ball.tga", 32, 32);
        WritePicture("smoke3.tga", 32, 32);
        StartWorld();
    }

    void Step(float dt)
    {
        // The step length is shared engine state and has to be set before the update that uses it.
        GameEngine::SetDeltaTime(dt);
        particles->Update();
    }
};

TEST_F(PhysicsCircleParticleTest, ACircleTurnsAndEndsWithItsLifeWhereverItIs)
{
    // The test does not delete the circle after adding it, and touches neither it nor the
    // reference into its physics object once the list is empty.
    auto* c = new PhysicsCircleParticle("ball.tga", Vector2(5000, 5000), Vector2(30, 40), 10.0f, 2, 1.0f, 1.0f, 0.0f,
                                        1.0f, 2.0f, 90.0f, 1);
    particles->Add(c);
    const Flatland::ObjectProperties& p = c->GetObject()->properties;
    EXPECT_EQ(p.group, 1u);
    EXPECT_EQ(p.category, 64u);
    EXPECT_EQ(p.exclusion, ~1u);
    EXPECT_FLOAT_EQ(p.friction, 0.0f);
    EXPECT_EQ(c->maxVelocity, Vector2(100, 100));
    EXPECT_EQ(c->GetVelocity(), Vector2(30, 40));
    EXPECT_EQ(c->picture.blend, 1u);
    EXPECT_GE(c->angle, 0.0f);
    EXPECT_LT(c->angle, 360.0f);
    // The starting angle is only known to lie within a full turn, so the turn is checked against
    // it. The sum is not wrapped: from 350 degrees, half a second at 90 a second must give 395.
    const float angle = c->angle;
    // Far out of view it stays until its life is over.
    Step(0.5f);
    ASSERT_EQ(particles->GetParticles().size(), 1u);
    EXPECT_FLOAT_EQ(c->angle, angle + 45.0f);
    EXPECT_FLOAT_EQ(c->life, 0.5f);
    Step(0.5f);
    EXPECT_TRUE(particles->GetParticles().empty());
}

TEST_F(PhysicsCircleParticleTest, ASmokeCirclePuffsOnlyWhenItHasMoved)
{
    auto* c = new PhysicsCircleSmokeParticle("ball.tga", Vector2(300, 300), Vector2(0, 0), 10.0f, 2, 10.0f);
    particles->Add(c);
    EXPECT_EQ(c->GetClassName(), "PhysicsCircleSmokeParticle");
    EXPECT_FLOAT_EQ(c->GetObject()->properties.bounce, 0.9f);
    EXPECT_EQ(c->maxVelocity, Vector2(800, 800));
    // Time alone makes no smoke: after 0.2 s at rest the circle is still the only particle.
    for (int frame = 0; frame < 20; ++frame)
        Step(0.01f);
    EXPECT_EQ(particles->GetParticles().size(), 1u);
    // 30 units on: one puff, then none until the timer has run down again.
    c->MoveTo(Vector2(330, 300));
    Step(0.01f);
    EXPECT_EQ(particles->GetParticles().size(), 2u);
    EXPECT_EQ(c->last_puff, c->GetPos());
    c->MoveTo(Vector2(360, 300));
    // The circle has moved far enough again, but the timer still holds the puff back for these
    // four frames, 0.04 s.
    for (int frame = 0; frame < 4; ++frame)
        Step(0.01f);
    EXPECT_EQ(particles->GetParticles().size(), 2u);
    // The puff may come on the fifth or the sixth frame, which leaves room for rounding in the
    // timer, but only one may come.
    Step(0.01f);
    Step(0.01f);
    EXPECT_EQ(particles->GetParticles().size(), 3u);
}

}  // namespace
