#pragma once

#include <string>

#include "physics/PhysicsLineObject.h"

template <class T>
class WormPhysics;

// One segment of a worm's spine. It collides with nothing; the hinges on
// it hold the chain's circles together. A velocity request made on it
// moves the whole chain.
template <class T>
class PhysicsWormLineObject : public PhysicsLineObject {
public:
    PhysicsWormLineObject(T* owner_, WormPhysics<T>* body_, const Vector2& a, const Vector2& b)
        : PhysicsLineObject(a, b), owner(owner_), body(body_)
    {
    }
    PhysicsWormLineObject(const PhysicsWormLineObject&) = delete;
    PhysicsWormLineObject& operator=(const PhysicsWormLineObject&) = delete;

    void SetVelocity(const Vector2& v) override { body->SetChainVelocity(v); }
    void SetVelocityAng(float w) override { body->SetChainVelocityAng(w); }
    Box2 GetCameraBox() const override { return owner->GetCameraBox(); }
    std::string GetClassName() const override { return "PhysicsWormLineObject"; }

    T* owner;
    WormPhysics<T>* body;
};
