/*
 * Turns the hero's touch into a drive timer for a ride, and the timer into a share of full speed.
 */
#include "objects/rides/RailDrive.h"

#include <algorithm>

#include <ode/ode.h>

#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

void RailDrive::OnTouch(PhysicsObject* other, PhysicsObject& body, const Vector2& point, bool drivable, float& timer)
{
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    if (drivable)
        timer = 1.0f;
    // Done even when the drive cannot restart, so the hero keeps moving with a coasting ride.
    dVector3 v;
    dBodyGetPointVel(body.GetObject()->GetBody(), point.x, point.y, 0.0f, v);
    hero->carrier_velocity = Vector2(v[0], v[1]);
}

void RailDrive::RunDown(float& timer, float rate)
{
    CountDown(timer, rate * FrameDeltaTime());
}

float RailDrive::Share(float timer)
{
    return std::min(2.0f * timer, 1.0f);
}
