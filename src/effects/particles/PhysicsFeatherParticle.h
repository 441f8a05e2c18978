#pragma once

#include <string>
#include <vector>

#include "app/core/Vector2.h"
#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"

// A piece of a picture without a body that drifts like a feather: pushed
// away from a blast centre for a second, falling slowly, wobbling, and
// shrinking as it fades.
class PhysicsFeatherParticle : public BaseParticle {
public:
    PhysicsFeatherParticle(const Vector2& centre, const Sprite& picture, const std::vector<Vector2>& vertices,
                           const std::vector<Vector2>& uvs, int zLevel, Vector2 blastCentre, float speed, float life,
                           float startAlpha);

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;
    // The strip fragment's name.
    std::string GetClassName() const;

    Sprite picture;
    float start_alpha;
    float end_alpha = 0.0f;
    float life;
    float initial_life;
    std::vector<Vector2> uvs;
    std::vector<Vector2> vertices;
    Vector2 position;
    Vector2 vertex_centre;
    Vector2 uv_centre;
    Vector2 fall_velocity;
    Vector2 gravity{0.0f, -100.0f};
    Vector2 blast_centre;
    Vector2 push_velocity;
    // 90 for a strip taller than wide: its long side leads.
    float orientation = 0.0f;
    float angle = 0.0f;
    float push_timer = 1.0f;
};
