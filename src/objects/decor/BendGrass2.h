#pragma once

#include <array>
#include <deque>
#include <string>

#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A wide grass tuft of three strands, at the left, the middle and the right
// of its picture's base, that the hero pushes aside; while it bends it is
// drawn as a mesh stretched between the strands. It works every frame,
// seen or not. No body, no effect on play.
class BendGrass2 : public LoadedGameObject {
public:
    static constexpr int kStrands = 3;
    static constexpr float kDefaultMaxAngle = 10.0f;

    struct Strand {
        std::deque<float> angles;
        // Receives every changed angle; nothing reads it.
        std::deque<float> angle_copy;
        std::deque<Vector2> joints;
    };

    BendGrass2(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "BendGrass2";
    std::string GetClassName() const override { return kClassName; }

    void CalcPoint();
    // The mesh is drawn from a touch until the bend time runs out.
    bool DrawsMesh() const { return bend_time > 0.0f; }

    std::array<Strand, kStrands> strands;
    bool down = false;
    float bend_time = 0.0f;
    int segments = 0;
    float max_angle = kDefaultMaxAngle;

private:
    void Touch(float dt);
    void DrawMesh();
};
