#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// An invisible checkpoint placed in the level: the hero registers it by
// touching its box.
class RestorePoint : public LoadedGameObject {
public:
    RestorePoint(File& file, const std::string& key);

    void Update() override;
    void Draw() override {}
    std::string GetClassName() const override { return "RestorePoint"; }

    // Where the hero's feet go when it comes back here.
    Vector2 GetPoint() const;
};
