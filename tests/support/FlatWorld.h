#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/events/DelegateProvider.h"
#include "support/HeroSoundWorld.h"
#include "tools/LevelWriter.h"

// A running level of flat ground, its top at y 100, with the hero and the
// sound kit, in which a test places objects by their keys in the sample
// pack's registry. The world's blasts are written down with the frame in
// which they went off.
class FlatWorld : public HeroSoundWorld {
protected:
    static constexpr float kGround = 100.0f;
    // Each ground block is this wide.
    static constexpr float kBlock = 1920.0f;

    struct Blast {
        GameObject* source;
        Vector2 centre;
        float radius;
        int frame;
    };

    // Ground blocks from each left edge, the hero's feet at (heroX, ground)
    // and the objects, in a level of the width.
    static LevelWriter Level(float heroX, const std::vector<LevelWriter::Object>& objects,
                             const std::vector<float>& grounds = {0.0f, kBlock}, float width = 2.0f * kBlock)
    {
        LevelWriter writer(Box2(Vector2(width, 2000.0f), Vector2(0.0f, 0.0f)));
        for (float left : grounds) {
            // Scaled about the picture's centre: a square, its top at the ground.
            LevelWriter::Object ground =
                LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(left + 928.0f, -892.0f)});
            ground.record.scale = 30.0f;
            writer.Add(ground);
        }
        writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(heroX - 64.0f, kGround)}, 1));
        for (const LevelWriter::Object& o : objects)
            writer.Add(o);
        return writer;
    }

    // An object whose picture's lower-left corner is at the point.
    static LevelWriter::Object Put(const std::string& key, const std::string& picture, const Vector2& at,
                                   const std::string& name = "", int z = 0)
    {
        LevelWriter::Object o = LevelWriter::Placed(key, picture, {at}, z);
        o.record.tag = name;
        return o;
    }

    void Load(const LevelWriter& writer, const std::string& name = "flat.bin")
    {
        UseOwnFolder({{name, Encode(writer)}});
        Enter(name);
    }

    // Loads a level of the test's asset folder and starts the blast record.
    void Enter(const std::string& name)
    {
        LoadLevel(0, name);
        game->explosion.Add(provider.NewDelegate(this, &FlatWorld::OnBlast));
        frame = 0;
        blasts.clear();
    }

    virtual void Step()
    {
        Frame();
        ++frame;
    }

    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Step();
    }

    // Steps until the condition holds, at most limit; the steps taken, or
    // limit + 1.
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

    template <class T>
    std::vector<T*> All(const std::string& className) const
    {
        std::vector<T*> found;
        for (GameObject* object : game->GetObjects(className))
            found.push_back(dynamic_cast<T*>(object));
        return found;
    }

    // The creation serials of the objects now in the world.
    std::set<uint64_t> Mark() const
    {
        std::set<uint64_t> serials;
        for (const GameObject* object : game->GetAllObjects())
            serials.insert(object->serial);
        return serials;
    }

    // The alive objects of the class that entered the world since the mark.
    std::vector<GameObject*> AddedSince(const std::set<uint64_t>& mark, const std::string& className) const
    {
        std::vector<GameObject*> added;
        for (GameObject* object : game->GetAllObjects())
            if (!mark.count(object->serial) && object->alive && object->GetClassName() == className)
                added.push_back(object);
        return added;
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

    DelegateProvider provider;
    std::vector<Blast> blasts;
    int frame = 0;

private:
    // Raised inside the frame being stepped.
    void OnBlast(GameObject* source, const Vector2& centre, float radius)
    {
        blasts.push_back(Blast{source, centre, radius, frame + 1});
    }
};
