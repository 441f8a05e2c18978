#pragma once

#include <string>

#include "app/events/DelegateProvider.h"
#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

// The fish: swims to and fro along a stretch at its swim height and every
// second or so leaps out in a high arc, shedding spray; "[NoJump]" in its
// tags keeps it swimming. Touching a leaping fish hurts the hero and knocks
// the fish back; stomps, blasts, the slide, kills and crushers kill it with
// a splash, and the dead fish tumbles and sinks out of the world. Water
// does not harm it.
class Fish : public BaseFragMovingAI {
public:
    enum State { kSwimming = 0, kLeaping = 1, kKnockedBack = 2, kDying = 3 };

    Fish(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    void ReloadSprites() override;
    static constexpr const char* kClassName = "Fish";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    void Kill(const Vector2& point) override;
    void KillNogi(const Vector2& point) override;
    // One spray particle behind the fish.
    virtual void BuildFlyParticle();
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    void OnWater(const Vector2&, int) override {}

    // The death: thrown off with the velocity, meeting only the ground.
    void KillExt(const Vector2& velocity);
    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    int state = kSwimming;
    float timer = 1.0f;
    float direction = 1.0f;
    float turnTimer = 0.0f;
    float swimLeft = 0.0f;
    float swimRight = 0.0f;
    float swimHeight = 0.0f;
    float tilt = 0.0f;
    int bounceCount = 0;
    // Counts down through the middle of a leap; each reset sheds spray.
    float sprayCounter = 1.0f;
    AnimatedSprite moveAnim;
    AnimatedSprite turnAnim;
    DelegateProvider fishDelegates;

private:
    void Swim(float dt);
    void Leap(float dt);
    void KnockedBack(float dt);
    void Sink(float dt);
    void Spray(float dt);
    void Splash();
    Vector2 ThrowFrom(const Vector2& point) const;
    void DrawAnimation(AnimatedSprite& ani, float angle);
};
