#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/events/DelegateProvider.h"
#include "audio/SoundManager.h"
#include "platform/ck/Ck.h"
#include "support/HeroWorld.h"

// A running level on flat ground (its top at y 100, 3840 units wide) with
// the hero, the sound manager on a silent kit whose clock stands still (so
// that every sound played stays listed and can be counted), and a record of
// the world's blasts. Objects are placed by their keys in the sample pack's
// registry.
class CrusherWorld : public HeroWorld {
protected:
    static constexpr float kGround = 100.0f;
    static constexpr float kTile = 64.0f;

    struct Blast {
        GameObject* source;
        Vector2 centre;
        float radius;
        int frame;
    };
    struct Heard {
        std::string id;
        int frame;
    };

    void SetUp() override
    {
        HeroWorld::SetUp();
        CkConfig config(nullptr);
        config.noDevice = true;
        config.waveOutput.clear();
        config.clock = [] { return 0.0; };
        ASSERT_TRUE(CkInit(&config));
        sounds = std::make_unique<SoundManager>("");
    }

    void TearDown() override
    {
        levels.reset();
        sounds.reset();
        CkShutdown();
        HeroWorld::TearDown();
    }

    template <typename T>
    static void Put(unsigned char* param, int index, T value)
    {
        std::memcpy(param + 4 * index, &value, sizeof value);
    }

    // The ground, the hero's feet at (heroX, ground) and the objects.
    static LevelWriter Level(float heroX, const std::vector<LevelWriter::Object>& objects)
    {
        LevelWriter writer(Box2(Vector2(3840.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        for (float x : {928.0f, 2848.0f}) {
            // Scaled about the picture's centre: 1920 units square, its top at the ground.
            LevelWriter::Object ground = LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(x, -892.0f)});
            ground.record.scale = 30.0f;
            writer.Add(ground);
        }
        writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(heroX - kHeroFeet.x, kGround)}, 1));
        for (const LevelWriter::Object& o : objects)
            writer.Add(o);
        return writer;
    }

    // A block of columns x rows tiles with its lower-left corner at the
    // point and its two float parameters.
    static LevelWriter::Object Tiled(const std::string& key, const Vector2& at, int columns, int rows, float first,
                                     float second)
    {
        const Vector2 last = at + Vector2(kTile * static_cast<float>(columns - 1), kTile * static_cast<float>(rows - 1));
        LevelWriter::Object o = LevelWriter::Placed(key, PictureOf(key), {at, last});
        Put(o.record.param2, 0, first);
        Put(o.record.param2, 1, second);
        return o;
    }

    static LevelWriter::Object One(const std::string& key, const Vector2& at)
    {
        return LevelWriter::Placed(key, key, {at});
    }

    void Load(const LevelWriter& writer, const std::string& name = "crushers.bin")
    {
        Prepare({{name, writer}});
        Enter(name);
    }

    // The asset folder takes the test's levels once; Enter loads any of them.
    void Prepare(const std::vector<std::pair<std::string, LevelWriter>>& levelFiles)
    {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& level : levelFiles)
            files.emplace_back(level.first, Encode(level.second));
        UseOwnFolder(files);
    }

    void Enter(const std::string& name)
    {
        LoadLevel(0, name);
        game->explosion.Add(provider.NewDelegate(this, &CrusherWorld::OnBlast));
        frame = 0;
        blasts.clear();
        heard.clear();
        sounds->StopAll();
    }

    // One frame, with the sounds it started.
    void Step()
    {
        Frame();
        ++frame;
        const auto& active = sounds->GetActiveSounds();
        for (const auto& sound : active)
            heard.push_back(Heard{sound.first, frame});
        // Nothing ends on the standing clock: clear them before the limit refuses new ones.
        sounds->StopAll();
    }

    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Step();
    }

    // Steps until the condition holds, at most limit frames; the frames taken.
    template <typename F>
    int StepsUntil(F condition, int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (condition())
                return i;
        }
        return limit + 1;
    }

    std::vector<int> FramesOf(const std::string& id) const
    {
        std::vector<int> frames;
        for (const Heard& h : heard)
            if (h.id == id)
                frames.push_back(h.frame);
        return frames;
    }

    template <class T>
    std::vector<T*> All(const std::string& className) const
    {
        std::vector<T*> found;
        for (GameObject* object : game->GetObjects(className))
            found.push_back(dynamic_cast<T*>(object));
        return found;
    }

    // Puts the hero's feet at the point, at rest, and lets it settle.
    void StandHero(const Vector2& feet, int settle = 10)
    {
        const Box2 box = hero->GetAABB();
        hero->MoveTo(feet + Vector2(0.0f, box.GetHalfSize().y));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        Steps(settle);
    }

    Vector2 HeroCentre() const { return hero->GetAABB().GetCentre(); }

    // The hero's feet relative to the corner of its picture.
    static inline const Vector2 kHeroFeet{64.0f, 3.0f};

    std::unique_ptr<SoundManager> sounds;
    DelegateProvider provider;
    std::vector<Blast> blasts;
    std::vector<Heard> heard;
    int frame = 0;

private:
    static std::string PictureOf(const std::string& key)
    {
        if (key == "press1.tga")
            return "press1_c.tga";
        if (key == "drop_block1.tga")
            return "drop_block1_c.tga";
        return "pe_moving_block_c.tga";
    }

    // Raised inside the frame being stepped.
    void OnBlast(GameObject* source, const Vector2& centre, float radius)
    {
        blasts.push_back(Blast{source, centre, radius, frame + 1});
    }
};
