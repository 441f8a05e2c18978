#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A sagging rope band hung between two posts, with static collision lines
// along it so that bodies walk on it. Its shape is fixed at construction.
class RopeBridge : public LoadedGameObject {
public:
    // Length of one rope segment the bridge aims at.
    static constexpr float kSegmentLength = 26.0f;
    // Collision group of every bridge's lines.
    static constexpr int kLineKey = -1223456;

    RopeBridge(File& file, const std::string& key, const TiXmlElement* settings);

    // A hanging line from a to b of the given number of segments, relaxed
    // toward equal segment lengths with the ends held. Fewer than one
    // segment gives the two ends as they are.
    static std::deque<Vector2> CalculatePoints(const Vector2& a, const Vector2& b, int segments, int passes,
                                               float sag);

    void Update() override {}
    void Draw() override;
    Box2 GetCameraBox() const override { return bridge_box; }
    static constexpr const char* kClassName = "RopeBridge";
    std::string GetClassName() const override { return kClassName; }

    Box2 bridge_box;
    std::deque<Line2> segments;
    Sprite rope;
    std::deque<Vector2> rope_points;
    std::vector<float> band_xyz;
    std::vector<float> band_uv;

private:
    void BuildRope();
    void AddColliders() const;
    void BuildBand();
};
