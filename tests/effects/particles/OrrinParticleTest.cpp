/*
 * Checks the life of an OrrinParticle, from taking a slot in the fixed pool, through its
 * initialisers, motion, fading and drawing, to its release. Slots are static and outlast a test,
 * so a test that takes one gives it back, as a rule by adding it to the manager and clearing that.
 * Most tests call Update or Draw on the particle directly; the manager then cannot release it at
 * the end of its life, and its final state can still be read.
 */
#include <cmath>
#include <set>
#include <vector>

#include "effects/EffectsFixture.h"
#include "effects/particles/OrrinParticle.h"

namespace {

class OrrinParticleTest : public EffectsTest {
protected:
    // Resets the state of each slot, since the pool is shared by the tests in this program. A pool
    // slot marked kHeap counts as available: the first test gets its 128 slots from this state.
    void SetUp() override
    {
        EffectsTest::SetUp();
        WritePicture("puff.tga", 4, 4);
        // The pool as at program start.
        for (OrrinParticle& slot : OrrinParticle::cache)
            slot.pool_state = BaseParticle::kHeap;
        StartLevel();
    }

    // Tells a slot from a heap particle by its address alone, so it does not depend on pool_state.
    static bool InPool(const OrrinParticle* p)
    {
        return p >= OrrinParticle::cache && p < OrrinParticle::cache + OrrinParticle::kPoolSize;
    }

    // A slot handed to the manager, released, and so free again.
    void Release(OrrinParticle* p)
    {
        manager->Add(p);
        manager->Clear();
    }

    // Rounds to the nearest whole step, so a small float error in the division cannot lose an
    // update: 1 second is 32 steps of 1/32.
    static void Run(OrrinParticle& p, float seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i)
            p.Update();
    }
};

TEST_F(OrrinParticleTest, TheHundredAndTwentyNinthAllocationComesFromTheHeap)
{
    // A set, so a slot handed out twice would leave fewer than 128 entries.
    std::set<OrrinParticle*> taken;
    for (int i = 0; i < OrrinParticle::kPoolSize; ++i) {
        OrrinParticle* p = OrrinParticle::Alloc();
        ASSERT_TRUE(InPool(p));
        EXPECT_EQ(p->pool_state, BaseParticle::kPoolUsed);
        taken.insert(p);
    }
    EXPECT_EQ(taken.size(), 128u);
    OrrinParticle* extra = OrrinParticle::Alloc();
    EXPECT_FALSE(InPool(extra));
    EXPECT_EQ(extra->pool_state, BaseParticle::kHeap);
    // The manager deletes it; a released slot is found again.
    manager->Add(extra);
    OrrinParticle* freed = &OrrinParticle::cache[77];
    // Clearing the manager here also deletes extra, which was added just before. Slot 77 is then
    // the one free slot, so the next search has to find it wherever it starts.
    Release(freed);
    EXPECT_EQ(freed->pool_state, BaseParticle::kPoolFree);
    EXPECT_EQ(OrrinParticle::Alloc(), freed);
    // Apart from slot 77 these slots were not given to the manager, so nothing else would free
    // them.
    for (OrrinParticle* p : taken)
        p->pool_state = BaseParticle::kPoolFree;
}

TEST_F(OrrinParticleTest, EachAllocationSearchesFromOneSlotFurtherOn)
{
    OrrinParticle* first = OrrinParticle::Alloc();
    Release(first);
    OrrinParticle* second = OrrinParticle::Alloc();
    EXPECT_NE(second, first);
    // The search goes on from the slot after the last one taken, although that one is free again.
    // If first was the last slot, the search wraps round to slot 0.
    EXPECT_EQ(second, first + 1 == OrrinParticle::cache + OrrinParticle::kPoolSize ? OrrinParticle::cache
                                                                                   : first + 1);
    Release(second);
}

TEST_F(OrrinParticleTest, AReusedSlotStartsFromTheDefaults)
{
    OrrinParticle* p = OrrinParticle::Alloc();
    // The fields checked below are moved away from their defaults first, so that each check shows
    // a reset by ReInit and not a value that was there all along.
    p->InitGravRot("puff.tga", Vector2(1, 2), Vector2(3, 4), Vector2(0, -9), 1.0f, 1.0f, 0.5f, 1.0f, 0.0f, 30.0f,
                   5.0f);
    p->InitRev(0, 1, 0, 1, 2, 3);
    p->draw_offset = Vector2(5, 5);
    p->color[1] = 0.0f;
    p->face_velocity = true;
    p->moves = false;
    p->drag = 0.5f;
    p->draw_countdown = 3;
    p->ReInit();
    EXPECT_EQ(p->acceleration, Vector2());
    EXPECT_EQ(p->draw_offset, Vector2());
    EXPECT_EQ(p->angle, 0.0f);
    EXPECT_EQ(p->color[1], 1.0f);
    EXPECT_EQ(p->rotation_mode, OrrinParticle::kNoRotation);
    EXPECT_FALSE(p->face_velocity);
    EXPECT_TRUE(p->moves);
    EXPECT_FALSE(p->three_point_curve);
    EXPECT_EQ(p->drag, 0.0f);
    // So large a count keeps drawing from ending the particle in practice; a real limit is set
    // after ReInit.
    EXPECT_EQ(p->draw_countdown, 1000000000);
    Release(p);
}

TEST_F(OrrinParticleTest, AFadeRateOfMinusOneFadesOutOverTheLife)
{
    OrrinParticle* p = OrrinParticle::Alloc();
    p->InitVel("puff.tga", Vector2(), Vector2(), 2.0f, 1.0f, -1.0f, 1.0f, 0.0f);
    // The marker -1 is replaced by alpha divided by life, 1 / 2 = 0.5 a second, which brings alpha
    // to 0 just as the life ends.
    EXPECT_FLOAT_EQ(p->alpha_fade_rate, 0.5f);
    Run(*p, 1.0f);
    EXPECT_NEAR(p->alpha, 0.5f, 1e-5f);
    // The coefficient is the share of life still left, so it runs from 1 down to 0.
    EXPECT_NEAR(p->GetLifeKoef(), 0.5f, 1e-5f);
    EXPECT_FALSE(p->IsEndOfLife());
    Run(*p, 1.0f);
    EXPECT_NEAR(p->alpha, 0.0f, 1e-5f);
    EXPECT_TRUE(p->IsEndOfLife());

    // Born without life: nothing to fade over, and it ends at once.
    p->InitVel("puff.tga", Vector2(), Vector2(), 0.0f, 1.0f, -1.0f, 1.0f, 0.0f);
    // With a life of 0 the rate and the coefficient would both divide by zero. Both are given as 0
    // instead, and alpha stays finite.
    EXPECT_EQ(p->alpha_fade_rate, 0.0f);
    p->Update();
    EXPECT_TRUE(std::isfinite(p->alpha));
    EXPECT_EQ(p->GetLifeKoef(), 0.0f);
    EXPECT_TRUE(p->IsEndOfLife());
    Release(p);
}

TEST_F(OrrinParticleTest, TheThreePointCurveFadesInThenOut)
{
    OrrinParticle* p = OrrinParticle::Alloc();
    p->InitVel("puff.tga", Vector2(), Vector2(), 2.0f, 1.0f, 5.0f, 1.0f, 9.0f);
    // Each group of three runs from death back to birth: scale 4, 2, 1 means 1 at birth, 2 halfway
    // and 4 at the end. The curve replaces the rates 5 and 9 passed to InitVel.
    p->InitRev(0.0f, 1.0f, 0.0f, 4.0f, 2.0f, 1.0f);
    struct Point {
        float elapsed;
        float alpha;
        float scale;
    };
    // Each value is read at the start of the update, before the life falls.
    const Point points[] = {{0.5f, 0.5f, 1.5f}, {1.0f, 1.0f, 2.0f}, {1.5f, 0.5f, 3.0f}, {2.0f, 0.0f, 4.0f}};
    float elapsed = 0.0f;
    for (const Point& pt : points) {
        // Stops one step short, so that the Update below is the one that reaches pt.elapsed. For
        // 0.5 seconds that is 15 steps and then one more.
        Run(*p, pt.elapsed - elapsed - kStep);
        p->Update();
        elapsed = pt.elapsed;
        // The values lag one step behind. At 0.5 seconds alpha is that of 15/32, about 0.47. In
        // the second half scale grows by 2 a second, so it is up to 0.0625 short, hence the wider
        // limit.
        EXPECT_NEAR(p->alpha, pt.alpha, 0.04f) << pt.elapsed;
        EXPECT_NEAR(p->scale, pt.scale, 0.07f) << pt.elapsed;
    }
    Release(p);
}

TEST_F(OrrinParticleTest, MotionFollowsGravityDragAndTheRotationMode)
{
    struct Case {
        const char* what;
        int mode;
        float drag;
        Vector2 velocity;
        Vector2 acceleration;
        Vector2 position;       // after one step
        Vector2 velocity_after; // after one step
        float angle;            // after one step, from 10 degrees
    };
    const float dt = kStep;
    // Worked with a step of 1/32. Falling: y moves by half of 64 * dt * dt, the speed drops by 64
    // / 32 = 2, and the angle grows by 64 / 32 = 2. Drag 16 takes 16/32 of the speed, 32 to 16,
    // but the position still moves by the old speed, 32 / 32 = 1. The spin uses the new speed with
    // the factors 1 and 2: 64 * (16 + 32) / 32 = 96, so 10 becomes 106.
    const Case cases[] = {
        {"still", OrrinParticle::kNoRotation, 0.0f, Vector2(), Vector2(), Vector2(), Vector2(), 10.0f},
        {"falling, constant spin", OrrinParticle::kConstantRotation, 0.0f, Vector2(32, 0), Vector2(0, -64),
         Vector2(1, -0.5f * 64 * dt * dt), Vector2(32, -2), 10.0f + 64 * dt},
        {"drag, spin by velocity", OrrinParticle::kVelocityRotation, 16.0f, Vector2(32, 32), Vector2(),
         Vector2(1, 1), Vector2(16, 16), 10.0f + 64 * (16 * 1 + 16 * 2) * dt},
    };
    for (const Case& c : cases) {
        OrrinParticle* p = OrrinParticle::Alloc();
        p->InitGravRotVel("puff.tga", Vector2(), c.velocity, c.acceleration, 10.0f, 1.0f, 0.0f, 1.0f, 0.0f, 10.0f,
                          64.0f, Vector2(1, 2));
        // Set after the initialiser, which chooses a rotation mode of its own.
        p->rotation_mode = c.mode;
        p->drag = c.drag;
        p->Update();
        EXPECT_NEAR(p->position.x, c.position.x, 1e-4f) << c.what;
        EXPECT_NEAR(p->position.y, c.position.y, 1e-4f) << c.what;
        EXPECT_NEAR(p->velocity.x, c.velocity_after.x, 1e-4f) << c.what;
        EXPECT_NEAR(p->velocity.y, c.velocity_after.y, 1e-4f) << c.what;
        EXPECT_NEAR(p->angle, c.angle, 1e-3f) << c.what;
        Release(p);
    }
}

TEST_F(OrrinParticleTest, DrawingPlacesAndTurnsThePicture)
{
    OrrinParticle* p = OrrinParticle::Alloc();
    p->InitVel("puff.tga", Vector2(40, 40), Vector2(0, -5), 1.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    // The offset is added to the position: (40, 40) moves to (20, 20), and nothing is drawn at the
    // position itself.
    p->draw_offset = Vector2(-20, -20);
    p->face_velocity = true;
    p->Draw();
    // Falling straight down faces 0 degrees.
    EXPECT_NEAR(p->angle, 0.0f, 1e-4f);
    EXPECT_EQ(Red(20, 20), 255);
    EXPECT_EQ(Red(40, 40), 0);

    gl->BeginFrame(64, 64);
    p->moves = false;
    p->velocity = Vector2();
    p->draw_offset = Vector2(10, 50);
    p->Draw();
    // Both angles fit atan2 of the velocity plus 90 degrees: straight down is -90 + 90 = 0, and no
    // velocity is 0 + 90 = 90.
    EXPECT_EQ(p->angle, 90.0f);
    // With moves off, Draw puts the position back to the origin, so the offset alone places the
    // picture.
    EXPECT_EQ(p->position, Vector2());
    EXPECT_EQ(Red(10, 50), 255);
    Release(p);
}

TEST_F(OrrinParticleTest, TheDrawCountdownEndsTheParticle)
{
    OrrinParticle* p = OrrinParticle::Alloc();
    p->InitVel("puff.tga", Vector2(), Vector2(), 10.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    // Only drawing counts down here: no update runs, and the life of 10 seconds is untouched when
    // the second Draw ends the particle.
    p->draw_countdown = 2;
    p->Draw();
    EXPECT_FALSE(p->IsEndOfLife());
    p->Draw();
    EXPECT_TRUE(p->IsEndOfLife());
    Release(p);
}

TEST_F(OrrinParticleTest, InitialisersSetTheirRotationAndKeepThePictureLoaded)
{
    // One particle goes through the initialisers in turn, so each has to overwrite what the one
    // before left: InitGrav clears the rotation mode, and InitVel clears the gravity of InitGrav.
    OrrinParticle* p = OrrinParticle::Alloc();
    p->InitVelRot("puff.tga", Vector2(), Vector2(), 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 45.0f, 9.0f);
    EXPECT_EQ(p->rotation_mode, OrrinParticle::kConstantRotation);
    EXPECT_EQ(p->angle, 45.0f);
    EXPECT_EQ(p->rotation_speed, 9.0f);
    ASSERT_NE(p->sprite.texture, nullptr);
    EXPECT_TRUE(p->sprite.texture->keep);
    p->InitVelRotVel("puff.tga", Vector2(), Vector2(), 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 45.0f, 9.0f, Vector2(3, 4));
    EXPECT_EQ(p->rotation_mode, OrrinParticle::kVelocityRotation);
    EXPECT_EQ(p->rotation_factors, Vector2(3, 4));
    p->InitGrav("puff.tga", Vector2(), Vector2(), Vector2(0, -7), 1.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(p->rotation_mode, OrrinParticle::kNoRotation);
    EXPECT_EQ(p->acceleration, Vector2(0, -7));
    p->InitVel("puff.tga", Vector2(), Vector2(), 1.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(p->acceleration, Vector2());
    Release(p);
}

} // namespace
