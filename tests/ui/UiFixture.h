#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "support/AssetFolderTest.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "ui/Map.h"
#include "ui/Menu.h"

// The program's world map and window stack over the sample pack on a
// 1280 x 720 window, with the player data in a fresh folder and the sound
// manager; calls to the Java side are counted by name. The stack is made by
// MakeMenu, so that a test can set the player data first.
class UiTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override
    {
        GLContext::WithRenderer();
        previous_root = AssetManager::GetRoot();
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetAssetIndex();
        FileUtils::SetDataPath(data.path());
        JavaHost::RestoreAll();
        for (const char* name : {"setIsLoaded", "showExitDlg", "showAdDown4", "hideAdDown4"})
            CountJavaCalls(name);
        players = std::make_unique<PlayersManager>();
        sounds = std::make_unique<SoundManager>("");
        map = std::make_unique<Map>();
        map->ReloadSprites();
        GameEngine::SetDeltaTime(kDt);
    }

    void TearDown() override
    {
        menu.reset();
        map.reset();
        sounds.reset();
        players.reset();
        JavaHost::RestoreAll();
        SimpleSpriteManager::Instance()->Clear();
        AssetManager::SetRoot(previous_root);
        ForgetAssetIndex();
        FileUtils::SetDataPath("");
    }

    void MakeMenu() { menu = std::make_unique<Menu>(); }

    // The Java method keeps answering as before and counts its calls.
    void CountJavaCalls(const std::string& name)
    {
        const JavaMethod* method = nullptr;
        std::string signature;
        for (const char* s : {"()V", "()Z", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"}) {
            if ((method = JavaHost::GetStaticMethod(name, s))) {
                signature = s;
                break;
            }
        }
        ASSERT_NE(method, nullptr) << name;
        JavaMethod original = *method;
        JavaHost::Replace(name, signature, [this, name, original](const JavaArgs& args) {
            ++java_calls[name];
            return original(args);
        });
    }

    // How many interface sounds have been played, up to the few the sound
    // manager keeps.
    size_t SoundsPlayed() const { return sounds->GetRecentSounds().size(); }

    TempDir data;
    std::string previous_root;
    MyInput input;
    std::unique_ptr<PlayersManager> players;
    std::unique_ptr<SoundManager> sounds;
    std::unique_ptr<Map> map;
    std::unique_ptr<Menu> menu;
    std::map<std::string, int> java_calls;
};
