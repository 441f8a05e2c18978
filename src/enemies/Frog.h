#pragma once

#include <deque>
#include <string>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

// The steering speed at a distance from the target: low below 10, high
// above 70, rising linearly between.
float CalcVel2(float distance, float low, float high);

// The frog: rests on one of its jump points, waits two seconds, croaks and
// leaps along an arc to the next point of its jump list, turning round
// first when the leap goes the other way. In the air it meets only the
// hero. A side touch hurts the hero; a stomp kills it, and nothing else
// does.
class Frog : public BaseFragMovingAI {
public:
    enum State { kAlive = 0, kDying = 2 };

    Frog(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Frog";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    void Kill(const Vector2&) override {}
    void KillNogi(const Vector2&) override {}

    // The death: thrown off with the velocity, colliding with nothing.
    void KillExt(const Vector2& velocity);
    // The point of the current leap's arc.
    Vector2 ArcPoint() const;

    int state = kAlive;
    float deathTimer = 0.0f;
    // The record's points, then all but the first again.
    std::deque<Vector2> jumpPoints;
    int jumpIndex = 0;
    Vector2 jumpFrom;
    Vector2 jumpTo;
    // 1 at take-off, 0 at landing.
    float jumpLeft = 0.0f;
    float waitTimer = 1.0f;
    float facing = 0.0f;
    float turnTimer = 0.0f;
    AnimatedSprite moveAnim;
    AnimatedSprite turnAnim;
    AnimatedSprite deathAnim;
    AnimatedSprite standAnim;

private:
    void NextJump();
    void DrawAnimation(AnimatedSprite& ani, float angle);
};
