#pragma once

#include <cstdio>
#include <string>

#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A spike trap, its own static physics part: it pushes its spikes up,
// holds them, pulls them down and waits again, on its own clock; while the
// spikes rise or stand up, touching it hurts the hero.
class Trap : public LoadedGameObject, public PhysicsBoxObjectStatic {
public:
    enum State { kRising = 1, kUp = 2, kLowering = 3, kDown = 4 };

    Trap(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    static constexpr const char* kClassName = "Trap";
    std::string GetClassName() const override { return kClassName; }
    void SaveState(FILE*) override {}
    void LoadState(FILE*) override {}

    void OnCollision(PhysicsObject* other, const Vector2& point);

    int GetState() const { return state; }
    float GetRise() const { return rise; }

private:
    Sprite base;
    Sprite spikes;
    // How far the spikes are out, 0 to 20 units.
    float rise = 0.0f;
    int state = kRising;
    // Seconds spent up or down.
    float wait_clock = 0.0f;
};
