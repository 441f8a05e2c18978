#pragma once

#include "audio/SoundEffect.h"

// What a prop that rolls or slides over the ground keeps of its pushing:
// the drag sound, a push timer that runs while it moves fast over the
// ground, and the game time of its last push check.
class PushObject {
public:
    PushObject() = default;
    virtual ~PushObject() = default;
    PushObject(const PushObject&) = delete;
    PushObject& operator=(const PushObject&) = delete;

    // The push timer falls.
    void Update();
    // A ground contact at the horizontal speed, checked at most every 0.1 s:
    // slow, the drag sound stops; fast, the push timer restarts.
    void PlayPush(float speed);

    float GetPushTimer() const { return push_timer; }

protected:
    SoundEffect drag{"Drag"};
    float push_timer = 0.0f;
    float last_check = 0.0f;
};
