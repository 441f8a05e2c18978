#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;

// A hanging liana: a chain of leaves along the first segment of its record
// polyline, fixed at its top, that falls straight under a light gravity,
// sways sideways in a wind (the lower leaves the more) and is pushed aside
// by the bodies passing through it. It works only while on screen.
class Liana : public LoadedGameObject {
public:
    // The chain's margin for the camera and for the bodies that push it.
    static constexpr float kViewMargin = 64.0f;
    static constexpr float kReach = 128.0f;
    // Every category but the level's lines, fragments and remains.
    static constexpr unsigned kPushers = 0xFFFFFBBEu;

    Liana(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Liana";
    std::string GetClassName() const override { return kClassName; }

    // The point at arc length t along the polyline (t taken as at least 0);
    // past its end, its last point.
    static Vector2 PointAt(const std::vector<Vector2>& line, float t);
    // One pass from the top down: each point falls a little, then is put
    // back at its link's length from the point above; the first never moves.
    static void ChainStep(std::vector<Vector2>& chain, const std::vector<float>& links, float dt);
    // The wind's sway of a point at share k of the chain, in units per second.
    static float Sway(float k, float gameTime, float x);

    const std::vector<Vector2>& GetChain() const { return chain; }
    const std::vector<float>& GetLinks() const { return links; }

protected:
    std::vector<Vector2> chain;
    // Rest distance of each point from the one before; entry 0 is not used.
    std::vector<float> links;
};
