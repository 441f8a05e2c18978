#pragma once

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/log/Globals.h"
#include "player/PlayersManager.h"
#include "bosses/Boss.h"
#include "support/GLContext.h"
#include "support/HeroSoundWorld.h"
#include "support/LevelWorld.h"
#include "tools/LevelAssets.h"
#include "tools/Manifest.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"

// A running level with a boss: the sample pack's arenas through the level
// table, or a level of the test's own on flat ground (y 100, x 0 to 4000),
// with the player data, the dialog manager and the sound kit, and helpers
// to drop the hero onto a boss and to count the objects a boss makes.
class BossWorld : public LevelWorld<HeroSoundWorld> {
protected:
    static constexpr const char* kLevel = "bosses.bin";

    void SetUp() override
    {
        HeroSoundWorld::SetUp();
        // The bosses' random choices repeat from run to run.
        SeedRandom(1);
        players = std::make_unique<PlayersManager>();
        dialogs = std::make_unique<DialogManager>();
    }

    void TearDown() override
    {
        levels.reset();
        HeroSoundWorld::TearDown();
        dialogs.reset();
        players.reset();
    }

    // The arena of the level table and its boss, of the class given; a
    // resumed fight was begun before, so the boss skips its introduction.
    template <class T>
    T* StartArena(const std::string& name, const std::string& className, bool resumed)
    {
        if (resumed)
            players->SetExtData(0.0f, 0.0f, 5.0f, 0.0f, className, "");
        LoadArena(name);
        return First<T>(className);
    }

    // The arena of the level table by its file name.
    void LoadArena(const std::string& name)
    {
        const std::vector<std::string> names = LevelAssets::LevelNames();
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end()) << name;
        LoadLevel(static_cast<int>(found - names.begin()));
        FillHearts();
    }

    // Writes the test's level, and the spare records into a file of their
    // own, without loading.
    void PrepareOwn(const LevelWriter& level, const std::vector<LevelWriter::Object>& spare = {})
    {
        WriteLevel(kLevel, level, spare);
    }

    void StartOwn(const LevelWriter& level, const std::vector<LevelWriter::Object>& spare = {})
    {
        PrepareOwn(level, spare);
        LoadLevel(0, kLevel);
        FillHearts();
    }

    // The hero's hearts at the start of a level.
    void FillHearts()
    {
        if (GameInterface* hud = GameInterface::Instance())
            hud->SetEnergyCount(0);
    }

    // One frame of the world with its post-draw pass (the health bar) and
    // of the window stack; the hero keeps its hearts, so that only the
    // boss's fight is measured.
    void Step()
    {
        FillHearts();
        Frame();
        game->PostDraw();
        menu->Update();
    }

    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Step();
    }

    // Frames until the condition holds: the number of frames run, or
    // limit + 1 when it never held.
    int StepUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (condition())
                return frame;
        }
        return limit + 1;
    }

    // The hero's feet just over the body's top, falling onto it at the
    // body's own horizontal speed.
    void DropOn(const Box2& body, float vx)
    {
        const Vector2 half = hero->GetAABB().GetHalfSize();
        hero->MoveTo(Vector2(body.GetCentre().x, body.max.y + half.y + 6.0f));
        hero->SetVelocity(Vector2(vx, -300.0f));
    }

    // Live objects of the type that appeared since the last call, by creation.
    template <class T>
    int Made()
    {
        int n = 0;
        for (GameObject* object : game->GetAllObjects())
            if (object->alive && dynamic_cast<T*>(object))
                n += seen.insert(object->serial).second ? 1 : 0;
        return n;
    }

    // The record's picture size, from the pack's manifest.
    static Vector2 PictureSize(const std::string& name)
    {
        const Manifest::PictureRow* row = Manifest::FindPicture(name);
        return row ? Vector2(static_cast<float>(row->width), static_cast<float>(row->height)) : Vector2();
    }

    // The red and the green summed over the test window after the drawing,
    // with the box filling the window.
    static std::array<long, 2> RedAndGreen(const Box2& box, const std::function<void()>& draw)
    {
        GLContext& gl = GLContext::Instance();
        gl.BeginFrame(1.0f, 1.0f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(box.min.x, box.max.x, box.min.y, box.max.y, -1.0f, 1.0f);
        glMatrixMode(GL_MODELVIEW);
        draw();
        std::array<long, 2> sum{0, 0};
        for (int y = 0; y < GLContext::kHeight; ++y)
            for (int x = 0; x < GLContext::kWidth; ++x) {
                const std::array<int, 4> pixel = gl.ReadPixel(x, y);
                sum[0] += pixel[0];
                sum[1] += pixel[1];
            }
        return sum;
    }

    std::unique_ptr<PlayersManager> players;
    std::unique_ptr<DialogManager> dialogs;
    std::set<uint64_t> seen;
};
