#pragma once

#include <string>

#include "enemies/Worm.h"
#include "graphics/AnimatedSprite.h"

// The crocodile: a bigger, faster worm that charges a hero standing in
// front of it at about its height. The first stomp bounces it up and dazes
// it for a while, a second while it is dazed kills it; water leaves it
// floating dazed, a heavy object crushes it, and blasts, the slide and lava
// kill it as they kill the worm. It never makes the worm's righting jump.
class Crocodile : public Worm {
public:
    enum CrocodileState { kDazed = 6, kRecovering = 7 };

    Crocodile(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Crocodile";
    std::string GetClassName() const override { return kClassName; }
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    void OnWater(const Vector2& point, int zLevel) override;

    void OnCollision(PhysicsObject* other, PhysicsObject* own, const Vector2& point);
    void OnPostLoadLevel();

    AnimatedSprite attackAnim;
    AnimatedSprite stunAnim;
    float attackCountdown = 1.0f;

private:
    void WatchForHero();
    bool InWater() const;
    void DrawStun(const std::vector<Vector2>& outline, float progress);
};
