#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "support/HeroWorld.h"
#include "tools/LevelWriter.h"

// A running world of flat ground (its top at y 100, from x 0 to 7680) with
// the hero and the rides a test places, over the sample pack's registry,
// with the sound kit on its own mixer (nothing ends while a test counts
// what played) and the sound manager over the pack's bank.
class RidesWorld : public HeroWorld {
public:
    static constexpr float kGround = 100.0f;

protected:

    void SetUp() override;
    void TearDown() override;

    // Writes the levels and the pack's registry with the extra "Object"
    // elements into the test's folder: once a test.
    void WriteLevels(const std::vector<std::pair<std::string, LevelWriter>>& levels, const std::string& extra = "");
    // Leaves the current world and enters one of the written levels.
    void Enter(const std::string& level);
    // One level at once: the hero's feet at heroFeet.
    void LoadRides(const std::vector<LevelWriter::Object>& objects, const Vector2& heroFeet,
                   const std::string& extra = "");

    static LevelWriter FlatLevel(const std::vector<LevelWriter::Object>& objects, const Vector2& heroFeet);
    static LevelWriter::Object Placed(const std::string& key, std::vector<Vector2> points,
                                      const std::string& picture = "");
    static void SetFloat(LevelWriter::Object& o, int index, float value);

    template <class T>
    T* Only(const std::string& className) const
    {
        const std::deque<GameObject*> found = game->GetObjects(className);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    // Frames until the predicate holds, at most limit; answers the count.
    template <class F>
    int FramesUntil(F holds, int limit)
    {
        int n = 0;
        while (n < limit && !holds()) {
            Frame();
            ++n;
        }
        return n;
    }

    // The ids of the one-shot sounds played so far, oldest first.
    std::vector<std::string> Played() const;
    // The vertical speed the hero's jump of that height gives from rest.
    float JumpSpeed(float height);

    std::unique_ptr<SoundManager> sounds;
};
