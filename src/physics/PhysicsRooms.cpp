/*
 * Hands install, lookup and removal of the level's rooms to the Current slot for PhysicsRooms,
 * which the bodies ask through Current().
 */
#include "physics/PhysicsRooms.h"

#include "app/events/Current.h"

PhysicsRooms* PhysicsRooms::Current()
{
    return ::Current<PhysicsRooms>::Get();
}

void PhysicsRooms::Install(PhysicsRooms* rooms)
{
    ::Current<PhysicsRooms>::Set(rooms);
}

void PhysicsRooms::Uninstall(const PhysicsRooms* rooms)
{
    ::Current<PhysicsRooms>::Clear(rooms);
}
