#pragma once

#include <string>

#include "app/BaseManager.h"

// Plays the level's particle effects by name. A per-level manager.
class ParticleSystem : public BaseManager {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Null while no level exists.
    static ParticleSystem* Instance();
    std::string GetClassName() const override;

    void Update() {}

private:
    static ParticleSystem* instance;
};
