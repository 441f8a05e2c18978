#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// A picture whose outline file becomes static collision lines, one-way
// unless its name holds "[NoDir]"; the picture is drawn as usual.
class PatchColliderObject : public LoadedGameObject {
public:
    PatchColliderObject(File& file, const std::string& key);

    static constexpr const char* kClassName = "PatchColliderObject";
    std::string GetClassName() const override { return kClassName; }
};
