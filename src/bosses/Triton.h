#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "bosses/Boss.h"
#include "bosses/UprightMotor.h"
#include "graphics/AnimatedSprite.h"
#include "physics/PhysicsSmotchBoxObject.h"

class File;
class GameObject;
class PhysicsObject;

// The sea boss: floats at the water's surface, swims to and fro between the
// walls beside it and, facing the hero from afar, rises to the hero's height
// to throw a harpoon straight ahead before it sinks back. Each stomp sends it
// diving for half a second; blasts hurt it too. Fifteen hits win the fight.
class Triton : public Boss, public PhysicsSmotchBoxObject {
public:
    enum State {
        kPatrol = 0,
        kRise = 1,
        kSink = 2,
        kThrow = 3,
        kHit = 4,
        kDying = 5,
        kIntro = 6,
    };

    Triton(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Triton";
    std::string GetClassName() const override { return kClassName; }
    void SwapShadowSprite() override;

    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    AnimatedSprite moveAni;
    AnimatedSprite turnAni;
    AnimatedSprite jumpAni;
    AnimatedSprite kickAni;
    AnimatedSprite attackAni;
    AnimatedSprite moveShadow;
    AnimatedSprite turnShadow;
    AnimatedSprite jumpShadow;
    AnimatedSprite kickShadow;
    AnimatedSprite attackShadow;
    int32_t state = kIntro;
    float stateTimer = 1.0f;
    float turnTimer = 0.0f;
    float swimDir = -1.0f;
    float homeY = 0.0f;
    float jumpHeight = 0.0f;
    float bobTime = 0.0f;
    Vector2 prevCentre;
    float leftLimit = 0.0f;
    float rightLimit = 0.0f;
    float flashTimer = 0.0f;
    float hitCooldown = 0.0f;

private:
    void Patrol(const Vector2& centre);
    void Rise(const Vector2& centre);
    void Throw(const Vector2& centre);
    void Sink();
    void Dive(const Vector2& centre);
    void Dying();
    // Away: the boss jumps out of the level, touching nothing.
    void Die();
    // The water at the float height stays still and gives the patrol its walls.
    void FitToWater();
    // The height of the last rise, never 0 as a divisor.
    float RiseHeight() const;
    float WorldTime() const;

    UprightMotor upright;
};
