#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class PhysicsObject;

// The devil's fireball: thrown up and forward in an arc, it bursts into the
// pieces of its outline with smoke when a wall meets it from the side or
// when it meets the hero, whom the boss's touch rule may hurt; one that
// lands on a floor lies there. It answers the class name of a plain level
// object.
class DevilBall : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr float kRadius = 40.0f;
    static constexpr float kSpeed = 500.0f;
    static constexpr float kSlowLift = 250.0f;
    static constexpr float kFastLift = 500.0f;

    // Centred on the position, thrown the given way (-1 or +1), higher when fast.
    DevilBall(const AILoader& outline, const Vector2& position, float direction, bool fast);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    AILoader outline;
    bool burst = false;
};
