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
    static constexpr const char* kClassName = "RestorePoint";
    std::string GetClassName() const override { return kClassName; }

    // Where the hero's feet go when it comes back here.
    Vector2 GetPoint() const;
};
