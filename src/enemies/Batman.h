#pragma once

#include <deque>
#include <string>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

// Smooths a closed path in place: each pass of cuts puts a point 0.3 of the
// way toward each neighbour beside every point, each averaging pass moves
// every point to the mean of itself and its neighbours. Needs one cut pass
// at least.
void SmotchPathCicle(std::deque<Vector2>& path, int cutPasses, int averagePasses);

// The bat: hangs asleep at its roost until the hero passes below, then flies
// one of two loops that reach down toward the hero's side, may break off
// once a flight to dive at the hero's feet, and returns to sleep. It hurts
// the hero on a side touch; stomps, blasts, and in flight the slide,
// crushers and water kill it, and the dead bat tumbles down, bounces once
// and falls out of the world.
class Batman : public BaseFragMovingAI {
public:
    enum State { kAsleep = 0, kFlying = 1, kDying = 2 };

    Batman(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Batman";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    void Kill(const Vector2& point) override;
    void KillNogi(const Vector2& point) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;

    // Every death: the bat tumbles off with the velocity.
    void KillExt(const Vector2& velocity);
    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    int state = kAsleep;
    float timer = 0.0f;
    Vector2 home;
    std::deque<Vector2> leftLoop;
    std::deque<Vector2> rightLoop;
    std::deque<Vector2> flightPath;
    float loopLength = 0.0f;
    float pathPos = 1.0f;
    float direction = 1.0f;
    float tilt = 0.0f;
    float turnTimer = 0.0f;
    int bounceCount = 5;
    // 0 no dive, 1 a dive allowed, 2 diving at the hero.
    int attackMode = 0;
    // The loops' vertical and horizontal reach.
    float loopDepth = 0.0f;
    float loopWidth = 0.0f;
    AnimatedSprite flyAnim;
    AnimatedSprite turnAnim;
    AnimatedSprite sleepAnim;

private:
    // The loop from the point down and out to the side, back to the point.
    std::deque<Vector2> Loop(const Vector2& from, float side) const;
    void BuildLoops(const Vector2& leftFrom, const Vector2& rightFrom);
    void Sleep();
    void Fly();
    void Tumble();
    // Away from the point horizontally, toward it vertically.
    Vector2 ThrowFrom(const Vector2& point) const;
};
