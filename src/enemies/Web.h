#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// A spider's web: a decoration that only draws its picture.
class Web : public LoadedGameObject {
public:
    Web(File& file, const std::string& key);

    void Update() override {}
    void Draw() override { DrawSimple(); }
    static constexpr const char* kClassName = "Web";
    std::string GetClassName() const override { return kClassName; }
};
