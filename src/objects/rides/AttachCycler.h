#pragma once

#include <deque>

#include "app/core/Vector2.h"

class PhysicsObject;

// Holds a path for a physics body and its length. Nothing in the game makes
// one: the body is never moved along the path, and the speed and the cycle
// flag are kept for a movement that was never written.
class AttachCycler {
public:
    // The body is not owned.
    AttachCycler(PhysicsObject* body, const std::deque<Vector2>& path, bool cycle);

    void Update() {}
    // The path as grey lines.
    void Draw() const;
    void SetVelocity(float speed_) { speed = speed_; }
    float GetPathLen() const { return path_length; }

private:
    std::deque<Vector2> path;
    bool cycle = false;
    float speed = 0.0f;
    PhysicsObject* body = nullptr;
    float path_length = 0.0f;
};
