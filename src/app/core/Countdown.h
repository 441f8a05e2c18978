#pragma once

// The game's countdown rule: a timer above 1e-6 falls by the step, and a
// result of 0 or less becomes 1e-8, so it reads as finished one step later;
// a timer at or below 1e-6 becomes exactly 0.
void CountDown(float& timer, float step);
bool IsFinished(float timer);
