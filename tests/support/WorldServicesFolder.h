#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "support/AssetFolderTest.h"
#include "tools/LevelWriter.h"
#include "world/Game.h"

class File;
class Hero;

// A temporary asset folder holding the sample pack's files (the hero's
// pictures among them), a 32 x 32 picture "rock.tga", stand-in
// frames for every built-in animation and a sound bank of the combo and
// trigger sounds; and the world of a level a test writes, with the managers
// of these services, whose objects the class factory builds by a registry
// of the checkpoint and of a trigger key per type ("trigger_N", and
// "trigger" without a type).
class WorldServicesFolder : public AssetFolderTest {
protected:
    static constexpr float kPicture = 32.0f;

    void SetUp() override;
    void TearDown() override;

    // Writes the level "test.bin" and builds it into a new world.
    void Load(const LevelWriter& writer);
    void Load(const std::vector<LevelWriter::Object>& objects);
    // A hero whose picture's lower-left corner stands at the point.
    Hero* AddHero(const Vector2& at);
    // The file the sound manager remembers for the most recent interface sound, or "".
    std::string LastSound() const;
    std::string FileOf(const std::string& id) const;

    static LevelWriter::Object Decoration(const std::string& picture, const Vector2& at);
    static LevelWriter::Object Checkpoint(const Vector2& at);
    // A trigger covering min..max (the second point is less the picture's size).
    static LevelWriter::Object Trigger(int type, const Vector2& min, const Vector2& max, const std::string& tag = "",
                                       const std::string& tag2 = "");

    // The world's objects of a class, in file order.
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (GameObject* object : game->GetAllObjects()) {
            if (T* t = dynamic_cast<T*>(object))
                found.push_back(t);
        }
        return found;
    }

    // A 32 x 32 picture of that name.
    void AddPicture(const std::string& name);

    std::unique_ptr<SoundManager> sounds;
    std::unique_ptr<Game> game;

private:
    void Build(File& file, int number);

    TiXmlDocument registry;
};
