#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// A box of static lines that only some moving props meet (categories in
// bits 3, 7, 8 and 9), not the hero; it leaves the world once handed over.
class MovingObjectCollider : public LoadedGameObject {
public:
    MovingObjectCollider(File& file, const std::string& key);

    static constexpr const char* kClassName = "MovingObjectCollider";
    std::string GetClassName() const override { return kClassName; }
};
