/*
 * Runs timers down: one that runs out holds 1e-8, which IsFinished already accepts, until the next
 * CountDown zeroes it.
 */
#include "app/core/Countdown.h"

namespace {

constexpr float kFinished = 1e-6f;
constexpr float kLastStep = 1e-8f;

}  // namespace

void CountDown(float& timer, float step)
{
    if (timer > kFinished) {
        timer -= step;
        if (timer <= 0.0f)
            timer = kLastStep;
    } else {
        timer = 0.0f;
    }
}

bool IsFinished(float timer)
{
    return timer <= kFinished;
}
