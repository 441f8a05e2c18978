#pragma once

#include <cstdio>
#include <string>

#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

// A torch with a pulsing glow above it that sends up a fire particle about
// ten times a second.
class Torch : public LoadedGameObject {
public:
    // Seconds between fire particles.
    static constexpr float kEmitPeriod = 0.1f;

    Torch(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetSpriteBox(); }
    void LoadState(FILE*) override {}
    void SaveState(FILE*) override {}
    static constexpr const char* kClassName = "Torch";
    std::string GetClassName() const override { return kClassName; }

    Sprite torch;
    Sprite glow;
    float emit_timer = 0.0f;
    float glow_phase = 0.0f;

private:
    void EmitFire() const;
};
