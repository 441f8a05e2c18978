#pragma once

#include <deque>
#include <string>

#include "audio/SoundEffect.h"
#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"

// The sheep of the winter levels: walks to and fro, and when the hero stands
// close ahead and roughly level it gets angry for half a second and charges.
// A first stomp knocks it down sliding, a second while it is down kills it;
// the furrow it ploughs meanwhile keeps it in view. It rights itself, bleats
// now and then and sinks in water.
class Ship : public BaseFragMovingAI {
public:
    enum State { kWalk = 0, kAngry = 1, kCharge = 2, kDown = 3, kDead = 5 };

    // One point of the furrow.
    struct SnowData {
        float life;
        Vector2 point;
        // Points of different strips belong to different furrows.
        int strip;
    };

    Ship(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    // The body and the furrow.
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Ship";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2& point) override { OnPakoNonDownCD(point); }

    void Attack(const Vector2& point) override;
    // A sheep is not killed that way.
    void Kill(const Vector2&) override {}
    void KillNogi(const Vector2& heroPosition) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    void OnWater(const Vector2& point, int zLevel) override;

    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    // Fades the furrow and drops its faded stretches.
    void UpdateSnow();

    AnimatedSprite walkAni;
    AnimatedSprite turnAni;
    AnimatedSprite kickedAni;
    AnimatedSprite attackAni;
    AnimatedSprite angryAni;
    int state = kWalk;
    float stateTimer = 1.0f;
    float dir = -1.0f;
    float turnTimer = 0.0f;
    Vector2 lastSnowPoint;
    int stripNumber = 0;
    std::deque<SnowData> snow;
    Sprite lastFrame;
    float bleatTimer = 5.0f;
    SoundEffect beginAttackSound{"SheepBeginAttack"};
    SoundEffect attackSound{"SheepAttack"};

private:
    // Lying too far over to do anything but push itself up.
    bool Righting();
    void Walk();
    void Charge();
    void Down();
    void Plough();
    // Every death but the stomp's: flung along the direction.
    void Die(float time, const Vector2& velocity);
    bool Alive() const { return state != kDead; }
};
