#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;

// A light ray whose rotation and opacity waver slowly about their values
// from the level; rays at different x waver out of step.
class Ray : public LoadedGameObject {
public:
    Ray(File& file, const std::string& key);
    Ray(const Vector2& position, float scale, float rotation, float alpha);

    void Update() override;
    void Draw() override { LoadedGameObject::Draw(); }
    static constexpr const char* kClassName = "Ray";
    std::string GetClassName() const override { return kClassName; }

    float base_rotation = 0.0f;
    float base_alpha = 0.0f;
};
