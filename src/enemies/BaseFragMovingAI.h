#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/AnimatedSprite.h"
#include "physics/PhysicsFragObject.h"
#include "world/AbstarctFrag.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;
class Hero;
class PhysicsObject;

// The base of the walking and flying enemies: a level object, its enemy body
// and the killable interface in one. It builds the body from the registry
// element, turns the record's points into a path, tells the hero's stomps
// from side touches and probes for walls and ledges; it moves nothing and
// dies only in lava. Each enemy brings its own state machine and deaths.
class BaseFragMovingAI : public LoadedGameObject, public PhysicsFragObject, public AbstarctFrag {
public:
    // Bodies that mean a ledge or a wall to the probes.
    static constexpr uint32_t kStopMask = 0x1003AB;
    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;

    // From the level file: a counted enemy of the level.
    BaseFragMovingAI(File& file, const std::string& key, const TiXmlElement* element);
    // Made during play with its picture's lower-left corner at the position;
    // the caller counts it.
    BaseFragMovingAI(const std::string& spriteName, const Vector2& position, int zLevel,
                     const TiXmlElement* element);
    BaseFragMovingAI(const BaseFragMovingAI&) = delete;
    BaseFragMovingAI& operator=(const BaseFragMovingAI&) = delete;

    // The base step: the position follows the body, the stomp mark and the
    // probe flags are cleared.
    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override { return "BaseFragMovingAI"; }

    // The hero touched the enemy other than from above.
    virtual void OnPakoNonDownCD(const Vector2&) {}
    virtual void OnPakoUpCD(const Vector2& point) { OnPakoNonDownCD(point); }
    using AbstarctFrag::KillLava;
    // Smoke, then the world removes the enemy.
    void KillLava() override;

    // The contact rule on the body's veto event; never vetoes.
    bool OnCollision(PhysicsObject* other, const Vector2& point);
    // Direction -1 probes the left, +1 the right, 0 both sides.
    void UpdateStopInfo(int direction);
    // Enemies that die in blasts subscribe their own.
    void OnExplore(GameObject*, const Vector2&, float) {}
    void SetOffsetPath(const Vector2&) {}

    // 1: flying.
    int aiType = 0;
    // 0 box on a wheel, 1 rounded box, 2 wheel.
    int geomType = 0;
    // A stomp was accepted since the last base step.
    bool stomped = false;
    float lastStompTime = 0.0f;
    Vector2 stompPoint;
    // The record's points, each moved by half the picture's size.
    std::deque<Vector2> path;
    Vector2 bodyMin;
    Vector2 bodyMax;
    // Owns the delegates of the enemy and its subclass.
    DelegateProvider delegates;
    bool wallLeft = false;
    bool wallRight = false;
    bool edgeLeft = false;
    bool edgeRight = false;

protected:
    Vector2 BoxCentre() const { return GetAABB().GetCentre(); }
    Flatland::ObjectProperties& Properties();
    void SetExclusion(uint32_t bits) { Properties().exclusion = bits; }
    void SetCategory(uint32_t bits) { Properties().category = bits; }
    // The body's angular velocity about z, set on the body itself.
    void SetSpin(float w);
    // The object is counted once in the level's kill statistics.
    void CountKill() const;
    static void PlaySound(const std::string& id, const Vector2& at);
    static void ReportJump(const Vector2& at);
    static void ReportNogi(const Vector2& at);
    static void ReportStone(const Vector2& at);
    static void ReportExplore(const Vector2& at);
    // A spin toward upright for a body lying on its back or side.
    void PushUpright();
    // The same push each time the timer runs out, which starts it afresh.
    void UprightStep(float& timer, float rate);
    // Hiding in a shell or coming out of it: the body brakes while the
    // timer runs down; true once it has run out.
    bool ShellStep(float& timer, float brake, float rate);
    // Dying: the body no longer floats, and the enemy goes once the timer
    // runs out, or at once off screen.
    void DyingStep(float& timer, float rate);
    // Thrown off dead: the velocity and the spin set, the upright-keeping
    // motor off, the z-level given, the body falling through everything.
    void ThrowDead(const Vector2& velocity, float spin, int zLevel);
    // The throw of a stomp's kill: away from the point horizontally, toward
    // it vertically, spinning with the horizontal part; the upright-keeping
    // motor stays as it is.
    void ThrowFromStomp(const Vector2& point, float speed, float spin, int zLevel);
    // The throw of a blast: away from its centre, spinning with the
    // velocity's two parts.
    void ThrowFromBlast(const Vector2& centre, float speed, int zLevel);
    // Whether a blast of that centre and radius reaches the body's box.
    bool BlastReaches(const Vector2& centre, float radius) const;
    // The throw of a crusher: up and along its horizontal motion, or none
    // when it moves straight down.
    static Vector2 CrushThrow(const Vector2& crusherVelocity, float speed);
    // v turned by the body's angle.
    Vector2 Turned(const Vector2& v) const;
    // The countdown step; true in the update that finds the timer run out.
    static bool RunDown(float& timer, float rate);
    // The walk of the enemies that turn round: probes ahead; at a wall or a
    // ledge the direction flips and a turn starts (the timer at 1), during
    // which the enemy stands.
    void WalkTurning(float& dir, float& turnTimer, float speed);
    // A turn runs on only while the walk cycle is back at its first picture;
    // off screen, a turn just begun puts the cycle there at once.
    void RunTurn(AnimatedSprite& walk, float& turnTimer) const;

private:
    void ReadBody(const TiXmlElement* element, float bodyScale);
    void BuildBody(const TiXmlElement* element);
    void Place();
    void FlyingBits();
    void CountAndTag();
};
