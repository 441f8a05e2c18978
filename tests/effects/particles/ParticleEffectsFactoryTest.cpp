/*
 * Calls each effect of the factory and reads back the particles it added to the level's manager.
 * Most checks come before any update, so they see the values at birth; the last test goes on to
 * run a feather through its whole life. Random values are checked against their ranges, or worked
 * back from one component to check the other. The factory needs a living manager, which the
 * fixture starts after writing the pictures.
 */
#include <cmath>
#include <vector>

#include "effects/EffectsFixture.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/Particle.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/PeroParticle.h"

namespace {

class ParticleEffectsFactoryTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        for (const char* name : {"puff.tga", "smoke1.tga", "smoke5.tga", "feather.tga"})
            WritePicture(name, 4, 4);
        StartLevel();
    }

    // Picks out one kind of particle and keeps the order in which the particles were added. The
    // tests rely on that order when they index the result.
    template <typename P>
    std::vector<P*> Particles() const
    {
        std::vector<P*> found;
        for (BaseParticle* p : manager->GetParticles())
            if (P* q = dynamic_cast<P*>(p))
                found.push_back(q);
        return found;
    }
};

TEST_F(ParticleEffectsFactoryTest, SmokeIsOnePooledPuffThatFadesOverItsLife)
{
    OrrinParticle* p = ParticleEffectsFactory::Smoke("puff.tga", Vector2(5, 6), 2.0f, -3, Vector2(1, 2), Vector2(0, -4),
                                                     0.8f, 1.5f, 0.25f, 90.0f, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(manager->GetParticles().size(), 1u);
    EXPECT_EQ(manager->GetParticles()[0], p);
    EXPECT_EQ(p->pool_state, BaseParticle::kPoolUsed);
    EXPECT_EQ(p->z, -3);
    EXPECT_EQ(p->sprite.blend, 1u);
    EXPECT_EQ(p->position, Vector2(5, 6));
    EXPECT_EQ(p->velocity, Vector2(1, 2));
    EXPECT_EQ(p->acceleration, Vector2(0, -4));
    // The puff fades over its own life: alpha 0.8 over 2 seconds gives 0.4 a second.
    EXPECT_FLOAT_EQ(p->alpha_fade_rate, 0.4f);
    EXPECT_EQ(p->scale, 1.5f);
    EXPECT_EQ(p->scale_speed, 0.25f);
    EXPECT_EQ(p->rotation_mode, OrrinParticle::kConstantRotation);
    EXPECT_EQ(p->rotation_speed, 90.0f);
    EXPECT_GE(p->angle, 0.0f);
    EXPECT_LT(p->angle, 360.0f);
    // p can still be read after this, because a pool slot is only marked free and not deleted.
    manager->Clear();
    EXPECT_EQ(p->pool_state, BaseParticle::kPoolFree);

    // Without a level no slot is taken.
    manager.reset();
    EXPECT_EQ(ParticleEffectsFactory::Smoke("puff.tga", Vector2(), 1, 0, Vector2(), Vector2(), 1, 1, 0, 0, 1), nullptr);
}

TEST_F(ParticleEffectsFactoryTest, SmokeDirFansCountPlusOnePuffsFromSideToSide)
{
    struct Case {
        int count;
        std::vector<float> spins; // one per puff, from (t - 0.5) x 400
    };
    // A count of n gives n + 1 puffs, with t running from 0 to 1. Count 2 has t at 0, 0.5 and 1,
    // so the spins are -200, 0 and 200. Count 0 gives one puff in the middle, and -1 gives none.
    const Case cases[] = {{-1, {}}, {0, {0.0f}}, {2, {-200.0f, 0.0f, 200.0f}}};
    for (const Case& c : cases) {
        manager->Clear();
        ParticleEffectsFactory::SmokeDir("puff.tga", 2, Vector2(10, 10), Vector2(99, 99), 2.0f, c.count);
        const std::vector<OrrinParticle*> puffs = Particles<OrrinParticle>();
        ASSERT_EQ(puffs.size(), c.spins.size()) << c.count;
        for (size_t i = 0; i < puffs.size(); ++i) {
            const OrrinParticle& p = *puffs[i];
            EXPECT_NEAR(p.rotation_speed, c.spins[i], 1e-3f) << c.count;
            // The fan: right, up, left; the speed is scale x 20..40, upward a third of that.
            const float a = (c.spins[i] / 400.0f) * 3.1415927f;
            // The random speed is not known here, so it is worked back from the velocity. For a
            // spin of 200 either way, sin is 1 or -1 and x gives it; for a spin of 0, sin is 0 and
            // dividing by it would fail, so y gives it. The checks below then hold both components
            // to that one speed.
            const float r = p.velocity.x != 0.0f && std::fabs(std::sin(a)) > 0.5f ? -p.velocity.x / std::sin(a) / 2.0f
                                                                                  : p.velocity.y / 0.3f / 2.0f;
            EXPECT_GE(r, 20.0f - 1e-3f) << c.count;
            EXPECT_LT(r, 40.0f + 1e-3f) << c.count;
            EXPECT_NEAR(p.velocity.x, -2.0f * r * std::sin(a), 1e-3f) << c.count;
            EXPECT_NEAR(p.velocity.y, 2.0f * 0.3f * r * std::cos(a), 1e-3f) << c.count;
            EXPECT_EQ(p.acceleration, Vector2(0, -40));
            EXPECT_EQ(p.alpha, 0.5f);
            EXPECT_FLOAT_EQ(p.scale, 0.8f);
            EXPECT_FLOAT_EQ(p.scale_speed, 1.0f);
            EXPECT_GE(p.life, 0.5f);
            EXPECT_LT(p.life, 1.5f);
            EXPECT_EQ(p.z, 2);
            EXPECT_EQ(p.sprite.blend, 1u);
        }
    }
}

TEST_F(ParticleEffectsFactoryTest, ExploreParicesRingsEightPuffsRoundACentralCloud)
{
    ParticleEffectsFactory::ExploreParicles(Vector2(32, 32), 6, 1.0f);
    const std::vector<Particle*> puffs = Particles<Particle>();
    // The ring is added first and the cloud last, so 0 to 7 are the ring and 8 is the cloud.
    ASSERT_EQ(puffs.size(), 9u);
    for (size_t i = 0; i < 8; ++i) {
        const Particle& p = *puffs[i];
        const Vector2 o = p.position - Vector2(32, 32);
        EXPECT_NEAR(o.Length(), 8.0f, 1e-4f);
        // The puffs stand 45 degrees apart. The remainder brings the angle into the range of
        // atan2: puff 6 at 270 degrees is read as -90.
        EXPECT_NEAR(std::atan2(o.y, o.x), std::remainder(i * 0.7853982f, 6.2831855f), 1e-4f);
        // Thrown outward at 50 units a second, braked by half of that.
        EXPECT_NEAR(p.velocity.x, o.x / 8.0f * 50.0f, 1e-3f);
        EXPECT_NEAR(p.acceleration.y, -0.5f * p.velocity.y, 1e-3f);
        EXPECT_EQ(p.sprite.name, "smoke5.tga");
        EXPECT_TRUE(p.fade);
        EXPECT_EQ(p.sprite.blend, 1u);
        EXPECT_EQ(p.z, 6);
    }
    const Particle& cloud = *puffs[8];
    EXPECT_EQ(cloud.sprite.name, "smoke1.tga");
    EXPECT_EQ(cloud.position, Vector2(32, 32));
    EXPECT_EQ(cloud.scale, 2.0f);
    EXPECT_EQ(cloud.life, 1.0f);
}

TEST_F(ParticleEffectsFactoryTest, FeathersAreScatteredWithinTheirRanges)
{
    // A count of 0 adds nothing, although the ranges are filled in.
    ParticleEffectsFactory::CreateFeatherEffects(Vector2(), Vector2(0, -10), "feather.tga", Vector2(1, 0), 0, 1, 2, 1, 2,
                                                 5, 10, 0, 3, 1, 0.5f, 1, 0);
    EXPECT_TRUE(manager->GetParticles().empty());
    ParticleEffectsFactory::CreateFeatherEffects(Vector2(100, 100), Vector2(0, -10), "feather.tga", Vector2(1, 0), 20, 30,
                                                 60, 1, 2, 5, 10, -2, 3, 1, 0.5f, 1, 0);
    const std::vector<PeroParticle*> feathers = Particles<PeroParticle>();
    ASSERT_EQ(feathers.size(), 20u);
    for (const PeroParticle* f : feathers) {
        const Vector2 out = f->position - Vector2(100, 100);
        EXPECT_GE(out.Length(), 5.0f - 1e-3f);
        EXPECT_LE(out.Length(), 10.0f + 1e-3f);
        // Thrown away from the centre, at 30..60 units a second.
        EXPECT_GT(Dot(out, f->burst_velocity), 0.0f);
        EXPECT_GE(f->burst_velocity.Length(), 30.0f - 1e-3f);
        EXPECT_LE(f->burst_velocity.Length(), 60.0f + 1e-3f);
        EXPECT_GE(f->z, -2);
        EXPECT_LE(f->z, 3);
        EXPECT_GE(f->decay_rate, 0.5f - 1e-3f);
        EXPECT_LE(f->decay_rate, 1.0f + 1e-3f);
        EXPECT_EQ(f->k, 1.0f);
        EXPECT_GE(f->phase, 0.0f);
        EXPECT_LT(f->phase, 10.0f);
    }
}

TEST_F(ParticleEffectsFactoryTest, AFeatherFallsSlowsItsThrowAndFadesOut)
{
    // Count 1 and ranges with equal ends leave a single feather with a known throw of 32, size 2
    // and a decay of 1 a second.
    ParticleEffectsFactory::CreateFeatherEffects(Vector2(32, 32), Vector2(0, -32), "feather.tga", Vector2(32, 0), 1, 32,
                                                 32, 1, 1, 0, 0, 0, 0, 2, 1, 1, 0);
    PeroParticle& f = *Particles<PeroParticle>().at(0);
    const Vector2 burst = f.burst_velocity;
    const Vector2 start = f.position;
    f.Update();
    // The fall speed is still zero in the first step.
    EXPECT_NEAR((f.position - start - (burst + Vector2(32, 0)) * kStep).Length(), 0.0f, 1e-4f);
    // Gravity is added after the move: 32 / 32 = 1 downward, felt from the second step on.
    EXPECT_EQ(f.fall_velocity, Vector2(0, -1));
    // The throw loses 5/32 of itself in a step, so about 0.84 of it is left.
    EXPECT_NEAR((f.burst_velocity - burst * (1 - 5 * kStep)).Length(), 0.0f, 1e-4f);
    EXPECT_NEAR(f.k, 1 - kStep, 1e-4f);
    EXPECT_NEAR(f.alpha, 1 - kStep, 1e-4f);
    // Size shrinks by the same amount as k and alpha, not in proportion: 2 becomes 1.96875 and not
    // 1.9375.
    EXPECT_NEAR(f.size, 2 - kStep, 1e-4f);
    // A life of one second: 32 steps, give or take the small bias in its decay.
    for (int i = 0; i < 30; ++i)
        manager->Update();
    // This is after 31 updates, one short of the full life. Three more make 34, enough to cover
    // the bias, and from then on f is not read, because the manager has released it.
    EXPECT_FALSE(f.IsEndOfLife());
    for (int i = 0; i < 3; ++i)
        manager->Update();
    EXPECT_TRUE(manager->GetParticles().empty());
}

} // namespace
