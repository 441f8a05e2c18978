#pragma once

#include <string>

#include <tinyxml.h>

#include "world/LoadedGameObject.h"

class File;

// An invisible room marker: writes its room id (the registry's "Type") into
// the room grid cell it stands in, then leaves the level at once.
class RoomSprite : public LoadedGameObject {
public:
    RoomSprite(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override {}
    void Draw() override {}
    Box2 GetCameraBox() const override { return GetSpriteBox(); }
    static constexpr const char* kClassName = "RoomSprite";
    std::string GetClassName() const override { return kClassName; }
};
