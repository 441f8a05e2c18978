#include <cmath>

#include "effects/EffectsFixture.h"
#include "effects/particles/PsParticle.h"

namespace {

class PsParticleTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        WritePicture("dot.tga", 4, 4);
        WritePicture("wide.tga", 20, 4);
    }

    // An emitter of the record at (32, 32) as PlayPS2 would make it, without its spawning.
    static ParticleSystem::PSData Emitter(const ParticleSystemInfo& info, const std::string& picture = "dot.tga")
    {
        ParticleSystem::PSData e;
        e.origin = Vector2(32, 32);
        e.info = info;
        e.id = 1;
        e.texture = picture;
        e.z = 4;
        e.lifetime = 1.0f;
        return e;
    }

    // A record without random spreads.
    static ParticleSystemInfo Exact()
    {
        ParticleSystemInfo r = Steady(0, 1.0f);
        r.life_min = r.life_max = 2.0f;
        r.direction = static_cast<float>(M_PI / 2);
        r.speed_min = r.speed_max = 2.0f;
        r.gravity_min = r.gravity_max = 1.0f;
        r.size_start = 1.0f;
        r.size_end = 3.0f;
        r.spin_start = 1.0f;
        r.spin_end = 2.0f;
        r.color_a[0] = 0.2f;
        r.color_b[0] = 0.8f;
        r.color_a[3] = 1.0f;
        r.color_b[3] = 0.5f;
        return r;
    }
};

TEST_F(PsParticleTest, ARecordWithoutSpreadsGivesExactlyItsValues)
{
    const PsParticle p(Emitter(Exact(), "wide.tga"));
    EXPECT_EQ(p.z, 4);
    EXPECT_EQ(p.emitter_id, 1);
    EXPECT_EQ(p.position, Vector2(32, 32));
    EXPECT_EQ(p.birth_point, Vector2(32, 32));
    EXPECT_EQ(p.life, 2.0f);
    EXPECT_EQ(p.initial_life, 2.0f);
    // Direction pi/2 turns "up" a quarter counter-clockwise: to the left.
    EXPECT_NEAR(p.velocity.x, -100.0f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, 0.0f, 1e-3f);
    EXPECT_EQ(p.gravity, Vector2(0, -50));
    // 50 units per size over a picture 20 wide.
    EXPECT_FLOAT_EQ(p.scale_start, 2.5f);
    EXPECT_FLOAT_EQ(p.scale_end, 7.5f);
    EXPECT_NEAR(p.spin_birth, 57.29578f, 1e-3f);
    EXPECT_NEAR(p.spin_death, 114.59156f, 1e-3f);
    EXPECT_FLOAT_EQ(p.birth_color[0], 0.2f);
    EXPECT_FLOAT_EQ(p.death_color[0], 0.8f);
    EXPECT_FLOAT_EQ(p.birth_color[3], 1.0f);
    EXPECT_FLOAT_EQ(p.death_color[3], 0.5f);
    EXPECT_EQ(p.sprite.blend, 2u);
    ASSERT_NE(p.sprite.texture, nullptr);
    EXPECT_TRUE(p.sprite.texture->keep);
}

TEST_F(PsParticleTest, SpreadsAndTheBirthAreaStayInTheirRanges)
{
    ParticleSystemInfo r = Exact();
    r.spread = static_cast<float>(M_PI / 2);
    r.life_min = 1.0f;
    r.life_max = 3.0f;
    r.color_random = 1.0f;
    ParticleSystem::PSData e = Emitter(r);
    e.area_x = 5.0f;
    e.area_y = 2.0f;
    for (int i = 0; i < 200; ++i) {
        const PsParticle p(e);
        EXPECT_LE(std::fabs(p.position.x - 32), 5.0f);
        EXPECT_LE(std::fabs(p.position.y - 32), 2.0f);
        EXPECT_GE(p.life, 1.0f);
        EXPECT_LT(p.life, 3.0f);
        // Within 45 degrees of "left", at the record's speed.
        EXPECT_NEAR(p.velocity.Length(), 100.0f, 1e-3f);
        EXPECT_LE(std::fabs(std::atan2(p.velocity.y, -p.velocity.x)), M_PI / 4 + 1e-4);
        EXPECT_GE(p.birth_color[0], 0.2f - 1e-6f);
        EXPECT_LE(p.birth_color[0], 0.8f + 1e-6f);
    }
}

TEST_F(PsParticleTest, UpdatePushesFromOrPullsTowardTheBirthPointAndFalls)
{
    // An endless emitter that spawns nothing keeps the particles alive.
    WriteEffect("fontan.psx", Steady(0, -1.0f));
    StartLevel();
    const int id = system->PlayPS("fontan.psx", "dot.tga", Vector2(32, 32), 0, 0.0f);
    struct Case {
        float radial;
        float gravity;
        Vector2 velocity; // after one step
        Vector2 moved;    // after one step
    };
    const float dt = kStep;
    const Case cases[] = {
        {1.0f, 0.0f, Vector2(), Vector2(50 * dt * dt, 0)},
        {-1.0f, 0.0f, Vector2(), Vector2(-50 * dt * dt, 0)},
        {0.0f, 2.0f, Vector2(0, -100 * dt), Vector2(0, -100 * dt * dt)},
    };
    for (const Case& c : cases) {
        ParticleSystem::PSData e = *system->FindPS(id);
        e.info = Exact();
        e.info.speed_min = e.info.speed_max = 0.0f;
        e.info.radial_min = e.info.radial_max = c.radial;
        e.info.gravity_min = e.info.gravity_max = c.gravity;
        PsParticle p(e);
        p.position = Vector2(40, 32);
        p.Update();
        EXPECT_NEAR(p.velocity.y, c.velocity.y, 1e-5f) << c.radial;
        EXPECT_NEAR(p.position.x - 40, c.moved.x, 1e-5f) << c.radial;
        EXPECT_NEAR(p.position.y - 32, c.moved.y, 1e-5f) << c.radial;
        EXPECT_NEAR(p.life, 2.0f - dt, 1e-5f);
        // The spin moves from birth toward death with the age: dt / 2 of it here.
        EXPECT_NEAR(p.angle, 57.29578f * (1 + dt / 2) * dt, 1e-3f);
    }
}

TEST_F(PsParticleTest, ItFollowsItsEmittersOffsetAndEndsWithoutItsEmitter)
{
    WriteEffect("fontan.psx", Steady(0, -1.0f));
    StartLevel();
    const int id = system->PlayPS("fontan.psx", "dot.tga", Vector2(32, 32), 0, 0.0f);
    PsParticle p(*system->FindPS(id));
    system->MovePS(id, Vector2(40, 20));
    p.Update();
    EXPECT_EQ(p.emitter_offset, Vector2(8, -12));
    EXPECT_FALSE(p.IsEndOfLife());
    system->DeletePS(id);
    p.Update();
    EXPECT_TRUE(p.IsEndOfLife());
    // The offset last seen stays.
    EXPECT_EQ(p.emitter_offset, Vector2(8, -12));
}

TEST_F(PsParticleTest, ABrokenPictureOrAZeroLifeIsSafe)
{
    WriteEffect("fontan.psx", Steady(0, -1.0f));
    StartLevel();
    const int id = system->PlayPS("fontan.psx", "dot.tga", Vector2(32, 32), 0, 0.0f);
    struct Case {
        const char* what;
        const char* picture;
        float life;
    };
    // A missing picture or one without pixels is fatal in the picture
    // reader; a particle without a picture has no width to scale by.
    const Case cases[] = {{"no picture", "", 1.0f}, {"zero life", "dot.tga", 0.0f}};
    for (const Case& c : cases) {
        ParticleSystem::PSData e = *system->FindPS(id);
        e.texture = c.picture;
        e.info.life_min = e.info.life_max = c.life;
        PsParticle p(e);
        EXPECT_TRUE(std::isfinite(p.scale_start)) << c.what;
        EXPECT_TRUE(std::isfinite(p.scale_end)) << c.what;
        if (p.sprite.GetXSize() == 0) {
            EXPECT_EQ(p.scale_start, 0.0f) << c.what;
        }
        p.Update();
        EXPECT_TRUE(std::isfinite(p.angle)) << c.what;
        p.Draw();
    }
    // The particle without life is drawn as at its end: white, 4 units wide.
    EXPECT_EQ(Red(33, 33), 255);
    EXPECT_EQ(Red(36, 36), 0);
}

} // namespace
