#pragma once

#include <ode/common.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "bosses/Boss.h"
#include "effects/shattering/AILoader.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsLineObject.h"

class Rope;

class File;
class PhysicsObject;

// The big spider: hangs on a web strand from high above, rises out of view,
// moves its anchor over one of the places the level marks, drops down and
// swings there for four seconds spitting web balls along its swing, then
// climbs away for the next. Only stomps hurt it; nine win the fight, and the
// last tears it from its strand.
class BigSpider : public Boss, public PhysicsCircleObject {
public:
    enum State {
        kIntro = 0,
        kRise = 1,
        kMoveAnchor = 2,
        kDrop = 3,
        kSwing = 4,
        kKicked = 5,
        kClimb = 6,
        kDying = 7,
    };
    static constexpr float kStrand = 800.0f;
    // The web balls of one swing.
    static constexpr float kShotSteps = 9.1f;

    BigSpider(File& file, const std::string& key);
    ~BigSpider() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "BigSpider";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    int32_t state = kIntro;
    float stateTimer = 1.0f;
    std::unique_ptr<PhysicsLineObject> ropeLine;
    std::unique_ptr<PhysicsBoxObject> anchorBox;
    dJointID spiderJoint = nullptr;
    // The strand torn by the last stomp, until the spider has fallen out
    // of sight; it goes with the spider.
    Rope* tornStrand = nullptr;
    // Per frame point: where the strand's top goes to lift the spider out of
    // view, and where it hangs the spider on the point.
    std::deque<Vector2> anchorPoints;
    std::deque<Vector2> hangPoints;
    Vector2 anchorTarget;
    Vector2 hangTarget;
    // Seconds; set at each swing's start from where the spider hangs.
    float swingPhase = 0.0f;
    // Degrees.
    float swingAngle = 0.0f;
    float hitBlink = 0.0f;
    AnimatedSprite moveAni;
    AnimatedSprite kickedAni;
    AnimatedSprite fallAni;
    Sprite web;
    Sprite arrow;
    AILoader webBall;
    // Shared by every big spider.
    static float arrowOpacity;

private:
    void Intro();
    // The strand's top toward the target, the whole assembly at one speed,
    // which it answers.
    float Approach(const Vector2& target);
    void Rise();
    void MoveAnchor();
    void Drop();
    void CentreSwing();
    void Swing();
    void Kicked();
    void Climb();
    void Dying();
    void Shoot();
    // The spider, the strand's top and the strand.
    std::vector<PhysicsObject*> Bodies();
    void StillAll();
    void MoveAll(const Vector2& v);
    void SetExclusion(uint32_t bits);
    void DrawArrow();
    // A loose rope of the strand's length takes the drawn strand's place.
    void TearStrand();

    dJointID anchorJoint = nullptr;
};
