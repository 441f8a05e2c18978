#pragma once

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// The centroid (mean) of three points.
Vector2 GetTriangleCenter(Vector2 a, Vector2 b, Vector2 c);

// A textured triangle of a broken picture that flies, spins about its
// centroid, falls under its own acceleration and, with fade, shrinks and
// fades as its life ends.
class TriangleParticle : public BaseParticle {
public:
    struct Corner {
        Vector2 point;
        // Relative to the picture (0..1).
        Vector2 uv;
    };

    // An empty particle with life 0; the two points are not read.
    TriangleParticle(const Vector2&, const Vector2&);

    void Set(const Sprite& picture, Vector2 p1, Vector2 t1, Vector2 p2, Vector2 t2, Vector2 p3, Vector2 t3,
             Vector2 velocity, Vector2 acceleration, float life, float angle, float spin, int zLevel, bool fade);
    // Removed on the manager's next update.
    void Kill() { life = 0.0f; }

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;

    float life = 0.0f;
    Sprite picture;
    Vector2 centroid;
    Corner corners[3];
    Vector2 velocity;
    Vector2 acceleration;
    float initial_life = 0.0f;
    float angle = 0.0f;
    // Degrees per second.
    float spin = 0.0f;
    bool fade = false;
};
