#pragma once

#include <ode/common.h>

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class PhysicsObject;

// The snowman's big snowball: thrown up and forward, it rolls on along the
// ground, turns back at walls and bursts into pieces when it meets the hero
// (who may bounce off its top) or when it gets stuck between two walls.
class SnowManBall : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr float kRadius = 31.0f;

    // Centred on the position, thrown the given way (-1 or +1).
    SnowManBall(const Vector2& position, float direction, const AILoader& outline);
    ~SnowManBall() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    std::string GetClassName() const override { return "SnowManBall"; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    float direction = 1.0f;
    // Where it last turned at a wall, and the time before.
    Vector2 lastBounce;
    Vector2 bounceBefore;
    bool burst = false;
    dJointID spin = nullptr;
    AILoader outline;
};
