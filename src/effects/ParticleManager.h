#pragma once

#include <string>

#include "app/BaseManager.h"

// Owns every live particle of the level, updates them and draws them by z-level. A per-level manager.
class ParticleManager : public BaseManager {
public:
    ParticleManager();
    ~ParticleManager() override;

    // Null while no level exists.
    static ParticleManager* Instance();
    std::string GetClassName() const override;

    void Update() {}
    void Draw(int) {}
    // Releases every particle.
    void Clear() {}

private:
    static ParticleManager* instance;
};
