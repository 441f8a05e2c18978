#pragma once

#include <string>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

// The crab: walks sideways and reverses on the spot at walls and ledges; a
// stomp pulls it into its shell with a hop, and a stomp while it hides (or a
// fourth while it walks) kills it. It keeps to its shell in water and for a
// while after, and rights itself when tipped over.
class Crab : public BaseFragMovingAI {
public:
    enum State { kWalk = 0, kHidden = 1, kComingOut = 2, kDying = 3 };

    Crab(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Crab";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;

    void Attack(const Vector2& point) override;
    // Only while it hides: the stomp that finishes it.
    void Kill(const Vector2& point) override;
    void KillNogi(const Vector2& heroPosition) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    void OnWater(const Vector2& point, int zLevel) override;

    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    AnimatedSprite moveAni;
    // Loaded with the others, never drawn.
    AnimatedSprite turnAni;
    AnimatedSprite hideAni;
    int state = kWalk;
    float stateTimer = 1.0f;
    float dir = -1.0f;
    float uprightTimer = 1.0f;
    float waterTimer = 0.0f;
    int stompCount = 0;

private:
    void Walk();
    void Hide();
    void Drop(const Vector2& velocity);
};
