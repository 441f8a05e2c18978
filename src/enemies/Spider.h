#pragma once

#include <string>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

// The spider: hovers around its home, flying from one point of a circle
// around it to the next, and darts at the feet of a hero in the air nearby.
// Touching it hurts; a stomp, the slide, a crusher or a blast kills it, and
// the dead spider bounces once on the ground and falls through. The base of
// the spider on a thread.
class Spider : public BaseFragMovingAI {
public:
    enum State { kPause = 0, kMove = 1, kDead = 2, kHanging = 3 };

    // Spiders built in this run; each nudges its home by the count.
    static int built;

    Spider(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Spider";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    void KillNogi(const Vector2& point) override;
    void Kill(const Vector2& point) override;
    // The common death: thrown off with the velocity, meeting only the ground.
    virtual void KillExt(const Vector2& velocity);
    void KillMass(const Vector2& point, const Vector2& velocity) override;

    // A point on the wander circle about a quarter turn from the spider's
    // bearing, either way.
    Vector2 FindNextPoint() const;
    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    int state = kPause;
    float stateTimer = 1.0f;
    Vector2 home;
    float wanderRadius = 0.0f;
    Vector2 target;
    // Updates until a dead spider stops colliding; -1 until it first lands.
    int landingCountdown = -1;
    AnimatedSprite moveAnim;
    AnimatedSprite fallAnim;

protected:
    // The landing countdown of a dead spider.
    void Land();
    Vector2 ThrowFrom(const Vector2& point) const;
    void DrawAnimation(AnimatedSprite& ani, float angle);

private:
    void Move(float dt);
};
