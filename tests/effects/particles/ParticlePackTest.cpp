#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "effects/particles/ParticleSystem.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"

namespace {

// The sample pack's effects, read by the player as a level would.
class ParticlePackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_root = AssetManager::GetRoot();
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetIndex();
    }

    void TearDown() override
    {
        AssetManager::SetRoot(previous_root);
        ForgetIndex();
    }

    static void ForgetIndex() { ForgetAssetIndex(); }

    std::string previous_root;
};

TEST_F(ParticlePackTest, EveryBuiltInEffectIsThereAndPlayable)
{
    ParticleSystem player;
    ASSERT_EQ(player.GetEffects().size(), ParticleSystem::EffectNames().size());
    for (const auto& [name, info] : player.GetEffects()) {
        EXPECT_GT(info.rate, 0) << name;
        EXPECT_TRUE(info.duration > 0.0f || info.duration == -1.0f) << name;
        EXPECT_GT(info.life_min, 0.0f) << name;
        EXPECT_GE(info.life_max, info.life_min) << name;
        EXPECT_GT(info.size_start + info.size_end, 0.0f) << name;
    }
}

TEST_F(ParticlePackTest, EffectsLookLikeTheirNames)
{
    ParticleSystem player;
    auto find = [&player](const std::string& name) {
        for (const auto& effect : player.GetEffects())
            if (effect.first == name)
                return effect.second;
        ADD_FAILURE() << name;
        return ParticleSystemInfo();
    };
    const ParticleSystemInfo smoke = find("barrel_smoke.psx");
    const ParticleSystemInfo sparks = find("barrel_fitil.psx");
    const ParticleSystemInfo fountain = find("fontan.psx");
    // Smoke rises grey and thins out; sparks are bright, quick and added light.
    EXPECT_LT(smoke.gravity_max, 0.0f);
    EXPECT_EQ(smoke.color_a[0], smoke.color_a[2]);
    EXPECT_LT(smoke.color_b[3], smoke.color_a[3]);
    EXPECT_EQ(sparks.kind, ParticleSystemInfo::kAdditive);
    EXPECT_LT(sparks.life_max, smoke.life_min);
    EXPECT_GT(sparks.speed_min, smoke.speed_max);
    // A fountain plays until stopped and falls back.
    EXPECT_EQ(fountain.duration, -1.0f);
    EXPECT_GT(fountain.gravity_min, 0.0f);
}

TEST_F(ParticlePackTest, BurstsPlayedOnceAtAPointEndByThemselves)
{
    // Nothing stops these once started (a fireball's or a lava stone's hit,
    // a landing's dust): an endless one would stay where it was played.
    ParticleSystem player;
    for (const std::string name : {"fire_ball.psx", "dragon_down.psx", "dragon_l.psx", "dragon_r.psx"}) {
        SCOPED_TRACE(name);
        bool found = false;
        for (const auto& [effect, info] : player.GetEffects()) {
            if (effect != name)
                continue;
            found = true;
            EXPECT_GT(info.duration, 0.0f);
            EXPECT_LT(info.duration + info.life_max, 1.5f);
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
