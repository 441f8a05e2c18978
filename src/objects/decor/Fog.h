#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A band of fog whose picture drifts sideways at the registry's "FogSpeed".
// Nothing in the game places one.
class Fog : public LoadedGameObject {
public:
    static constexpr double kDefaultSpeed = 1.0;

    Fog(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    std::string GetClassName() const override { return "Fog"; }
    virtual bool IsUpdateWithoutCamera() const { return true; }

    float speed = static_cast<float>(kDefaultSpeed);
    float drift = 0.0f;
};
