#pragma once

#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsBoxObject;
class PhysicsObject;

// A crusher built of 64-unit tiles on a vertical slider: it waits at its
// start, strikes to its rest position, raises dust and shakes the camera
// there, and slides back. It kills the hero caught under it (or pinned
// against a ceiling by an upward strike), crushes enemies, sets off heavy
// bodies and carries the hero standing on it. Owns its body, which the
// falling and moving blocks reuse with its frame drawing and dust.
class Press : public LoadedGameObject {
public:
    enum State { kWaiting = 0, kStriking = 1, kReturning = 2 };
    // The nine frame pictures, in the order the picture names list them.
    enum Frame { kTop, kBottom, kTopLeft, kTopRight, kLeft, kRight, kBottomLeft, kBottomRight, kCentre, kFrames };

    static constexpr float kTile = 64.0f;

    Press(File& file, const std::string& key);
    ~Press() override;
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    bool isUpdateInPortalOnly() const override { return true; }
    static constexpr const char* kClassName = "Press";
    std::string GetClassName() const override { return kClassName; }
    void SwapShadowSprite() override;

    // The nine-piece frame centred on the point, tiles as the body spans.
    void DrawPress(const Vector2& centre);
    void OnCollision(PhysicsObject* other, const Vector2& point);
    // true: the physics world put the body to sleep; false: it woke it.
    void OnHideObject(bool hidden);
    // Dust wherever the striking side meets something, and a camera shake.
    void BuildDownParicles();
    void BuildShadow();

    PhysicsBoxObject* GetBody() const { return body; }
    int GetState() const { return state; }
    float GetTravel() const { return travel; }
    const Vector2& GetStart() const { return start; }
    const Vector2& GetRest() const { return rest; }

    // Game time of the presses' last heavy-hit blast; never at first, so
    // that the first hit of a run is not swallowed.
    static float last_blast;

protected:
    // Binds the nine frame pictures of the name stem ("press1_").
    void LoadFrames(const std::string& stem);
    // The point of the body's box nearest to the hero, where its sounds play.
    Vector2 NearHero() const;
    void SetGravity(bool on);

    Sprite frames[kFrames];
    Sprite shadows[kFrames];
    PhysicsBoxObject* body = nullptr;
    int state = kWaiting;
    float timer = 0.0f;
    DelegateProvider delegate_provider;
    int tiles_x = 0;
    int tiles_y = 0;
    Vector2 start;
    Vector2 rest;
    bool hit = false;
    dJointID axis = nullptr;
    // +1 strikes downward, -1 upward.
    float direction = 1.0f;
    Vector2 saved;
    // Distance from rest to start, and the wait at the start after a return.
    float travel = 0.0f;
    float wait = 0.0f;
};
