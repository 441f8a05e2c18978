#pragma once

#include "app/core/Vector2.h"

class PhysicsObject;

// The drive of a ride along a rail that the hero's touch starts: a touch
// sets its timer to 1, the timer runs down, and the ride is driven at full
// speed while the timer is above a half, then slower with it to a stop.
namespace RailDrive {

// A touch of other on the ride's body at point: when other is the hero, the
// drive starts afresh while the ride may still be driven, and the hero is
// carried along with the body's velocity at that point.
void OnTouch(PhysicsObject* other, PhysicsObject& body, const Vector2& point, bool drivable, float& timer);
// The timer's countdown at rate per second over this frame.
void RunDown(float& timer, float rate);
// The share of full speed the timer gives: 1 down to a half, then falling
// with it to 0.
float Share(float timer);

}  // namespace RailDrive
