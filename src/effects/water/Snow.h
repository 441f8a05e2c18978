#pragma once

#include <deque>
#include <string>

#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

// One flake: its position follows the world, its screen position is that
// position seen with the flake's own parallax.
struct SnowFlake {
    Vector2 position;
    Vector2 screen;
    float phase = 0.0f;
    float speed = 0.0f;
    // Between -1.15 and -1.05: a flake moves a little faster than the world.
    float depth = 0.0f;
};

// Flakes that fall and sway in front of the scene and wrap around the
// screen edges so that the screen never runs out of them.
class Snow : public LoadedGameObject {
public:
    static constexpr int kFlakes = 100;

    Snow(File& file, const std::string& key);

    void OnLoadLevel();
    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Snow";
    std::string GetClassName() const override { return kClassName; }

    std::deque<SnowFlake> flakes;
    Sprite flake;
    DelegateProvider delegates;

private:
    static void Wrap(SnowFlake& f, const Vector2& screen);
};
