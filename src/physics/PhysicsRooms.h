#pragma once

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"

// The level's rooms as the bodies see them: whether a box reaches the area
// in view, and the event raised when that area changes. The room manager
// installs itself here while it exists; without one there are no rooms to
// sleep in.
class PhysicsRooms {
public:
    PhysicsRooms() = default;
    virtual ~PhysicsRooms() = default;
    PhysicsRooms(const PhysicsRooms&) = delete;
    PhysicsRooms& operator=(const PhysicsRooms&) = delete;

    // The installed rooms, or null.
    static PhysicsRooms* Current();
    static void Install(PhysicsRooms* rooms);
    // Forgets the rooms when they are the installed ones.
    static void Uninstall(const PhysicsRooms* rooms);

    virtual bool TestIntersection(const Box2& box) const = 0;

    // Every physics object subscribes its room hook when it is made.
    CDelegate0<void> roomChangedEvent;
};
