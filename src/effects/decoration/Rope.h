#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "effects/decoration/Lantern.h"

// A hanging rope, such as a torn web: a chain of points drawn as a
// textured band, whose points the bodies moving through it push aside,
// those farther down the more. It does its work only while on screen and
// lives as long as the level.
class Rope : public Lantern {
public:
    // The room the rope's points leave on every side for the camera and
    // for the bodies that push it.
    static constexpr float kReach = 128.0f;

    // At least two points, the first the fixed one.
    Rope(const std::vector<Vector2>& points, const std::string& picture, int z);

    // Builds a rope and hands it to the world; a rope of fewer than two
    // points is not built, and is logged.
    static Rope* Hang(const std::vector<Vector2>& points, const std::string& picture, int z);

    void Update() override;
    void Draw() override;

    // The length of the chain from its first point to its last.
    float TextureLength() const;

private:
    Box2 PointsBox() const;
};
