#pragma once

#include "app/core/Vector2.h"

// Turns v counter-clockwise by an angle given as its cosine and sine.
Vector2 Turn(const Vector2& v, float co, float si);
// Turns v counter-clockwise by degrees.
Vector2 TurnDegrees(const Vector2& v, float degrees);
