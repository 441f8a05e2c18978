/*
 * Drives a Torch by hand, setting the frame time before each update, and checks the fire it adds
 * to the shared ParticleManager and the state behind its glow. The tests update only the torch,
 * not the manager, so a new particle still has its birth values when it is read. Because the
 * manager is shared, the tests with several cases clear it before making the next torch.
 */
#include "effects/decoration/Torch.h"

#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "app/engine/GameEngine.h"
#include "effects/particles/Particle.h"
#include "effects/particles/ParticleManager.h"

namespace {

const Vector2 kAt(300, 200);

class TorchTest : public DecorationWorld {
protected:
    Torch* MakeTorch(int z) { return Make<Torch>(Placed("torch.tga", {kAt}, z)); }

    // Keeps the manager's order; other kinds of BaseParticle fail the cast and are left out.
    static std::vector<Particle*> Fire()
    {
        std::vector<Particle*> fire;
        for (BaseParticle* p : ParticleManager::Instance()->GetParticles()) {
            if (Particle* particle = dynamic_cast<Particle*>(p))
                fire.push_back(particle);
        }
        return fire;
    }
};

TEST_F(TorchTest, TheFirstFireComesInTheUpdateAfterTheTimerPassedATenth)
{
    struct Case {
        float dt;
        int update;
    };
    // The timer is checked before the step is added. With 0.06 it reads 0, 0.06 and 0.12 at the
    // start of updates 1, 2 and 3, so the third is the first to find it past 0.1. Even a step of
    // 0.3 needs a second update.
    const Case cases[] = {{0.06f, 3}, {0.04f, 4}, {0.11f, 2}, {0.3f, 2}};
    for (const Case& c : cases) {
        ParticleManager::Instance()->Clear();
        Torch* torch = MakeTorch(2);
        int update = 0;
        // The limit of 10 makes a torch without fire fail the case instead of hanging the test.
        while (Fire().empty() && update < 10) {
            GameEngine::SetDeltaTime(c.dt);
            torch->Update();
            ++update;
        }
        EXPECT_EQ(update, c.update) << c.dt;
        // The timer restarts from 0 plus that update's step.
        EXPECT_FLOAT_EQ(torch->emit_timer, c.dt) << c.dt;
    }
}

TEST_F(TorchTest, FireRisesFromTheFlameWithTheTorchsZLevelAsItsAlpha)
{
    struct Case {
        int z;
        float alpha;
    };
    // Alpha is z minus 1 and is not held to 0..1: z 6 gives 5 and z 0 gives -1.
    const Case cases[] = {{1, 0.0f}, {2, 1.0f}, {6, 5.0f}, {0, -1.0f}};
    for (const Case& c : cases) {
        ParticleManager::Instance()->Clear();
        Torch* torch = MakeTorch(c.z);
        for (int i = 0; i < 3; ++i) {
            GameEngine::SetDeltaTime(0.06f);
            torch->Update();
        }
        const std::vector<Particle*> fire = Fire();
        ASSERT_EQ(fire.size(), 1u);
        const Particle& p = *fire[0];
        EXPECT_EQ(p.position, kAt + Vector2(11, 105));
        EXPECT_GE(p.velocity.x, -20.0f);
        EXPECT_LT(p.velocity.x, 20.0f);
        EXPECT_GE(p.velocity.y, 70.0f);
        EXPECT_LT(p.velocity.y, 100.0f);
        EXPECT_EQ(p.acceleration, Vector2(0, 0));
        EXPECT_FLOAT_EQ(p.life, 0.7f);
        EXPECT_FLOAT_EQ(p.scale, 0.5f);
        EXPECT_FLOAT_EQ(p.scale_speed, -0.7f);
        EXPECT_TRUE(p.fade);
        EXPECT_TRUE(p.additive);
        EXPECT_EQ(p.sprite.blend, 1u);
        EXPECT_EQ(p.sprite.name, "fire.tga");
        EXPECT_EQ(p.alpha, c.alpha) << c.z;
        EXPECT_EQ(p.z, 15);
    }
}

TEST_F(TorchTest, TheGlowPulsesWithTheFrameTimeAndTheBoxIsThePictures)
{
    Torch* torch = MakeTorch(2);
    for (float dt : {0.01f, 0.03f, 0.05f}) {
        GameEngine::SetDeltaTime(dt);
        torch->Update();
    }
    // The phase grows by 5 a second: 0.01 + 0.03 + 0.05 = 0.09 seconds give 0.45.
    EXPECT_FLOAT_EQ(torch->glow_phase, 5.0f * 0.09f);
    EXPECT_EQ(torch->GetCameraBox().min, torch->GetSpriteBox().min);
    EXPECT_EQ(torch->GetCameraBox().max, torch->GetSpriteBox().max);
    EXPECT_EQ(torch->torch.name, "torch.tga");
    EXPECT_EQ(torch->glow.name, "torch_glow.tga");
    torch->Draw();
}

}  // namespace
