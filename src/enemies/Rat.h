#pragma once

#include <string>

#include "enemies/Worm.h"

// The rat: a worm that runs at 200 units a second and pounces on a hero
// close in front of it. It hurts the hero on contact and dies at the first
// stomp, when crushed or in water; blasts, the slide and lava kill it as
// they kill the worm.
class Rat : public Worm {
public:
    enum RatState { kPouncing = 6, kDead = 7 };

    Rat(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Rat";
    std::string GetClassName() const override { return kClassName; }
    void Jump() override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    void OnWater(const Vector2& point, int zLevel) override;

    void OnCollision(PhysicsObject* other, PhysicsObject* own, const Vector2& point);
    void OnPostLoadLevel();

    // Updates left since the last contact with the level's ground.
    int groundCounter = 0;

protected:
    bool Dead() const override { return Worm::Dead() || state == kDead; }

private:
    bool MayPounce(float side) const;
    void Pounce(float side);
};
