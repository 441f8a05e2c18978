#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "effects/particles/ParticleSystemInfo.h"
#include "graphics/SimpleSpriteManager.h"
#include "support/AssetFolderTest.h"
#include "support/GLContext.h"
#include "support/TgaPicture.h"

// A level's particle services over a temporary asset folder, with a current
// GL context showing 64 x 64 units, one a pixel, on black. Pictures and
// effect files are written into the folder by the test; the frame step is
// 1/32 s and the random numbers are seeded.
class EffectsTest : public AssetFolderTest {
protected:
    static constexpr float kStep = 1.0f / 32.0f;

    void SetUp() override
    {
        gl = &GLContext::WithRenderer();
        SimpleSpriteManager::Instance()->Clear();
        AssetFolderTest::SetUp();
        WriteIndex();
        SeedRandom(7);
        GameEngine::SetDeltaTime(kStep);
        gl->BeginFrame(64, 64);
    }

    void TearDown() override
    {
        system.reset();
        manager.reset();
        SimpleSpriteManager::Instance()->Clear();
        AssetFolderTest::TearDown();
    }

    void WriteEffect(const std::string& name, const ParticleSystemInfo& info)
    {
        std::vector<unsigned char> bytes(ParticleSystemInfo::kRecordSize);
        info.ToBytes(bytes.data());
        AddAsset(name, bytes);
    }

    // A 32-bit picture of one colour; 50 x 50 unless said otherwise.
    void WritePicture(const std::string& name, int width, int height, Rgba colour = {255, 255, 255, 255})
    {
        AddAsset(name, TgaPicture(width, height, colour));
    }

    // The player, then the manager, as the world makes them.
    void StartLevel()
    {
        system = std::make_unique<ParticleSystem>();
        manager = std::make_unique<ParticleManager>();
    }

    // A record that spawns rate / 2 long-lived, still, white particles a
    // second, which PlayPS draws 4 units wide.
    static ParticleSystemInfo Steady(int32_t rate, float duration)
    {
        ParticleSystemInfo info;
        info.rate = rate;
        info.duration = duration;
        info.life_min = info.life_max = 100.0f;
        // Drawn 50 units per size, whatever the picture; PlayPS adds half.
        info.size_start = info.size_end = 4.0f / 75.0f;
        for (float& c : info.color_a)
            c = 1.0f;
        for (float& c : info.color_b)
            c = 1.0f;
        return info;
    }

    // The red channel of a window pixel.
    int Red(int x, int y) const { return gl->ReadPixel(x, y)[0]; }

    GLContext* gl = nullptr;
    std::unique_ptr<ParticleManager> manager;
    std::unique_ptr<ParticleSystem> system;
};
