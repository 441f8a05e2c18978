#pragma once

#include <string>
#include <vector>

#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsStripObject.h"

// A shattered piece of a picture: a polygon body in the collision world,
// drawn as a textured fan that follows the body, fading out over its life.
// It ends when its life runs out or when it leaves the camera's view.
class PhysicsStripParticle : public BaseParticle, public PhysicsStripObject {
public:
    // The vertices are world points; collide false (what shattering
    // passes) lets the piece touch nothing.
    PhysicsStripParticle(const Vector2& centre, const Sprite& picture, const std::vector<Vector2>& vertices,
                         const std::vector<Vector2>& uvs, int zLevel, Vector2 velocity, float spin, float life,
                         float startAlpha, bool fadeOut, bool collide);
    ~PhysicsStripParticle() override;

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override;

    Sprite picture;
    // May exceed 1: the piece stays opaque for longer.
    float start_alpha;
    float end_alpha;
    float life;
    float initial_life;
    float alpha = 0.0f;
    bool braking = false;
    std::vector<Vector2> uvs;

protected:
    // Life left as a fraction of the initial life; 0 for a piece born dead.
    float LifeFraction() const;
};
