#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "audio/SoundEffect.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A shuttle platform between the first and the last point of its record,
// set up by its registry entry: speed, waits at the ends, a number of legs
// (endless when negative), a start delay by height band, an optional speed
// profile, waiting for the hero, a slider joint and a one-way surface. A
// heavy box without gravity, moved by its velocity each frame; it carries
// the hero and dips once when he lands. The box is the object's second
// base.
class BidirElevator : public LoadedGameObject, public PhysicsBoxObject {
public:
    BidirElevator(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    void RemCam() override;
    void UpdatePaused() override;
    Box2 GetCameraBox() const override { return ride_box; }
    static constexpr const char* kClassName = "BidirElevator";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    // One-way: true lets the other body pass in this step.
    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);
    void OnHideObject(bool hidden);

    Vector2 GetPointA() const { return point_a; }
    Vector2 GetPointB() const { return point_b; }
    Vector2 GetTarget() const { return target; }
    float GetStartDelay() const { return start_delay; }
    float GetWaitTimer() const { return wait_timer; }
    float GetSagTimer() const { return sag_timer; }
    int GetLegsLeft() const { return legs_left; }
    bool IsWaitingForHero() const { return wait_for_hero; }
    bool HasSlider() const { return axis_joint; }
    const SoundEffect& GetSound() const { return sound; }

private:
    void ReadSettings(const TiXmlElement* settings);
    void Move();
    void StopSound() { sound.Stop(); }

    Vector2 point_a;
    Vector2 point_b;
    Vector2 centre;
    Vector2 target;
    float speed = 0.0f;
    float sag_timer = 0.0f;
    float wait_timer = 0.0f;
    float wait_time = 0.0f;
    bool wait_for_hero = false;
    bool axis_joint = false;
    bool easing = false;
    int legs_left = 0;
    Box2 ride_box;
    float contact_timer = 0.0f;
    float start_delay = 0.0f;
    SoundEffect sound{"Platform"};
    bool drawn_once = false;
    bool one_way = false;
};
