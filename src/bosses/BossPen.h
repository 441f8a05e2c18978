#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "bosses/Boss.h"
#include "bosses/UprightMotor.h"
#include "graphics/AnimatedSprite.h"
#include "physics/PhysicsSmotchBoxObject.h"

class File;
class PhysicsObject;

// The penguin boss: a heavy penguin that runs to and fro between the places
// the level marks, jumps up to higher ones, hurts the hero it runs into and
// now and then stops to throw a druid high into the air. A stomp stuns it
// for a second, after which it throws and runs on faster for a while. Only
// stomps hurt it; ten win the fight.
class BossPen : public Boss, public PhysicsSmotchBoxObject {
public:
    enum State {
        kIntro = 0,
        kRunning = 3,
        kStunned = 5,
        kThrowing = 6,
        kDying = 7,
    };
    // Frames a contact keeps the ground or a side counted.
    static constexpr int kContactFrames = 5;

    BossPen(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "BossPen";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    // A random frame point other than the nearest.
    Vector2 FindNewPos() const;

    int32_t state = kIntro;
    float stateTimer = 1.0f;
    int ground = 0;
    int left = 0;
    int right = 0;
    int throwsLeft = 0;
    Vector2 target;
    float direction = -1.0f;
    float turnTimer = 0.0f;
    float landed = 1.0f;
    float kickCooldown = 0.0f;
    float jumpCooldown = 0.0f;
    float throwWait = 1.0f;
    AnimatedSprite runAni;
    AnimatedSprite turnAni;
    AnimatedSprite kickedAni;
    AnimatedSprite jumpAni;
    AnimatedSprite attackAni;
    AnimatedSprite deathAni;

private:
    void Intro();
    void Run();
    void Stunned();
    void Throwing();
    void Dying();
    void Tail();
    // Turns toward the side of the value (0 counts as right) when it is
    // not the running direction; the turn holds off jumps for a second.
    void TurnToward(float value);

    UprightMotor upright;
};
