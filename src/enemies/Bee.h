#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Vector2.h"
#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

class File;
class GameObject;

// The bee: patrols a closed loop through its record's points at 130 units a
// second, bobbing up and down and turning to face its way, and dives through
// a hero in the air nearby. A side touch hurts the hero; a stomp or a blast
// kills it, and its next update leaves a tumbling fly object with its last
// picture in its place. Water, the slide and crushers leave it alone.
class Bee : public BaseFragMovingAI {
public:
    static constexpr float kPatrolSpeed = 130.0f;

    Bee(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Bee";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2&) override {}

    void Attack(const Vector2& point) override;
    void Kill(const Vector2&) override {}
    void KillNogi(const Vector2&) override {}
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    // The point of the loop the bee steers for, before its bob and dive.
    Vector2 PatrolPoint() const;
    // Where the bee steers this update: the patrol point bobbing, or the hero.
    Vector2 Target() const;

    float pathPos = 0.0f;
    float pathLength = 0.0f;
    float facing = 0.0f;
    float turnTimer = 0.0f;
    float wobble = 0.0f;
    bool killed = false;
    Vector2 flyVelocity;
    float flySpin = 0.0f;
    AnimatedSprite moveAnim;
    AnimatedSprite turnAnim;

private:
    // The stomp and the blast: the bee goes in its next update.
    void Die(const Vector2& velocity, float spin);
    void LeaveRemains();
    void Steer(const Vector2& target);
};
