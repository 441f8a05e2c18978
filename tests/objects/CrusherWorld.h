#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "enemies/Snail.h"
#include "platform/ck/CkSound.h"
#include "support/FlatWorld.h"

// The flat world (3840 units wide) with a sound kit whose clock stands
// still, so that every sound a frame started is written down with its frame,
// and with the test's levels prepared at once and entered one by one.
class CrusherWorld : public FlatWorld {
protected:
    static constexpr float kTile = 64.0f;

    struct Heard {
        std::string id;
        int frame;
        float volume;
    };

    CrusherWorld() { standingClock = true; }

    using FlatWorld::Put;
    template <typename T>
    static void Put(unsigned char* param, int index, T value)
    {
        std::memcpy(param + 4 * index, &value, sizeof value);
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
        FlatWorld::Enter(name);
        heard.clear();
        sounds->StopAll();
    }

    // One frame, with the sounds it started.
    void Step() override
    {
        FlatWorld::Step();
        for (const auto& sound : sounds->GetActiveSounds())
            heard.push_back(Heard{sound.first, frame, sound.second->getVolume()});
        // Nothing ends on the standing clock: clear them before the limit refuses new ones.
        sounds->StopAll();
    }

    // A snail with its picture's lower-left corner at x on the ground.
    static LevelWriter::Object SnailAt(float x) { return Put("snail.tga", "snail.tga", Vector2(x, kGround)); }

    // The level's only snail; null unless there is exactly one.
    Snail* TheSnail() const
    {
        const std::vector<Snail*> snails = All<Snail>("Snail");
        return snails.size() == 1 ? snails.front() : nullptr;
    }

    std::vector<int> FramesOf(const std::string& id) const
    {
        std::vector<int> frames;
        for (const Heard& h : heard)
            if (h.id == id)
                frames.push_back(h.frame);
        return frames;
    }

    std::vector<Heard> heard;

private:
    static std::string PictureOf(const std::string& key)
    {
        if (key == "press1.tga")
            return "press1_c.tga";
        if (key == "drop_block1.tga")
            return "drop_block1_c.tga";
        return "pe_moving_block_c.tga";
    }
};
