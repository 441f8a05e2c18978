#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/AILoader.h"
#include "effects/ParticleManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "physics/PhysicsSystem.h"
#include "platform/AssetManager.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "tools/Picture.h"
#include "tools/TgaWriter.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/PortalManager.h"

// A temporary asset folder with a current GL context (pictures load through
// the renderer), an empty outline cache, seeded random numbers and frames
// of 1/60 s. StartWorld() adds the level services the fragments use, made
// in the world's order over the level (0, 0)-(2000, 1000).
class ShatterTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override
    {
        GLContext::WithRenderer();
        ReleaseTextures();
        previous_root = AssetManager::GetRoot();
        AssetManager::SetRoot(assets.path());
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
        AssetManager::SetRoot(previous_root);
        std::lock_guard<std::mutex> lock(is_ex_mx);
        ex_files.clear();
    }

    void WriteAsset(const std::string& name, const std::string& bytes)
    {
        std::filesystem::remove(assets / name);
        std::ofstream(assets / name, std::ios::binary) << bytes;
        names.insert(name);
        WriteIndex();
    }

    void WriteAsset(const std::string& name, const std::vector<unsigned char>& bytes)
    {
        WriteAsset(name, std::string(bytes.begin(), bytes.end()));
    }

    // Links every file of the sample pack into the folder: a loaded level
    // needs the pictures and effects of the level services.
    void LinkSamplePack()
    {
        std::ifstream index(std::string(TOBB_SAMPLE_ASSETS) + "/files.txt");
        for (std::string name; std::getline(index, name);) {
            if (name.empty())
                continue;
            const std::filesystem::path link(assets / name);
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(std::string(TOBB_SAMPLE_ASSETS) + "/" + name, link);
            names.insert(name);
        }
        WriteIndex();
        AnimatedSprite::LoadAniList();
    }

    void RemoveAsset(const std::string& name)
    {
        std::filesystem::remove(assets / name);
        names.erase(name);
        WriteIndex();
    }

    void WritePicture(const std::string& name, int width, int height)
    {
        Picture picture(width, height);
        picture.Fill({200, 100, 50, 255});
        WriteAsset(name, TgaWriter::Encode(picture, true));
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

    TempDir assets;
    std::string previous_root;
    std::set<std::string> names;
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

    // The index is read again at the next lookup.
    void WriteIndex()
    {
        std::string text;
        for (const std::string& name : names)
            text += name + "\n";
        std::filesystem::remove(assets / "files.txt");
        std::ofstream(assets / "files.txt", std::ios::binary) << text;
        std::lock_guard<std::mutex> lock(is_ex_mx);
        ex_files.clear();
    }
};
