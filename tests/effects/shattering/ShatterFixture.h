#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/shattering/AILoader.h"
#include "effects/particles/ParticleManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "physics/PhysicsSystem.h"
#include "support/AssetFolderTest.h"
#include "support/GLContext.h"
#include "support/TgaPicture.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/PortalManager.h"

// A temporary asset folder with a current GL context (pictures load through
// the renderer), an empty outline cache, seeded random numbers and frames
// of 1/60 s. StartWorld() adds the level services the fragments use, made
// in the world's order over the level (0, 0)-(2000, 1000).
class ShatterTest : public AssetFolderTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override
    {
        GLContext::WithRenderer();
        ReleaseTextures();
        AssetFolderTest::SetUp();
        WriteIndex();
        AILoader::static_fd.clear();
        SeedRandom(11);
        GameEngine::SetDeltaTime(kStep);
        PhysicsSystem::stepRemainder = 0.0f;
    }

    void TearDown() override
    {
        if (game)
            game->Clear();
        game.reset();
        AILoader::static_fd.clear();
        ReleaseTextures();
        AssetFolderTest::TearDown();
    }

    // Links every file of the sample pack into the folder: a loaded level
    // needs the pictures and effects of the level services.
    void LinkSamplePack()
    {
        AssetFolderTest::LinkSamplePack();
        AnimatedSprite::LoadAniList();
    }

    void WritePicture(const std::string& name, int width, int height)
    {
        AddAsset(name, TgaPicture(width, height, {200, 100, 50, 255}));
    }

    // A world without objects and the managers the fragments need.
    void StartWorld()
    {
        game = std::make_unique<Game>();
        const Box2 level(Vector2(2000, 1000), Vector2(0, 0));
        camera = new Camera(level);
        game->managers.addManager(camera);
        game->managers.addManager(new PhysicsSystem(level));
        particles = new ParticleManager();
        game->managers.addManager(particles);
        game->managers.addManager(new PortalManager());
    }

    std::unique_ptr<Game> game;
    Camera* camera = nullptr;
    ParticleManager* particles = nullptr;

private:
    // The preloaded animations point at registry textures: they go first
    // and are read again by the next test that needs them.
    static void ReleaseTextures()
    {
        AnimatedSprite::ani_map.clear();
        SimpleSpriteManager::Instance()->Clear();
    }
};
