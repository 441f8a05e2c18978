#pragma once

#include "app/core/Vector2.h"

class PhysicsBoxObject;
class PhysicsObject;

// What the two hinged planks share.

// A hero standing on the plank moves with its surface at his feet.
void CarryHero(PhysicsBoxObject& plank, PhysicsObject* other, const Vector2& point);
// Brakes the plank's turning by the rate and turns it back toward level.
void Level(PhysicsBoxObject& plank, float braking);
