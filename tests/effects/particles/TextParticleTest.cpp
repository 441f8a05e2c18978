/*
 * Checks how a text particle moves, ages and ends, once through the manager, which removes it when
 * its life is over, and once stepped by hand.
 */
#include "effects/EffectsFixture.h"
#include "effects/particles/Particles.h"
#include "effects/particles/TextParticle.h"

namespace {

using TextParticleTest = EffectsTest;

TEST_F(TextParticleTest, ATextMovesUntilItsLifeIsPastAndIsThenRemoved)
{
    StartLevel();
    TextParticle* t = Particles::Add("+100", Vector2(32, 32), Vector2(32, 0), 0.5f, 1, 2, 3);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->active);
    EXPECT_EQ(t->z, 0);
    EXPECT_EQ(t->text, "+100");
    int frames = 0;
    // The cap of 100 frames keeps a text that never ends from hanging the test.
    while (!manager->GetParticles().empty() && frames < 100) {
        manager->Draw(0);
        manager->Update();
        ++frames;
    }
    // It ends with the step that takes its life to 0.
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(Red(32, 32), 0);
}

TEST_F(TextParticleTest, AKilledTextKeepsItsLifeAndStays)
{
    TextParticle t;
    t.Set("hi", Vector2(1, 1), Vector2(32, 0), 0.5f, 0, 0, 0);
    t.Update();
    EXPECT_EQ(t.position, Vector2(2, 1));
    t.Kill();
    // A life of 0.5 lasts 16 steps, so after 40 it is Kill that has kept this text from ending.
    for (int i = 0; i < 40; ++i)
        t.Update();
    EXPECT_EQ(t.position, Vector2(2, 1));
    EXPECT_FALSE(t.IsEndOfLife());
}

} // namespace
