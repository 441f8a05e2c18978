#pragma once

#include <string>

#include "effects/particles/BaseParticle.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsCircleObject.h"

// A circle body drawn as one picture that turns, fades and changes size
// over its life. It stays when it leaves the view.
class PhysicsCircleParticle : public BaseParticle, public PhysicsCircleObject {
public:
    PhysicsCircleParticle(const std::string& pictureName, Vector2 position, Vector2 velocity, float radius, int zLevel,
                          float life, float startAlpha, float endAlpha, float startSize, float endSize, float spin,
                          int blendMode);
    ~PhysicsCircleParticle() override;

    void Update() override;
    void Draw() override;
    bool IsEndOfLife() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override;

    Sprite picture;
    float start_alpha;
    float end_alpha;
    float start_size;
    float end_size;
    // Degrees per second.
    float spin;
    float angle;
    float life;
    float initial_life;

protected:
    // Life left as a fraction of the initial life; 0 for a particle born dead.
    float LifeFraction() const;
    float Alpha() const;
};
