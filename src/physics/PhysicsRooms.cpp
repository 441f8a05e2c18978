#include "physics/PhysicsRooms.h"

PhysicsRooms* PhysicsRooms::current = nullptr;

PhysicsRooms* PhysicsRooms::Current()
{
    return current;
}

void PhysicsRooms::Install(PhysicsRooms* rooms)
{
    current = rooms;
}

void PhysicsRooms::Uninstall(const PhysicsRooms* rooms)
{
    if (current == rooms)
        current = nullptr;
}
