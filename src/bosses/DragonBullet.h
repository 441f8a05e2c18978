#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class PhysicsObject;

// The forest dragon's fireball: flies level at a fixed speed, growing to
// full size and trailing smoke, and bursts in flame at its first contact,
// hurting the hero when that is what it met.
class DragonBullet : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr float kRadius = 20.0f;
    static constexpr float kSpeed = 500.0f;

    // Centred on the position, flying the given way (-1 or +1).
    DragonBullet(const Vector2& position, float dir);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    std::string GetClassName() const override { return "DragonBullet"; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    Vector2 velocity;
    float scale = 0.1f;
    float smokeTimer = 0.0f;
    bool hit = false;
};
