#pragma once

#include <string>

#include "app/BaseManager.h"

// The level's checkpoints and the hero's flight back to one. A per-level manager.
class RestoreManager : public BaseManager {
public:
    RestoreManager();
    ~RestoreManager() override;

    // Null while no level exists.
    static RestoreManager* Instance();
    std::string GetClassName() const override;

    void Update() {}
    void Draw() {}

private:
    static RestoreManager* instance;
};
