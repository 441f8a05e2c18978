#include "world/PortalManager.h"

PortalManager* PortalManager::portal_manager = nullptr;

PortalManager::PortalManager()
{
    portal_manager = this;
}

PortalManager::~PortalManager()
{
    if (portal_manager == this)
        portal_manager = nullptr;
}

PortalManager* PortalManager::Instance()
{
    return portal_manager;
}

std::string PortalManager::GetClassName() const
{
    return "PortalManager";
}

// No room is built yet, so the current room never changes by itself.
void PortalManager::Update(const Vector2&, bool force)
{
    if (force)
        roomChangedEvent.Raise();
}

bool PortalManager::TestIntersection(const Box2&) const
{
    return false;
}
