#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/files/File.h"
#include "objects/CrusherWorld.h"
#include "support/TgaPicture.h"
#include "tools/Manifest.h"
#include "world/LevelFile.h"

// A running level on the flat ground of CrusherWorld for the decoration
// props, with the pack's registry or one of the test's own, pictures of the
// test's own sizes, and objects built straight from records in the running
// world (for the classes the factory does not know), owned by the fixture.
class DecorWorld : public CrusherWorld {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void TearDown() override
    {
        made.clear();
        CrusherWorld::TearDown();
    }

    // The level with the hero's feet at (heroX, ground) and the objects,
    // with the test's own files over the pack's; a test may load several.
    void LoadDecor(float heroX, const std::vector<LevelWriter::Object>& objects, Files files = {})
    {
        files.emplace_back("decor.bin", Encode(Level(heroX, objects)));
        if (!linked) {
            UseOwnFolder(files);
            linked = true;
        } else {
            levels.reset();
            for (const auto& f : files)
                AddAsset(f.first, f.second);
        }
        Enter("decor.bin");
    }

    // A registry of the hero, the plain collider and the entries given.
    static std::pair<std::string, std::string> Registry(const std::string& entries)
    {
        return {"orrin_objects.xml", "<?xml version=\"1.0\"?>\n<Objects>\n"
                                     "<Object File=\"hero.tga\" ClassName=\"Hero\"/>\n"
                                     "<Object File=\"collider.tga\" ClassName=\"Collider\"/>\n" +
                                         entries + "</Objects>\n"};
    }

    static std::pair<std::string, std::string> TgaFile(const std::string& name, int width, int height)
    {
        return {name, TgaPicture(width, height, {90, 160, 70, 255})};
    }

    static LevelWriter::Object At(const std::string& key, std::vector<Vector2> points, int z = 1,
                                  const std::string& tag = "")
    {
        LevelWriter::Object o = LevelWriter::Placed(key, key, std::move(points), z);
        o.record.tag = tag;
        return o;
    }

    // A size the game's logic reads from the pack's manifest.
    static Vector2 PictureSize(const std::string& name)
    {
        const Manifest::PictureRow* row = Manifest::FindPicture(name);
        EXPECT_NE(row, nullptr) << name;
        return row ? Vector2(static_cast<float>(row->width), static_cast<float>(row->height)) : Vector2();
    }

    // The object of the record built in the running world, as the factory
    // would build it; extra arguments follow the file and the key.
    template <class T, class... Args>
    T* Make(const LevelWriter::Object& object, Args... args)
    {
        LevelWriter writer(game->GetLevelBox());
        writer.Add(object);
        const std::vector<unsigned char> bytes = writer.Encode();
        const std::string path = records / ("record" + std::to_string(made.size()) + ".bin");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        File file;
        file.Open(path);
        LevelFile::ReadHeader(file, path);
        LevelFile::ReadKey(file);
        T* built = new T(file, object.key, args...);
        made.emplace_back(built);
        return built;
    }

    template <class T>
    T* First(const std::string& className) const
    {
        const std::deque<GameObject*> found = game->GetObjects(className);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    TempDir records;
    std::vector<std::unique_ptr<GameObject>> made;
    bool linked = false;
};
