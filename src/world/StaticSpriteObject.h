#pragma once

#include <string>

#include "world/LoadedGameObject.h"

// Plain decoration: a level record drawn as it stands. Records whose key the
// registry lacks, or whose class the factory does not know, become these.
class StaticSpriteObject : public LoadedGameObject {
public:
    StaticSpriteObject(File& file, const std::string& key) : LoadedGameObject(file, key, true) {}

    void DrawShadow() override { DrawShadow2(); }
    // Listed directly in its own z-level's draw list.
    int GetDrawZlevel() const override { return z_level; }
    std::string GetClassName() const override { return "StaticSpriteObject"; }
};
