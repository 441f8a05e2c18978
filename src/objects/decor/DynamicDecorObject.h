#pragma once

#include <string>

#include "effects/decoration/AiAnimation.h"
#include "world/LoadedGameObject.h"

class File;

// A plant whose outline strips (the key's ".ai" file) sway like leaves in
// the wind; a first integer parameter other than 0 also draws the whole
// picture under them.
class DynamicDecorObject : public LoadedGameObject {
public:
    static constexpr float kDefaultSway = 0.5f;

    DynamicDecorObject(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "DynamicDecorObject";
    std::string GetClassName() const override { return kClassName; }

    AiAnimation sway;
    float sway_speed = kDefaultSway;
    bool draw_picture = false;
};
