#pragma once

#include <ode/common.h>

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "bosses/Boss.h"
#include "effects/shattering/AILoader.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsCapsuleObject.h"

class File;
class PhysicsObject;
class SplineWater;

// The boss of the climb out of the rising liquid: it hangs on a cord from
// above, waits out of sight for a landing point just above the hero, slides
// down onto it, throws one or two fireballs, laughs and climbs away. It never
// hurts the hero by touch; a stomp knocks it up its cord. Meanwhile it lifts
// the level's liquid at 70 units a second, never below the view.
class BossDevil : public Boss, public PhysicsCapsuleObject {
public:
    enum State {
        kWait = 0,
        kDescend = 1,
        kClimb = 2,
        kKnocked = 3,
        kDying = 4,
        kShoot = 5,
        kLaugh = 6,
        kIntro = 7,
    };
    static constexpr float kRiseSpeed = 70.0f;

    BossDevil(File& file, const std::string& key);
    ~BossDevil() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    void UpdateRestore(float t) override;
    void FinishRestore() override;
    static constexpr const char* kClassName = "BossDevil";
    std::string GetClassName() const override { return kClassName; }
    void SwapShadowSprite() override;

    void OnCollision(PhysicsObject* other, const Vector2& point);

    Sprite cord;
    float liquidRise = 0.0f;
    int32_t state = kIntro;
    float stateTimer = 1.0f;
    int32_t pointIndex = 0;
    // Per landing point, lowest first: where it waits, and where it stands.
    std::deque<Vector2> highPoints;
    std::deque<Vector2> restPoints;
    dJointID slider = nullptr;
    // +1 when the hero was on its left at the last landing.
    float facing = 1.0f;
    AnimatedSprite smileAni;
    AnimatedSprite lolAni;
    AnimatedSprite attackAni;
    AnimatedSprite kickedAni;
    AnimatedSprite deathAni;
    AnimatedSprite smileShadow;
    AnimatedSprite lolShadow;
    AnimatedSprite attackShadow;
    AnimatedSprite kickedShadow;
    AnimatedSprite deathShadow;
    // Fireballs still to throw at this landing.
    int32_t shots = 1;
    AILoader fireball;
    float hitCooldown = 0.0f;
    float savedRise = 0.0f;

private:
    void RaiseLiquid(SplineWater& liquid);
    void Wait(const Box2& hero);
    void Descend(const Vector2& centre);
    void Climb(const Vector2& centre);
    void Shoot(const Vector2& centre, const Box2& hero);
    void Laugh(const Vector2& centre, const Box2& hero);
    void Knocked();
    void Dying();
    // Toward the point at a speed that eases from slow near it to fast far off.
    void Approach(const Vector2& point, const Vector2& centre, float slow, float fast);
    void Hover(const Vector2& point, const Vector2& centre);
    // The hero has passed to the devil's other side.
    bool HeroPassed(const Vector2& centre, const Box2& hero) const;
    // The body on a new point of its vertical line.
    void Hang(const Vector2& point, const Vector2& axis);
    void SortPoints();
};
