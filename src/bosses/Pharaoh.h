#pragma once

#include <ode/common.h>

#include <memory>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "bosses/Boss.h"
#include "graphics/AnimatedSprite.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSmotchBoxObject.h"

class File;
class GameObject;
class PhysicsObject;

// The sarcophagus boss: sinks into the ground, rises at another of the
// places the level marks, pushing mummies and barrels aside, opens, lets
// two mummies out, closes and sinks again. It owns two bodies on vertical
// sliders: the box, which keeps the hero off while the lid is shut, and the
// body inside, which a stomp or a blast can reach only while it is open.
// Nine hits win the fight.
class Pharaoh : public Boss {
public:
    enum State {
        kHidden = 0,
        kRising = 1,
        kSinking = 2,
        kKicked = 3,
        kDying = 4,
        kOpening = 5,
        kClosing = 6,
        kReleasing = 8,
        kIntro = 9,
    };

    Pharaoh(File& file, const std::string& key);
    ~Pharaoh() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Pharaoh";
    std::string GetClassName() const override { return kClassName; }

    // Contact vetoes of the box and of the body: true lets the other pass.
    bool OnCollision1(PhysicsObject* other, const Vector2& point);
    bool OnCollision2(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    // A random place that is neither the current one nor the one nearest
    // to the hero.
    Vector2 FindNewPos() const;
    // The lid is open enough for a stomp.
    bool IsOpen() const;

    // Owns the delegates the bodies and the world call; outlives the bodies.
    DelegateProvider delegates;
    std::unique_ptr<PhysicsBoxObject> boxPart;
    std::unique_ptr<PhysicsSmotchBoxObject> bodyPart;
    int32_t state = kIntro;
    float stateTimer = 1.0f;
    // Where it stands; its y is the ground line it hides below.
    Vector2 basePoint;
    // 2 after a hit: the lid closes and the sarcophagus sinks twice as fast.
    float speedFactor = 1.0f;
    float blastCooldown = 0.0f;
    float kickBlink = 0.0f;
    bool mummiesReleased = false;
    AnimatedSprite closedAni;
    AnimatedSprite kickedAni;
    AnimatedSprite openAni;
    AnimatedSprite deathAni;
    AnimatedSprite turnHeadAni;
    AnimatedSprite makeMummyAni;

private:
    void Hidden();
    void Rising();
    void Opening();
    void Releasing();
    void Closing();
    void Sinking();
    void Kicked();
    void Dying();
    void Still();
    // Each part moves the edge (its bottom rising, its top sinking) toward
    // the ground line.
    void ApproachGround(bool rising, float factor);
    void PushAside();
    void MoveParts();
    void MakeJoints();
    void DeleteJoints();
    void Hit(bool lastLife);
    void DrawFlashPasses(AnimatedSprite& animation, const Vector2& at, float alpha);

    dJointID boxJoint = nullptr;
    dJointID bodyJoint = nullptr;
};
