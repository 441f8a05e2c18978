#pragma once

#include <cmath>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "enemies/BaseFragMovingAI.h"
#include "platform/ck/Ck.h"
#include "support/HeroWorld.h"
#include "support/LevelWorld.h"

// A running level of the sample pack's registry on flat ground (y 100, x 0
// to 4000) with the hero at x 200 and the test's enemies, the sound kit on
// its own mixer, and helpers to stomp, count sounds and smoke.
class EnemyWorld : public LevelWorld<HeroWorld> {
protected:
    static constexpr const char* kLevel = "enemies.bin";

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
        WriteLevel(kLevel, level, spare, std::move(files));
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

    // Builds the n-th spare record as a T of the registry's class into the
    // running world.
    template <class T>
    T* Spawn(int n, const std::string& className)
    {
        return LevelWorld::Spawn<T>(n, game->GetOrrinChildByClassName(className));
    }

    // The hero's foot comes down on the enemy: the body's contact rule
    // sees the lowest point of the hero's lower circle.
    void Stomp(BaseFragMovingAI& enemy) { enemy.OnCollision(hero, Sole()); }

    // A touch on the hero's side, half way up.
    void Touch(BaseFragMovingAI& enemy) { enemy.OnCollision(hero, Side()); }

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
