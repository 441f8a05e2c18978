#pragma once

#include <ode/common.h>

class PhysicsObject;

// The motor joint that keeps a boss's body from turning over: made on the
// body in the collision world, and deleted with its owner while the
// physics system still stands.
class UprightMotor {
public:
    UprightMotor() = default;
    ~UprightMotor();
    UprightMotor(const UprightMotor&) = delete;
    UprightMotor& operator=(const UprightMotor&) = delete;

    // Locks the turning of a body already in the physics world.
    void Lock(PhysicsObject& body);

private:
    dJointID joint = nullptr;
};
