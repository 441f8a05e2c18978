#pragma once

#include <string>

#include "effects/shattering/AILoader.h"
#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"

// The pump: hops on and on, thrown up at every landing and moving sideways
// between hops, reversing when something bumps its side; its picture
// squashes and stretches with each landing. Any kill bursts it into the
// pieces of its outline, once. The hag makes pumps at run time, which grow
// to full size in half a second.
class Pump : public BaseFragMovingAI {
public:
    Pump(File& file, const std::string& key, const TiXmlElement* element);
    // A pump made during play with its picture's lower-left corner at the
    // position, moving the given way (-1 or +1); numbered and counted.
    Pump(const Vector2& position, float direction);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Pump";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2&) override {}

    void Attack(const Vector2& point) override;
    void KillNogi(const Vector2& heroPosition) override;
    // Marks the pump for its burst in the next update.
    void Kill(const Vector2& point) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;

    // Which side a contact of the body lies on.
    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    AnimatedSprite leftAni;
    AnimatedSprite rightAni;
    AnimatedSprite turnAni;
    AILoader outline;
    float dir = 1.0f;
    float turnTimer = 1.0f;
    bool leftContact = false;
    bool rightContact = false;
    bool groundContact = false;
    float widthTimer = 0.0f;
    float heightTimer = 0.0f;
    float spawnScale = 1.0f;
    bool bursting = false;

private:
    void Equip();
    // Past its one death, or gone.
    bool Dead() const { return bursting || !alive; }
    // The pieces fly from the centre at the speed.
    void Shatter(const Vector2& centre, float speed);
    void Burst();

    static int spawned;
};
