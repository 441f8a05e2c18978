/*
 * Checks the plain particle, which carries its own motion and needs no emitter. Some tests set one
 * up and step it by hand; others go through Particles::Add, which hands the new particle to the
 * running level's manager. SetUp starts no level, so a test that uses Add for real must call
 * StartLevel first.
 */
#include "effects/EffectsFixture.h"
#include "effects/particles/Particle.h"
#include "effects/particles/Particles.h"

namespace {

class ParticleTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        WritePicture("spark.tga", 4, 4);
    }
};

TEST_F(ParticleTest, AFadingParticleDrawsAtHalfItsAlphaAtHalfItsLife)
{
    StartLevel();
    Particle* p = Particles::Add("spark.tga", Vector2(32, 32), Vector2(), Vector2(), 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                 true, false, 0.8f, 5);
    ASSERT_EQ(manager->GetParticles().size(), 1u);
    EXPECT_EQ(p->z, 5);
    EXPECT_EQ(p->pool_state, BaseParticle::kHeap);
    EXPECT_EQ(p->sprite.blend, 2u);
    // Sixteen steps of 1/32 s use up half of the one-second life, so the alpha 0.8 fades to 0.4, a
    // red of 102 over black.
    for (int i = 0; i < 16; ++i)
        manager->Update();
    manager->Draw(5);
    EXPECT_NEAR(Red(32, 32), 0.4 * 255, 2);
}

TEST_F(ParticleTest, MotionSpinAndGrowthFollowTheirRates)
{
    Particle p;
    p.Set("spark.tga", Vector2(), Vector2(32, 0), Vector2(0, 32), 1.0f, 10.0f, 32.0f, 1.0f, 32.0f, 32.0f, false, true,
          1.0f);
    EXPECT_EQ(p.sprite.blend, 1u);
    p.Update();
    // The position moves with the velocity from before the step: y is still 0, although the
    // velocity has already gained 1 from the acceleration. The scale likewise grows by the old
    // speed, 32/32, to exactly 2.
    EXPECT_EQ(p.position, Vector2(1, 0));
    EXPECT_EQ(p.velocity, Vector2(32, 1));
    EXPECT_EQ(p.angle, 11.0f);
    EXPECT_EQ(p.scale, 2.0f);
    EXPECT_EQ(p.scale_speed, 33.0f);
}

TEST_F(ParticleTest, ItEndsWhenItsLifeRunsOutAndAKilledOneIsNeitherMovedNorDrawn)
{
    Particle p;
    p.Set("spark.tga", Vector2(32, 32), Vector2(32, 0), Vector2(), 2 * kStep, 0, 0, 1, 0, 0, false, false, 1);
    p.Update();
    EXPECT_FALSE(p.IsEndOfLife());
    // Two steps bring the life to exactly 0, and that already counts as the end.
    p.Update();
    EXPECT_TRUE(p.IsEndOfLife());

    p.Set("spark.tga", Vector2(32, 32), Vector2(32, 0), Vector2(), 1.0f, 0, 0, 1, 0, 0, false, false, 1);
    p.Kill();
    p.Update();
    p.Draw();
    // Had the killed particle been updated, its velocity of 32 would have put it at x 33.
    EXPECT_EQ(p.position, Vector2(32, 32));
    EXPECT_EQ(Red(32, 32), 0);
}

TEST_F(ParticleTest, TheSpriteFormCopiesThePicture)
{
    StartLevel();
    Sprite picture("spark.tga");
    picture.blend = 3;
    Particle* p = Particles::Add(picture, Vector2(10, 10), Vector2(), Vector2(), 1.0f, 0, 0, 1, 0, 0, false, true, 1, 0);
    EXPECT_EQ(p->sprite.texture, picture.texture);
    // The blend follows the additive flag of the call, not the 3 set on the picture passed in.
    EXPECT_EQ(p->sprite.blend, 1u);
    manager->Draw(0);
    EXPECT_EQ(Red(10, 10), 255);
}

TEST_F(ParticleTest, WithoutALevelNothingIsMade)
{
    // Callers must be ready for a null result, as there is no manager to hold the particle.
    EXPECT_EQ(Particles::Add("spark.tga", Vector2(), Vector2(), Vector2(), 1, 0, 0, 1, 0, 0, false, false, 1, 0),
              nullptr);
}

} // namespace
