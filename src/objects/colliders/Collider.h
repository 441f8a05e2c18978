#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// Invisible level ground: hands the four edges of its picture box to the
// static collider manager and leaves the world.
class Collider : public LoadedGameObject {
public:
    Collider(File& file, const std::string& key);

    void Update() override {}
    void Draw() override {}
    void SaveState(FILE*) override {}
    void LoadState(FILE*) override {}
    Box2 GetCameraBox() const override { return Box2(); }
    static constexpr const char* kClassName = "Collider";
    std::string GetClassName() const override { return kClassName; }
};
