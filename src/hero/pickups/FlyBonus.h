#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "hero/pickups/BaseBonus.h"

// The flight pick-up and the base of the timed bonuses: once taken, its
// icon flies for a third of a second to the bonus's slot of the head-up
// column, and on arrival the hero gets the bonus.
class FlyBonus : public BaseBonus {
public:
    FlyBonus(const Vector2& position, const Vector2& velocity, int z);

    void Update() override;
    void Draw() override;
    void PostDraw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override { return "FlyBonus"; }
    // Starts the icon's flight; a pick-up already flying ignores the touch.
    void OnPakoCD() override;
    // The icon has arrived.
    virtual void OnEndFly();

    bool IsFlying() const { return fly_timer != -1.0f; }

protected:
    // A kind with another slot and glow.
    FlyBonus(const Vector2& position, const Vector2& velocity, int z, const std::string& animation, int slot,
             const std::string& glowPicture);
    // The touch's sound, without position, and its message when there is one.
    static void Announce(const char* sound, const char* message);

    // -1 while on the ground, then 1 falling to 0 over the flight.
    float fly_timer = -1.0f;
    Vector2 start_point;
    Vector2 target_point;
    Vector2 current_point;
    int icon_slot = 0;
    Sprite glow;

private:
    void Fly(float dt);
};
