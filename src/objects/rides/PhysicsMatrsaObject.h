#pragma once

#include <string>

#include "physics/PhysicsCapsuleObject.h"

// One capsule of a spring mat's chain: the room check and the world's view
// tests see the owning mat's camera box. The owner outlives the capsule.
template <class T>
class PhysicsMatrsaObject : public PhysicsCapsuleObject {
public:
    PhysicsMatrsaObject(const T* owner_, const Vector2& a, const Vector2& b, float radius)
        : PhysicsCapsuleObject(a, b, radius), owner(owner_)
    {
    }

    Box2 GetCameraBox() const override { return owner->GetCameraBox(); }
    std::string GetClassName() const override { return "PhysicsMatrsaObject"; }

    const T* owner;
};
