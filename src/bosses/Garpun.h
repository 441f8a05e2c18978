#pragma once

#include <ode/common.h>

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "physics/PhysicsSmotchBoxObject.h"
#include "world/LoadedGameObject.h"

class PhysicsObject;

// Triton's harpoon: flies level and straight until it touches anything,
// hurting the hero it meets, then drops spinning through everything until
// its five seconds are up.
class Garpun : public LoadedGameObject, public PhysicsSmotchBoxObject {
public:
    static constexpr float kSpeed = 600.0f;

    // Centred on the position, flying the given way (-1 or +1).
    Garpun(const Vector2& position, float direction);
    ~Garpun() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    std::string GetClassName() const override { return "Garpun"; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    // Stops the flight: it falls and touches nothing any more.
    void Drop(const Vector2& point);

    dJointID level = nullptr;
    bool flying = true;
    float lifeTimer = 5.0f;
    float swimDir = 1.0f;
};
