#pragma once

#include <deque>
#include <string>

#include "app/events/BaseManager.h"

class BaseParticle;

// Owns every live particle of the level, updates them and draws them by z-level. A per-level manager.
class ParticleManager : public BaseManager {
public:
    ParticleManager();
    ~ParticleManager() override;

    // Null while no level exists.
    static ParticleManager* Instance();
    std::string GetClassName() const override;

    // Takes the particle over: deletes it, or hands a pool slot back, when it ends.
    void Add(BaseParticle* particle);
    // Updates every particle once, particles added meanwhile included, and
    // releases those whose life has ended.
    void Update();
    // Draws the particles of one z-level in the order of addition.
    void Draw(int z);
    // Releases every particle.
    void Clear();
    // Whether more than 20 particles are also physics objects.
    bool ManyPhysicsPariscles() const;

    const std::deque<BaseParticle*>& GetParticles() const { return particles; }

private:
    static void Release(BaseParticle* particle);

    std::deque<BaseParticle*> particles;
};
