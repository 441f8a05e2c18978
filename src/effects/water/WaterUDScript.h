#pragma once

#include <string>

#include "app/core/Box2.h"
#include "audio/SoundEffect.h"
#include "world/LoadedGameObject.h"

class File;
class SplineWater;

// An invisible script box that moves the level of the water it stands over
// between two heights while the hero is inside, waiting at each end, and
// winds the level back when the hero is revived.
class WaterUDScript : public LoadedGameObject {
public:
    WaterUDScript(File& file, const std::string& name);
    WaterUDScript(const WaterUDScript&) = delete;
    WaterUDScript& operator=(const WaterUDScript&) = delete;

    void Update() override;
    void Draw() override {}
    void UpdatePaused() override;
    Box2 GetCameraBox() const override { return box; }
    void UpdateRestore(float t) override;
    void FinishRestore() override;
    static constexpr const char* kClassName = "WaterUDScript";
    std::string GetClassName() const override { return kClassName; }

    float level_a = 0.0f;
    float level_b = 0.0f;
    // Units per second.
    float speed = 100.0f;
    float current_level = 0.0f;
    float target_level = 0.0f;
    float wait_b = 0.0f;
    float wait_a = 0.0f;
    Box2 box;
    SoundEffect sound;
    float revival_start = 0.0f;
    float start_level = 0.0f;
    // Set by the first revival update, so the start is caught whatever t it brings.
    bool reviving = false;

private:
    bool HeroInside() const;
    void Wait(float dt);
    void Move(SplineWater& water, float dt);
    void ResetWaits();
    float Wait1() const;
    float Wait2() const;
};
