#pragma once

#include <string>

#include "app/events/DelegateProvider.h"
#include "world/LoadedGameObject.h"

class File;

// A grass tuft: its picture laid as a small band on the ground below it,
// found by rays once the level has loaded. While a body is near, the tuft
// fades out and an opaque copy shows behind the main plane instead.
class Grass : public LoadedGameObject {
public:
    static constexpr int kSections = 5;
    // The z-level behind the main plane where the copy is drawn.
    static constexpr int kBehindZ = -1;

    Grass(File& file, const std::string& name);
    ~Grass() override;

    void OnLoadLevel();
    void Update() override;
    void Draw() override {}
    void Draw(int z) override;
    bool CanDrawZLevel(int z) const override { return z == z_level || (z == kBehindZ && fade != 1.0f); }
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Grass";
    std::string GetClassName() const override { return kClassName; }

    DelegateProvider delegates;
    float xyz[kSections * 2 * 3] = {};
    float uv[kSections * 2 * 2] = {};
    // The alpha at the tuft's own z-level.
    float fade = 1.0f;

private:
    void DrawBand(float alpha);
};
