#pragma once

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/files/File.h"
#include "app/log/Globals.h"
#include "app/player/PlayersManager.h"
#include "bosses/Boss.h"
#include "support/GLContext.h"
#include "support/HeroSoundWorld.h"
#include "tools/LevelAssets.h"
#include "tools/Manifest.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"
#include "world/LevelFile.h"

// A running level with a boss: the sample pack's arenas through the level
// table, or a level of the test's own on flat ground (y 100, x 0 to 4000),
// with the player data, the dialog manager and the sound kit, and helpers
// to drop the hero onto a boss and to count the objects a boss makes.
class BossWorld : public HeroSoundWorld {
protected:
    static constexpr float kGround = 100.0f;
    static constexpr const char* kLevel = "bosses.bin";
    // A second file whose records the test builds into the running world.
    static constexpr const char* kSpare = "spare.bin";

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

    // The arena of the level table by its file name.
    void LoadArena(const std::string& name)
    {
        const std::vector<std::string> names = LevelAssets::LevelNames();
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end()) << name;
        LoadLevel(static_cast<int>(found - names.begin()));
        FillHearts();
    }

    // Flat ground with the hero at x 200 and the test's objects.
    static LevelWriter Flat(const std::vector<LevelWriter::Object>& objects)
    {
        LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        LevelWriter::Object ground =
            LevelWriter::Decoration("spline_ground.tga", 1, {Vector2(0, kGround), Vector2(4000, kGround)}, 0);
        ground.record.collider_top = true;
        writer.Add(ground);
        writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(200.0f, 125.0f)}, 1));
        for (const LevelWriter::Object& o : objects)
            writer.Add(o);
        return writer;
    }

    // Writes the test's level, and the spare records into a file of their
    // own, without loading.
    void PrepareOwn(const LevelWriter& level, const std::vector<LevelWriter::Object>& spare = {})
    {
        LevelWriter spares(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        for (const LevelWriter::Object& o : spare)
            spares.Add(o);
        UseOwnFolder({{kLevel, Encode(level)}, {kSpare, Encode(spares)}});
    }

    void StartOwn(const LevelWriter& level, const std::vector<LevelWriter::Object>& spare = {})
    {
        PrepareOwn(level, spare);
        LoadLevel(0, kLevel);
        FillHearts();
    }

    // Builds the n-th spare record as a T into the running world.
    template <class T>
    T* Spawn(int n)
    {
        File file;
        file.Open(kSpare);
        LevelFile::ReadHeader(file, kSpare);
        for (int i = 0; i < n; ++i) {
            LevelFile::ReadKey(file);
            LevelFile::SkipRecord(file);
        }
        const LevelFile::Key key = LevelFile::ReadKey(file);
        T* object = new T(file, key.key);
        game->Add(object);
        return object;
    }

    template <class T>
    T* First(const std::string& className) const
    {
        const std::deque<GameObject*> found = game->GetObjects(className);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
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
