#pragma once

#include <string>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"

// The snail: walks to and fro, pausing for a turn at walls and ledges; a
// stomp makes it hide in its shell with a hop, and a stomp while it hides
// (or a fourth while it walks) kills it. It rights itself when tipped over
// and hides and floats in water. The base of its kin, which bring their own
// pictures, speeds and sounds.
class Snail : public BaseFragMovingAI {
public:
    enum State { kWalk = 0, kHidden = 1, kComingOut = 2, kDying = 3 };

    // Without the flag a subclass loads its own three animations.
    Snail(File& file, const std::string& key, const TiXmlElement* element, bool loadDefaultAnimations);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Snail";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    void Kill(const Vector2& point) override;
    void KillNogi(const Vector2& heroPosition) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    // The death of the slide and the crush: thrown off with the velocity.
    virtual void KillExtDrop(const Vector2& velocity);
    void OnWater(const Vector2& point, int zLevel) override;

    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    AnimatedSprite runAni;
    AnimatedSprite turnAni;
    AnimatedSprite hideAni;
    Sprite lastFrame;
    int state = kWalk;
    float stateTimer = 1.0f;
    float dir = -1.0f;
    float turnTimer = 0.0f;
    float uprightTimer = 1.0f;
    float walkSpeed = 80.0f;
    // The pictures are mirrored when dir x facing > 0.
    float facing = 1.0f;
    // From the box centre to the drawing point along the body's up axis.
    float drawHeight = 0.0f;
    std::string hideSound = "SnailDead1";
    std::string deathSound = "SnailDead2";
    float waterTimer = 0.0f;
    int waterZLevel = 0;
    int stompCount = 0;

protected:
    // Past its first accepted death: further kills, blasts and slides do nothing.
    virtual bool Dead() const { return state == kDying; }
    // Hides with a hop.
    void Hide();
    // The z-level of a thrown body: just behind the water it fell in.
    int DropZLevel() const;
    void Walk();

private:
    void DrawAnimation(AnimatedSprite& ani, const Vector2& at, float angle);
};
