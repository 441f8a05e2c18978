#pragma once

#include <ode/common.h>

#include <string>

#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsSystem.h"
#include "world/AbstarctFrag.h"

template <class T>
class WormPhysics;

// One circle of a worm's chain: what the physics world sees of the worm.
// Its bounding box and camera box are the worm's, every kill it receives
// goes on to the worm, and a velocity request made on it moves the whole
// chain. It owns the rotation motor on its body, if it has one.
template <class T>
class PhysicsWormCircleObject : public PhysicsCircleObject, public AbstarctFrag {
public:
    PhysicsWormCircleObject(T* owner_, WormPhysics<T>* body_, const Vector2& centre, float radius)
        : PhysicsCircleObject(centre, radius), owner(owner_), body(body_)
    {
    }
    ~PhysicsWormCircleObject() override { DeleteMotor(); }
    PhysicsWormCircleObject(const PhysicsWormCircleObject&) = delete;
    PhysicsWormCircleObject& operator=(const PhysicsWormCircleObject&) = delete;

    // A query or surface that meets the worm finds every circle of it.
    Box2 GetAABB() const override { return body->WormBox(); }
    void SetVelocity(const Vector2& v) override { body->SetChainVelocity(v); }
    void SetVelocityAng(float w) override { body->SetChainVelocityAng(w); }
    Box2 GetCameraBox() const override { return owner->GetCameraBox(); }
    std::string GetClassName() const override { return "PhysicsWormCircleObject"; }

    void Attack(const Vector2& point) override { owner->Attack(point); }
    void Kill(const Vector2& point) override { owner->Kill(point); }
    void KillNogi(const Vector2& point) override { owner->KillNogi(point); }
    void KillMass(const Vector2& point, const Vector2& velocity) override { owner->KillMass(point, velocity); }
    void OnWater(const Vector2& point, int zLevel) override { owner->OnWater(point, zLevel); }
    using AbstarctFrag::KillLava;
    void KillLava() override { owner->KillLava(); }

    // The motor that turns the circle, made when it leads the chain.
    void AddMotor()
    {
        if (!rotationMotor)
            rotationMotor = PhysicsSystem::Instance()->world.AddMotor(GetObject());
    }
    void DeleteMotor()
    {
        if (!rotationMotor)
            return;
        // With the level's world gone first its joints went with it.
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            physics->world.DeleteJoint(rotationMotor);
        rotationMotor = nullptr;
    }

    T* owner;
    dJointID rotationMotor = nullptr;
    WormPhysics<T>* body;
};
