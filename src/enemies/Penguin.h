#pragma once

#include <string>

#include "enemies/Worm.h"

// The penguin: a worm that slides on its belly at 400 units a second the
// way it was placed facing, from the first time it is seen, never probing
// and never turning. It hurts the hero on contact, pops up and falls out
// through the floor at the first stomp, and rights itself a second after
// turning over; blasts, the slide, water and lava kill it as the worm.
class Penguin : public Worm {
public:
    enum PenguinState { kDead = 4 };

    Penguin(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Penguin";
    std::string GetClassName() const override { return kClassName; }
    void KillMass(const Vector2& point, const Vector2& velocity) override;

    void OnCollision(PhysicsObject* other, PhysicsObject* own, const Vector2& point);
    void OnPostLoadLevel();

protected:
    bool Dead() const override { return Worm::Dead() || state == kDead; }

private:
    void Die(int z);
};
