#pragma once

#include <string>

#include "objects/crushers/Press.h"

class File;
class PhysicsObject;

// A tiled block that shuttles up and down without pause on a sine of the
// world's clock. It carries the hero standing on it and kills the hero it
// comes down on while the hero stands on ground. Consecutive blocks of a
// level move in opposite directions unless their record sets the phase.
class UDBlock : public Press {
public:
    UDBlock(File& file, const std::string& key);
    // The last block of a level to go leaves the count at 0, so that the
    // next level's blocks get the same phases whatever was played before.
    ~UDBlock() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return camera_box; }
    static constexpr const char* kClassName = "UDBlock";
    std::string GetClassName() const override { return kClassName; }
    void OnCollision(PhysicsObject* other, const Vector2& point);

    int GetPhaseIndex() const { return phase_index; }
    const Vector2& GetOrigin() const { return origin; }

    // Up-down and left-right blocks built in the current level.
    static int num;

protected:
    // Speed along the travel at the world's clock: the amplitude A, the
    // angular rate and the phase make one period 4A / S seconds long.
    float SineSpeed() const;
    float Omega() const;

    Vector2 origin;
    int phase_index = 0;
    Box2 camera_box;
    // Travel speed S, and the phase shift in degrees.
    float speed = 0.0f;
    float phase_degrees = 0.0f;
};
