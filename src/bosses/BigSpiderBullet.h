#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class PhysicsObject;

// The big spider's web ball: flies straight at a fixed speed trailing a
// faint web, hurts the hero it meets and bursts into the pieces of its
// outline on its first contact of any kind.
class BigSpiderBullet : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr float kSpeed = 400.0f;
    static constexpr float kRadius = 15.0f;

    // Centred on the position, flying along the unit direction.
    BigSpiderBullet(const Vector2& position, const Vector2& direction, const AILoader& outline);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    std::string GetClassName() const override { return "BigSpiderBullet"; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    Vector2 velocity;
    // Degrees, fixed at creation.
    float spin = 0.0f;
    bool hit = false;
    AILoader outline;
};
