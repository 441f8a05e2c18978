#pragma once

// Moves a value toward a target over the engine's frame time.
struct Interpolator {
    float speed = 0.0f;   // per second
    float current = 0.0f;
    float target = 0.0f;

    void Set(float current, float target, float speed);
    // Proportional approach: the step shrinks as the value nears the target.
    void Update();
    // Constant-speed approach.
    void LinearUpdate();

private:
    void Advance(float step);
};
