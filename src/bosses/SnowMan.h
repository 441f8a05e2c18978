#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "bosses/Boss.h"
#include "bosses/UprightMotor.h"
#include "effects/shattering/AILoader.h"
#include "graphics/AnimatedSprite.h"
#include "physics/PhysicsSmotchBoxObject.h"

class File;
class GameObject;
class PhysicsObject;

// The snowman boss: a heavy snowman that runs and jumps between the places
// the level marks, turns toward the middle of the arena at each and throws a
// big rolling snowball. Stomps and blasts hurt it; on its last life it is
// flung away and bounces three times behind the scenery before it is gone.
class SnowMan : public Boss, public PhysicsSmotchBoxObject {
public:
    enum State {
        kMoving = 0,
        kThrowing = 1,
        kKicked = 2,
        kDying = 4,
        kIntro = 5,
    };
    // A contact this recent (frames) means ground or a wall on that side.
    static constexpr int kContactFrames = 4;

    SnowMan(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "SnowMan";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    // A random frame point other than the nearest.
    Vector2 FindNewPos() const;

    int32_t state = kIntro;
    float stateTimer = 1.0f;
    Vector2 target;
    float direction = -1.0f;
    float turnTimer = 0.0f;
    int ground = 0;
    int prevGround = 0;
    int left = 0;
    int right = 0;
    float jumpCooldown = 1.0f;
    float kickCooldown = 0.0f;
    float blastCooldown = 0.0f;
    int bounces = 0;
    AILoader snowball;
    AnimatedSprite runAni;
    AnimatedSprite turnAni;
    AnimatedSprite kickedAni;
    AnimatedSprite throwAni;
    AnimatedSprite jumpAni;
    AnimatedSprite deathAni;

private:
    void Intro();
    // False on the frame a target is reached.
    bool Move();
    void Throw();
    void Kicked();
    void Dying();
    void Tail();
    // Turns to face the way of the value (0 counts as right), if not already.
    bool TurnToward(float value);
    void StartDeath(const Vector2& from);
    float HeroHeight() const;
    // The red flash over the frame just drawn, left out of a shadow copy.
    void Flash(const Sprite& frame) const;

    UprightMotor upright;
    Box2 levelBox;
};
