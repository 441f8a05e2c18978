#pragma once

// Holds a current and a target angle (degrees) in the same turn, so that
// moving the current angle toward the target takes the shorter way.
struct AngleInterpolator {
    float speed = 0.0f;
    float current = 0.0f;
    float target = 0.0f;

    void SetAngle(float current, float target, float speed);
    void SetNewAngle(float target);
    // Brings the stored angles into the same turn.
    void update_values();
};
