#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/files/File.h"
#include "support/AssetFolderTest.h"
#include "support/TempDir.h"
#include "tools/LevelWriter.h"
#include "world/Game.h"
#include "world/GameObject.h"
#include "world/LevelFile.h"

// A record of an object the factory builds, its picture named as its key.
LevelWriter::Object Placed(const std::string& key, std::vector<Vector2> points, int z = 0);

// A temporary asset folder with the pictures the decoration objects load,
// the renderer ready for them, and records or whole levels written with the
// pack's level writer.
class DecorationTest : public AssetFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A 32-bit TGA of the size, every pixel byte the fill, added to the asset index.
    void AddPicture(const std::string& name, int width, int height, unsigned char fill = 0x7f);
    // "Object" elements, written as they stand inside "Objects".
    void WriteRegistry(const std::string& objects);
    void WriteLevel(const std::string& name, const LevelWriter& writer);

    // A record file positioned at its one record, for a class constructor.
    File& OpenRecord(const LevelWriter::Object& object);

    std::unique_ptr<File> record;
};

// The sample pack as asset root with its frame animations and picture
// aliases, and a world with the managers the decoration objects use: a
// camera over (0, 0)-(8000, 2000), physics, particles and static colliders.
// Records are written with the pack's level writer into a temporary folder.
class DecorationWorld : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 32.0f;

    void SetUp() override;
    void TearDown() override;

    // The object built from the record, owned by the fixture; extra
    // arguments follow the file and the key.
    template <class T, class... Args>
    T* Make(const LevelWriter::Object& object, Args... args)
    {
        T* made = new T(OpenRecord(object), object.key, args...);
        objects.emplace_back(made);
        return made;
    }

    std::unique_ptr<Game> game;
    std::vector<std::unique_ptr<GameObject>> objects;

private:
    File& OpenRecord(const LevelWriter::Object& object);

    TempDir records;
    std::unique_ptr<File> record;
    std::string previous_root;
    int record_count = 0;
};
