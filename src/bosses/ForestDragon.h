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

// The forest dragon: hops to and fro on the ground between two bounds the
// level sets, a fading after-image behind it, and breathes a fireball at a
// hero in front of it at the right height. Stomps and blasts take its
// lives; after a stomp it makes a big jump onward. On its last life it
// bounces three times, the level's result is saved and the game leaves
// straight for the world map.
class ForestDragon : public Boss, public PhysicsSmotchBoxObject {
public:
    enum State {
        kStand = 0,
        kHop = 1,
        kKicked = 2,
        kDying = 3,
        kFire = 4,
        kBigHop = 5,
    };
    // Frames an underside contact keeps the ground counted.
    static constexpr int kGroundFrames = 3;

    ForestDragon(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "ForestDragon";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    // A fan of dust along the ground under the body.
    void BuildDownParticles();

    int32_t state = kStand;
    float stateTimer = 1.0f;
    float dir = 1.0f;
    float turnTimer = 0.0f;
    int ground = 0;
    float leftBound = 0.0f;
    float rightBound = 0.0f;
    float trailCooldown = 0.0f;
    bool fireTried = false;
    int fireEmitter = -1;
    float blastCooldown = 0.0f;
    int deathBounces = 0;
    AnimatedSprite flyAni;
    AnimatedSprite turnAni;
    AnimatedSprite kickedAni;
    AnimatedSprite standAni;
    AnimatedSprite fireAni;
    AnimatedSprite deathAni;

    // Where the last after-images were left, hopping and kicked, shared by
    // every dragon.
    static Vector2 lastHopTrail;
    static Vector2 lastKickTrail;

private:
    void Stand();
    void Hop();
    void Kicked();
    void Fire();
    void Dying();
    // The level is won: the kill counted, the result saved, off to the map.
    void LeaveLevel();
    void Trail(AnimatedSprite& animation, Vector2& last);
    void FireTest();
    void StartDeath();

    UprightMotor upright;
};
