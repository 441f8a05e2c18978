/*
 * Anchors the virtual destructor and supplies the name managers report unless they override it.
 */
#include "app/events/BaseManager.h"

BaseManager::~BaseManager() = default;

std::string BaseManager::GetClassName() const
{
    return "BaseManager";
}
