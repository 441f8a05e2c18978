#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/Circle2.h"
#include "app/files/File.h"
#include "tools/LevelWriter.h"
#include "world/LevelFile.h"

// A running level for the actors' tests over a hero world (HeroWorld, or
// HeroSoundWorld with the sound kit): a level of the test's own on flat
// ground (y 100, x 0 to 4000) with the hero at x 200, spare records the test
// builds into the running world, the world's objects by class, and where the
// hero's foot comes down.
template <class World>
class LevelWorld : public World {
protected:
    static constexpr float kGround = 100.0f;
    // A second file whose records the test builds into the running world.
    static constexpr const char* kSpare = "spare.bin";

    // Ground to stand on, level at the height from x0 to x1.
    static LevelWriter::Object Ground(float x0, float x1, float y)
    {
        LevelWriter::Object ground = LevelWriter::Decoration("spline_ground.tga", 1, {Vector2(x0, y), Vector2(x1, y)}, 0);
        ground.record.collider_top = true;
        return ground;
    }

    // The flat level with walls (posts of 64 x 128) at the given x's.
    static LevelWriter Flat(const std::vector<LevelWriter::Object>& objects, const std::vector<float>& walls = {})
    {
        LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        writer.Add(Ground(0.0f, 4000.0f, kGround));
        for (float x : walls) {
            LevelWriter::Object wall =
                LevelWriter::Decoration("collider.tga", 8, {Vector2(x, kGround - 50.0f), Vector2(x, kGround)}, 0);
            wall.record.collider_top = wall.record.collider_left = wall.record.collider_right = true;
            writer.Add(wall);
        }
        writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(200.0f, 125.0f)}, 1));
        for (const LevelWriter::Object& o : objects)
            writer.Add(o);
        return writer;
    }

    // Writes the level under its name, the spare records and further files
    // into the test's folder, without loading.
    void WriteLevel(const std::string& name, const LevelWriter& level, const std::vector<LevelWriter::Object>& spare,
                    std::vector<std::pair<std::string, std::string>> files = {})
    {
        files.emplace_back(name, World::Encode(level));
        LevelWriter spares(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        for (const LevelWriter::Object& o : spare)
            spares.Add(o);
        files.emplace_back(kSpare, World::Encode(spares));
        this->UseOwnFolder(files);
    }

    // Builds the n-th spare record as a T into the running world; the
    // arguments follow the record in T's constructor.
    template <class T, class... Args>
    T* Spawn(int n, Args&&... args)
    {
        File file;
        file.Open(kSpare);
        LevelFile::ReadHeader(file, kSpare);
        for (int i = 0; i < n; ++i) {
            LevelFile::ReadKey(file);
            LevelFile::SkipRecord(file);
        }
        const LevelFile::Key key = LevelFile::ReadKey(file);
        T* object = new T(file, key.key, std::forward<Args>(args)...);
        this->game->Add(object);
        return object;
    }

    // The world's live objects of a class, in file order.
    template <class T>
    std::vector<T*> All(const std::string& className) const
    {
        std::vector<T*> found;
        for (GameObject* object : this->game->GetObjects(className))
            found.push_back(dynamic_cast<T*>(object));
        return found;
    }

    template <class T>
    T* First(const std::string& className) const
    {
        const std::vector<T*> found = All<T>(className);
        return found.empty() ? nullptr : found.front();
    }

    bool Exists(const GameObject* object) const
    {
        for (GameObject* o : this->game->GetAllObjects())
            if (o == object)
                return true;
        return false;
    }

    // Where the hero's foot comes down on a body: the contact rules see the
    // lowest point of the hero's lower circle.
    Vector2 Sole() const
    {
        const Circle2 foot = this->hero->GetDownCircle();
        return foot.centre - Vector2(0.0f, foot.r);
    }

    // A touch on the hero's side, half way up.
    Vector2 Side() const
    {
        const Box2 box = this->hero->GetAABB();
        return Vector2(box.max.x, box.GetCentre().y);
    }
};
