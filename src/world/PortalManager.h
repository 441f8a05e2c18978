#pragma once

#include <string>

#include "app/BaseManager.h"
#include "app/Box2.h"
#include "app/CDelegate.h"
#include "app/Vector2.h"

// The level's rooms: physics bodies outside the current room and its
// neighbours sleep. A per-level manager and a singleton.
class PortalManager : public BaseManager {
public:
    PortalManager();
    ~PortalManager() override;

    // Null while no level exists.
    static PortalManager* Instance();
    std::string GetClassName() const override;

    // Room switching for the view centre; force raises the room-changed
    // event even when the room stays.
    void Update(const Vector2& centre, bool force);
    // Whether the box reaches the area the current room shows; false while
    // no room is current.
    bool TestIntersection(const Box2& box) const;
    // Forgets every room.
    void Clear() {}

    // Every physics object subscribes its room hook when it is made.
    CDelegate0<void> roomChangedEvent;

    static PortalManager* portal_manager;
};
