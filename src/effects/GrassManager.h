#pragma once

#include <string>

#include "app/BaseManager.h"

// Draws the edge grass of the level's lines by z-level. A per-level manager.
class GrassManager : public BaseManager {
public:
    GrassManager();
    ~GrassManager() override;

    // Null while no level exists.
    static GrassManager* Instance();
    std::string GetClassName() const override;

    void Draw(int) {}

private:
    static GrassManager* instance;
};
