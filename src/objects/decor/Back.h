#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// A picture that fills the whole screen at its record's z-level, whatever
// the camera does. A back whose name holds "[RemBacks]" removes the backs
// placed before it, so that a level can change its background part-way.
class Back : public LoadedGameObject {
public:
    Back(File& file, const std::string& key);

    void Draw() override;
    static constexpr const char* kClassName = "Back";
    std::string GetClassName() const override { return kClassName; }
};
