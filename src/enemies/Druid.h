#pragma once

#include <ode/common.h>

#include <set>
#include <string>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"
#include "world/GameObject.h"

// The druid: patrols to and fro. A hero who stomps it is held on it while
// it spins on the spot, then thrown high as the druid flies off; a heavy
// object pins and spins it the same way without the hero. Blasts, the slide
// and other kills fling it at once. The base of its kin, and made at run
// time by bosses through the two position constructors.
class Druid : public BaseFragMovingAI {
public:
    enum State { kWalk = 0, kDead = 1, kPinned = 2 };

    // Every druid alive, in order of creation: a stomp makes them all let
    // go of the hero first.
    static std::set<Druid*, ByCreation> druids;

    Druid(File& file, const std::string& key, const TiXmlElement* element, bool loadDefaultAnimations);
    // A druid made during play, on the registry settings of "Druid", with
    // its picture's lower-left corner at the position; numbered and counted.
    Druid(const Vector2& position, int zLevel);
    // The base of a run-time mummy, on the settings of "Mummy": it passes
    // through the hero and heavy props until it is clear of them. The
    // subclass numbers and counts it.
    Druid(const Vector2& position, float direction, bool loadDefaultAnimations);
    ~Druid() override;

    void Update() override;
    void Draw() override;
    void ReloadSprites() override;
    static constexpr const char* kClassName = "Druid";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    void Kill(const Vector2& point) override;
    void KillNogi(const Vector2& heroPosition) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    // Lets the hero go if this druid holds it.
    virtual void OnEndKill();
    // Dust where the pinned druid lands.
    virtual void BuildDownParticles();
    // The end of the pinned state, for the kin's own endings.
    virtual void OnDownCD() {}
    // Druids do not drown.
    void OnWater(const Vector2&, int) override {}

    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    AnimatedSprite walkAni;
    AnimatedSprite turnAni;
    float dir = -1.0f;
    // The pictures are mirrored when dir x facing > 0.
    float facing = 1.0f;
    float drawHeight = 9.0f;
    int state = kWalk;
    float stateTimer = 1.0f;
    float turnTimer = 0.0f;
    dJointID heroJoint = nullptr;
    dJointID worldJoint = nullptr;
    float spin = 0.0f;
    std::string deathSound = "DruidDead";
    // Seconds in which the druid does nothing at all; spawners set it.
    float startDelay = 0.0f;
    bool emerging = false;
    float walkSpeed = 120.0f;

private:
    void Tune();
    void LoadDefaultAnimations();
    void Walk();
    void UpdatePinned();
    void EndPinned();
    // The hinge of the pinned druid to the world, raised over its bottom.
    void PinToWorld(float raise, float brake, float erp);
    // Flung off by a kill that is not a pin.
    void Fling(const Vector2& velocity, int z, float spinLimit);
    static void DeleteJoint(dJointID& joint);

    static int spawned;
};
