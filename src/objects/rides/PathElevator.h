#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "audio/SoundEffect.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;

// A platform that runs back and forth along a smoothed path through the
// points of its record and draws its track: a wait at each end, optionally
// waiting for the hero ("[WaitCM]"), a long first stop ("[StopEnd]") and
// waiting again after each round trip ("[MoveBack]"). Bodies pass it from
// below. The box chases a point that moves along the path; it is the
// object's second base.
class PathElevator : public LoadedGameObject, public PhysicsBoxObject {
public:
    PathElevator(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    void RemCam() override;
    void UpdatePaused() override;
    void UpdateRestore(float) override {}
    void FinishRestore() override;
    Box2 GetCameraBox() const override { return ride_box; }
    static constexpr const char* kClassName = "PathElevator";
    std::string GetClassName() const override { return kClassName; }

    // True lets the other body pass in this step.
    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);
    void OnHideObject(bool hidden);

    const std::vector<Vector2>& GetPath() const { return path; }
    float GetDistance() const { return distance; }
    float GetLength() const { return length; }
    float GetDirection() const { return direction; }
    float GetWaitTimer() const { return wait_timer; }
    bool IsWaitingForHero() const { return wait_for_hero; }
    int GetLegs() const { return legs; }
    float GetSpeed() const;
    float GetEndWait() const;
    // The point of the path at the distance from its start.
    Vector2 PointAt(float t) const;

private:
    void BuildPath();
    void ReadFlags();
    void Advance(float dt);

    std::vector<Vector2> path;
    bool wait_for_hero = false;
    bool stop_end = false;
    Box2 ride_box;
    float distance = 0.0f;
    float length = 0.0f;
    float direction = 1.0f;
    float wait_timer = 0.0f;
    Sprite track;
    Sprite track_end;
    int legs = 0;
    bool drawn_once = false;
    SoundEffect sound{"Platform"};
};
