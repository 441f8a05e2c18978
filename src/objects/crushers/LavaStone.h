#pragma once

#include <string>

#include "app/core/Box2.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class File;

// A burning stone that leaps out of the lava on a ballistic arc between
// the two points of its record, trailing smoke, and hides in the lava for a
// while at the end of each leap before it leaps back. Drawn and dangerous
// only while it flies: touching it then makes it burst with a blast.
class LavaStone : public LoadedGameObject, public PhysicsCircleObject {
public:
    LavaStone(File& file, const std::string& name);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return camera_box; }
    static constexpr const char* kClassName = "LavaStone";
    std::string GetClassName() const override { return kClassName; }

    bool IsFlying() const { return flight != 0.0f; }
    // The whole leap in seconds.
    float LeapTime() const;

private:
    float RiseTime() const;
    void Launch();
    void Fly();
    void Smoke();
    void Burst();

    float wait_timer = 0.0f;
    Vector2 point_a;
    Vector2 point_b;
    // 1 at the start of a leap, falling to 0; 0 while resting.
    float flight = 0.0f;
    float height = 0.0f;
    // Where the stone is held at rest; during a leap the current target.
    Vector2 rest_point;
    Box2 camera_box;
    float smoke_timer = 0.0f;
    // The rest between leaps, in seconds.
    float rest_time = 0.0f;
};
