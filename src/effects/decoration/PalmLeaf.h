#pragma once

#include <deque>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// One drawn piece of a leaf, with a brightness per corner.
struct PalmQuad {
    Vector2 corner[4];
    Vector2 uv[4];
    float bright[4] = {};
    float depth = 0.0f;

    bool operator<(const PalmQuad& other) const { return depth < other.depth; }
};

// A palm leaf: a small three-dimensional ribbon along a curled spine, lit
// by a fixed light and drawn as depth-sorted quads, swung sideways.
class PalmLeaf {
public:
    struct Vec3 {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };
    static constexpr int kJoints = 6;

    // A random shape.
    PalmLeaf();

    // Rebuilds the quads about the leaf's foot.
    void Update(const Vector2& origin);
    void Draw(float r, float g, float b, float a);
    // 1.5 x the cosine to the light, kept within 0.3 .. 1.
    static float Brightness(const Vec3& normal, const Vec3& light);

    std::deque<PalmQuad> quads;
    Sprite picture;
    Vec3 spine[kJoints];
    Vec3 middle[kJoints];
    Vec3 side1[kJoints];
    Vec3 side2[kJoints];
    float azimuth = 0.0f;
    float elevation = 0.0f;
    Vec3 a1;
    Vec3 a2;
    float phase = 0.0f;
    float sway = 0.0f;
    Vec3 light{250.0f, 500.0f, -160.0f};
};
