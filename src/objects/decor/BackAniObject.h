#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;

// A background picture that shimmers: drawn three times, each copy wobbling
// about the picture's centre on a small sine path of its own, each fainter
// than the last. Every backdrop starts at a random phase, so that two side
// by side never move in step.
class BackAniObject : public LoadedGameObject {
public:
    BackAniObject(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "BackAniObject";
    std::string GetClassName() const override { return kClassName; }

    // Grows by two a second, without bound.
    float phase = 0.0f;
};
