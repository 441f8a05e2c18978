#pragma once

#include <cmath>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/files/File.h"
#include "audio/SoundManager.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "enemies/BaseFragMovingAI.h"
#include "platform/ck/Ck.h"
#include "support/HeroWorld.h"
#include "world/LevelFile.h"

// A running level of the sample pack's registry on flat ground (y 100, x 0
// to 4000) with the hero at x 200 and the test's enemies, the sound kit on
// its own mixer, and helpers to stomp, count sounds and smoke.
class EnemyWorld : public HeroWorld {
protected:
    static constexpr float kGround = 100.0f;
    static constexpr const char* kLevel = "enemies.bin";
    // A second file whose records the test builds into the running world.
    static constexpr const char* kSpare = "spare.bin";

    void SetUp() override
    {
        HeroWorld::SetUp();
        CkConfig config(nullptr);
        config.noDevice = true;
        config.clock = [] { return 0.0; };
        ASSERT_TRUE(CkInit(&config));
    }

    void TearDown() override
    {
        levels.reset();
        sounds.reset();
        CkShutdown();
        HeroWorld::TearDown();
    }

    // The flat level with walls (posts of 64 x 128) at the given x's.
    static LevelWriter Flat(const std::vector<LevelWriter::Object>& objects, const std::vector<float>& walls = {})
    {
        LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        LevelWriter::Object ground =
            LevelWriter::Decoration("spline_ground.tga", 1, {Vector2(0, kGround), Vector2(4000, kGround)}, 0);
        ground.record.collider_top = true;
        writer.Add(ground);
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

    // An enemy of a pack key whose picture's lower-left corner is at the point.
    static LevelWriter::Object Enemy(const std::string& key, const std::string& picture, const Vector2& corner,
                                     const std::string& tag = "")
    {
        LevelWriter::Object o = LevelWriter::Placed(key, picture, {corner}, 1);
        o.record.tag = tag;
        return o;
    }
    static LevelWriter::Object Enemy(const std::string& key, const Vector2& corner, const std::string& tag = "")
    {
        return Enemy(key, key, corner, tag);
    }

    // Writes the level (and the spare records, with further files) into the
    // folder and starts the sound kit, without loading.
    void Prepare(const LevelWriter& level, const std::vector<LevelWriter::Object>& spare = {},
                 std::vector<std::pair<std::string, std::string>> files = {})
    {
        files.emplace_back(kLevel, Encode(level));
        LevelWriter spares(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        for (const LevelWriter::Object& o : spare)
            spares.Add(o);
        files.emplace_back(kSpare, Encode(spares));
        UseOwnFolder(files);
        sounds = std::make_unique<SoundManager>("");
    }

    // Prepares and loads the level, then runs frames so that everything in
    // view has been drawn and a fifth of a second of game time has passed
    // (a stomp within that of the start counts as a repeated one).
    void Start(const LevelWriter& level, const std::vector<LevelWriter::Object>& spare = {},
               std::vector<std::pair<std::string, std::string>> files = {})
    {
        Prepare(level, spare, std::move(files));
        LoadLevel(0, kLevel);
        Frames(15);
    }

    // The pack's registry with more Object elements.
    static std::string RegistryWith(const std::string& objects)
    {
        std::ifstream in(std::string(TOBB_SAMPLE_ASSETS) + "/orrin_objects.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string registry = text.str();
        registry.insert(registry.rfind("</Objects>"), objects);
        return registry;
    }

    // Builds the n-th spare record as a T into the running world.
    template <class T>
    T* Spawn(int n, const std::string& className)
    {
        File file;
        file.Open(kSpare);
        LevelFile::ReadHeader(file, kSpare);
        for (int i = 0; i < n; ++i) {
            LevelFile::ReadKey(file);
            LevelFile::SkipRecord(file);
        }
        const LevelFile::Key key = LevelFile::ReadKey(file);
        T* object = new T(file, key.key, game->GetOrrinChildByClassName(className));
        game->Add(object);
        return object;
    }

    // The world's live objects of a class, in file order.
    template <class T>
    std::vector<T*> All(const std::string& className) const
    {
        std::vector<T*> found;
        for (GameObject* object : game->GetObjects(className))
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
        for (GameObject* o : game->GetAllObjects())
            if (o == object)
                return true;
        return false;
    }

    // The hero's foot comes down on the enemy: the body's contact rule
    // sees the lowest point of the hero's lower circle.
    void Stomp(BaseFragMovingAI& enemy)
    {
        const Circle2 foot = hero->GetDownCircle();
        enemy.OnCollision(hero, foot.centre - Vector2(0.0f, foot.r));
    }

    // A touch on the hero's side, half way up.
    void Touch(BaseFragMovingAI& enemy)
    {
        const Box2 box = hero->GetAABB();
        enemy.OnCollision(hero, Vector2(box.max.x, box.GetCentre().y));
    }

    // How many one-shot sounds of the id are held since the last ForgetSounds.
    int Played(const std::string& id) const
    {
        int n = 0;
        for (const auto& sound : sounds->GetActiveSounds())
            n += sound.first == id ? 1 : 0;
        return n;
    }

    void ForgetSounds() { sounds->StopAll(); }

    // Live particles drawn with the picture.
    static int Particles(const std::string& picture)
    {
        int n = 0;
        for (BaseParticle* p : ParticleManager::Instance()->GetParticles()) {
            const auto* o = dynamic_cast<const OrrinParticle*>(p);
            n += o && o->sprite.name == picture ? 1 : 0;
        }
        return n;
    }

    // The vertical speed a forced jump of that height gives the hero at rest.
    float JumpSpeed(float height)
    {
        const Vector2 before = hero->GetVelocity();
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        hero->SetJump(height, false, true);
        const float speed = hero->GetVelocity().y;
        hero->MoveOffset(Vector2(0.0f, -2.0f));
        hero->SetVelocity(before);
        hero->jump = false;
        return speed;
    }

    int Kills() const { return game->enemies_killed; }

    std::unique_ptr<SoundManager> sounds;
};
