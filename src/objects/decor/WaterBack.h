#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;

// A wavy water backdrop: the picture laid over a 10 x 10 grid whose inner
// vertices swing sideways on travelling sine waves. Nothing in the game
// places one.
class WaterBack : public LoadedGameObject {
public:
    static constexpr int kGrid = 10;

    WaterBack(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    std::string GetClassName() const override { return "WaterBack"; }

    Vector2 vertices[kGrid][kGrid];
    float time = 0.0f;
};
