#pragma once

#include "app/core/Vector2.h"

class AnimatedSprite;

// The hero's magnet as coins and pick-ups feel it, and the shine a pull
// gives them.

// The velocity toward the hero, d being the hero's body centre less the
// object's; false when the hero is 390 units or more away along an axis.
bool MagnetVelocity(const Vector2& d, Vector2& velocity);

// Starts the shine when a pull begins.
void StartShine(float& shine);
// The shine fades at 4 per second; -1 means none.
void StepShine(float& shine, float dt);

// The animation centred at the point in the colour, then, while it shines,
// five additive passes in white.
void DrawShining(AnimatedSprite& animation, const Vector2& at, const float colour[4], float shine);
