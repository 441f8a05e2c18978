/*
 * Lock is meant to be called once per object, since the destructor deletes just the one joint
 * stored.
 */
#include "bosses/UprightMotor.h"

#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"

UprightMotor::~UprightMotor()
{
    if (joint && PhysicsSystem::Instance())
        PhysicsSystem::Instance()->world.DeleteJoint(joint);
}

void UprightMotor::Lock(PhysicsObject& body)
{
    joint = PhysicsSystem::Instance()->world.AddMotor(body.GetObject());
}
