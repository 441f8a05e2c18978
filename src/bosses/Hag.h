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

// The witch boss: hops in long arcs through the air between the places the
// level marks, a ghost trail behind her, turning first to face each new
// one; halfway through a hop she sometimes stops to conjure three pumps.
// A stomp knocks her down, after which she rushes low to the place farthest
// away. Stomps and blasts hurt her; fifteen hits win the fight.
class Hag : public Boss, public PhysicsSmotchBoxObject {
public:
    enum State {
        kChoose = 0,
        kHop = 1,
        kPumps = 2,
        kKnocked = 3,
        kDying = 4,
        kIntro = 5,
    };

    Hag(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Hag";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    // The next hop's target: after a knock-down the point farthest away
    // sideways, else any but the two nearest.
    Vector2 FindNewPos() const;

    AnimatedSprite jumpAni;
    AnimatedSprite turnAni;
    AnimatedSprite kickedAni;
    AnimatedSprite makePumpAni;
    AnimatedSprite standAni;
    Vector2 jumpStart;
    Vector2 jumpTarget;
    // The picture's lower-left corner.
    Vector2 cornerPos;
    // The lowest of her points: the level sets them over its floor, and she
    // passes through the ground, so her dips and falls stop at this height.
    float lowest = 0.0f;
    int32_t state = kIntro;
    float stateTimer = 1.0f;
    // -1 with the target to her right, +1 to her left.
    float facing = 1.0f;
    bool turning = false;
    bool afterKick = false;
    float trailTimer = 0.0f;
    float flashTimer = 0.0f;
    float hitCooldown = 0.0f;

    // Where the last ghost was left, shared by every hag.
    static Vector2 lastTrail;

private:
    void Choose();
    // False when a pump stop began: that frame leaves the hit cooldown as
    // it is.
    bool Hop();
    void Pumps();
    void Knocked();
    void Dying();
    void Trail();
    void MoveToward(const Vector2& q, float speed);
    void Die(const Vector2& from);
    Vector2 Centre() const { return GetAABB().GetCentre(); }

    UprightMotor upright;
};
