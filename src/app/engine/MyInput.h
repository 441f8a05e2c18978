#pragma once

#include "app/core/Vector2.h"

// The frame's control state, built from the touches that are down and read
// by the hero in its update.
class MyInput {
public:
    MyInput();
    ~MyInput();
    MyInput(const MyInput&) = delete;
    MyInput& operator=(const MyInput&) = delete;

    // Null before start-up has made it.
    static MyInput* Instance();

    // No direction, no jump, the steering factor in the middle.
    void Reset();

    bool UpControl() const { return up; }
    float LeftFactor() const { return left ? 1.0f : 0.0f; }
    float RightFactor() const { return right ? -1.0f : 0.0f; }
    // (right - left, up), each flag counted as 0 or 1.
    Vector2 GetFlyDir() const;

    bool left = false;
    bool right = false;
    bool up = false;
    // Where the steering touch lies between the slide control's ends, 0..1.
    float factor = 0.0f;

};
