#pragma once

#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsLineObject;
class PhysicsObject;

// The coin sack: it hangs from a fixed point on a two-segment web and
// swings gently by itself. A bump tears the web a tenth of a second later,
// leaving the torn web behind as a rope; the fallen sack, hit from above
// or below, bursts open and throws out seven big coins, then passes
// through everything and is removed ten seconds later. Its body is its
// second base; it owns the web's two segments.
class Meshok : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr int kObjId = 5;
    static constexpr int kCoins = 7;
    enum State { kHanging = 0, kFallen = 1, kOpened = 2 };

    // The record's two points are the web's ends; any other count is fatal.
    Meshok(File& file, std::string key);
    ~Meshok() override;
    Meshok(const Meshok&) = delete;
    Meshok& operator=(const Meshok&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    int GetObjId() const override { return kObjId; }
    static constexpr const char* kClassName = "Meshok";
    std::string GetClassName() const override { return kClassName; }

    // The coins the sack can still give: all seven until it opens.
    int GetC() const { return state == kOpened ? 0 : kCoins; }
    // The hero's magnet does not move sacks.
    void EnableMoveCenter(const Vector2&) {}
    void OnCollision(PhysicsObject* other, const Vector2& point);

    int GetState() const { return state; }
    float GetBreakTimer() const { return break_timer; }
    Vector2 Centre() const { return GetAABB().GetCentre(); }
    // How far the sack hangs to the side of its anchor.
    float Swing() const;

private:
    void Drive();
    void Tear();
    void Open();
    void ReleaseCoins();

    PhysicsLineObject* upper = nullptr;
    PhysicsLineObject* lower = nullptr;
    Sprite web;
    dJointID web_joint = nullptr;
    float swing_direction = 1.0f;
    int state = kHanging;
    float removal_timer = 0.0f;
    float break_timer = -1.0f;
    Sprite opened_picture;
    int smoke = 0;
    DelegateProvider delegate_provider;
};
