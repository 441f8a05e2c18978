/*
 * Runs a push timer down and lets ground contacts restart it or stop the drag sound.
 */
#include "objects/props/PushObject.h"

#include "app/engine/GameEngine.h"
#include "app/core/Countdown.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPushFall = 2.0f;
constexpr float kCheckInterval = 0.1f;
constexpr float kDragSpeed = 100.0f;

}  // namespace

void PushObject::Update()
{
    CountDown(push_timer, kPushFall * FrameDeltaTime());
}

void PushObject::PlayPush(float speed)
{
    const float now = GameEngine::GetGameTime();
    if (now - last_check < kCheckInterval)
        return;
    // Skipped calls leave this time alone, so contacts in every frame still pass once per
    // interval.
    last_check = now;
    if (speed < kDragSpeed)
        drag.Stop();
    else
        push_timer = 1.0f;
}
