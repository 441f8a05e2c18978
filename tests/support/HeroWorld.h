#pragma once

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "audio/SoundManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "hero/Hero.h"
#include "physics/PhysicsSystem.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "support/AssetFolderTest.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "tools/LevelWriter.h"
#include "ui/Menu.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"

// A world running a level with the hero in it, at 60 frames a second, with
// the window stack, the control state and a data folder for the analytics
// events. The assets are the sample pack, or the temporary folder holding a
// copy of it (links) with files of the test's own, such as a level of its own.
class HeroWorld : public AssetFolderTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // The longest wait for a hero placed out of view to play again.
    static constexpr int kResumeFrames = 600;

    void SetUp() override
    {
        GLContext::WithRenderer();
        AssetFolderTest::SetUp();
        FileUtils::SetDataPath(data.path());
        UsePack();
        menu = std::make_unique<Menu>();
    }

    void TearDown() override
    {
        levels.reset();
        menu.reset();
        AnimatedSprite::ClearAniList();
        SimpleSpriteManager::Instance()->Clear();
        AssetFolderTest::TearDown();
        FileUtils::SetDataPath("");
    }

    // The sample pack as it is.
    void UsePack()
    {
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetIndex();
        AnimatedSprite::LoadAniList();
    }

    // The temporary folder with links to every file of the pack, where the
    // test may add or replace files.
    void UseOwnFolder(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::set<std::string> replaced;
        for (const auto& f : files)
            replaced.insert(f.first);
        LinkSamplePack(replaced);
        for (const auto& f : files)
            AddAsset(f.first, f.second);
        AssetManager::SetRoot(assets.path());
        ForgetIndex();
        AnimatedSprite::LoadAniList();
    }

    static std::string Encode(const LevelWriter& writer)
    {
        const std::vector<unsigned char> bytes = writer.Encode();
        return std::string(bytes.begin(), bytes.end());
    }

    // Loads a level of the level table (0 is "forest01.bin").
    void LoadLevel(int index, const std::string& file = "")
    {
        levels = std::make_unique<LevelManager>("");
        if (!file.empty())
            levels->ChangeFirstLevel(file);
        levels->LoadLevel(index);
        game = levels->GetCurlevel();
        ASSERT_NE(game, nullptr);
        hero = Hero::Instance();
        ASSERT_NE(hero, nullptr);
    }

    // One frame: the world's update, the sound manager's when the test
    // made one, and the world's drawing. The controls the test set stay
    // held, as fingers kept down fill them again every frame, although the
    // display's drawing ends them.
    void Frame()
    {
        GameEngine::SetDeltaTime(kDt);
        game->Update();
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->Update();
        const bool left = input.left, right = input.right, up = input.up;
        game->Draw();
        input.left = left;
        input.right = right;
        input.up = up;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // Puts the hero's feet at the point and lets it settle there.
    void PlaceHero(const Vector2& feet)
    {
        const Box2 box = hero->GetAABB();
        hero->MoveTo(feet + Vector2(0.0f, box.GetHalfSize().y));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        Frames(20);
    }

    // Puts the hero's feet at a far point of the level with the camera
    // jumping along: in a level of rooms the room at the camera decides what
    // wakes, the hero among them. A level may open with a scripted camera
    // move, which holds the hero: this waits until he plays again.
    void PlaceHeroInView(const Vector2& feet)
    {
        hero->MoveTo(feet + Vector2(0.0f, hero->GetAABB().GetHalfSize().y));
        Camera::Instance()->SetCameraPos(hero->GetAABB().GetCentre());
        game->UpdateViewObjects();
        PlaceHero(feet);
        for (int i = 0; i < kResumeFrames && hero->paused; ++i)
            Frame();
    }

    float Feet() const { return hero->GetAABB().min.y; }
    float Vx() const { return hero->GetVelocity().x; }

    std::string Events() const
    {
        std::ifstream in(data / "events.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir data;
    MyInput input;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<LevelManager> levels;
    Game* game = nullptr;
    Hero* hero = nullptr;
};
