#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"
#include "effects/particles/ParticleSystemInfo.h"

// Plays the level's particle effects by name: each emitter spawns particles
// of an effect file's record into the particle manager. A per-level manager.
class ParticleSystem : public BaseManager {
public:
    using ParticleSystemInfo = ::ParticleSystemInfo;

    // One live emitter.
    struct PSData {
        Vector2 origin;
        // Added to every particle of the emitter when drawn.
        Vector2 offset;
        ParticleSystemInfo info;
        int live_count = 0;
        int id = 0;
        std::string texture;
        int z = 0;
        float area_x = 0.0f;
        float area_y = 0.0f;
        // Spawning time left.
        float lifetime = 0.0f;
        float accumulator = 1.0f;
    };

    using Effects = std::deque<std::pair<std::string, ParticleSystemInfo>>;

    // Reads the records of every built-in effect whose file exists, or takes
    // those kept from the first read.
    ParticleSystem();
    ~ParticleSystem() override;

    // Null while no level exists.
    static ParticleSystem* Instance();
    // The built-in effect file names, in loading order.
    static const std::vector<std::string>& EffectNames();
    // Whether the effects read once serve every later system: for a process
    // whose effect files never change under it (a fuzz run builds thousands
    // of levels). Either way what was kept is dropped.
    static void KeepEffects(bool keep);

    // Starts an emitter of the named effect at pos, its particles 1.5 times
    // the record's size, born within +-area; the emitter's id, or 0 for an
    // effect the player does not have.
    int PlayPS(const std::string& name, const std::string& texture, const Vector2& pos, int z,
               float area);
    // As PlayPS, with the rate and the size scaled.
    int PlayPS2(const std::string& name, const std::string& texture, const Vector2& pos, int z,
                float area, float rateFactor, float sizeFactor);
    // As PlayPS, with a separate birth area per axis and the record's own size.
    int PlayPS(const std::string& name, const std::string& texture, const Vector2& pos, int z,
               float areaX, float areaY);

    // Draws the emitter's particles shifted to pos; new ones are still born at the origin.
    void MovePS(int id, const Vector2& pos);
    // Moves the birth point; live particles stay.
    void MovePS2(int id, const Vector2& pos);
    void DeletePS(int id);
    bool IsGeneratePS(int id) const;
    bool IsExistPS(int id) const;
    int GetParticlesCount(int id) const;
    Vector2 GetOfs(int id) const;
    void DecRefCountForPS(int id);
    // Erases every emitter.
    void Clear();

    // Lets every emitter spawn for one frame step.
    void Update();

    // The emitter of the id, or null.
    PSData* FindPS(int id);
    const PSData* FindPS(int id) const;
    const Effects& GetEffects() const { return *effects; }
    const std::deque<PSData>& GetEmitters() const { return emitters; }

private:
    // The effect of the name, or null.
    const ParticleSystemInfo* FindEffect(const std::string& name) const;
    int Start(const ParticleSystemInfo& info, const std::string& texture, const Vector2& pos, int z,
              float areaX, float areaY);
    void Spawn(PSData& emitter);

    // Never changed once read, so that systems may share them.
    std::shared_ptr<const Effects> effects;
    std::deque<PSData> emitters;
    int id_counter = 0;
};
