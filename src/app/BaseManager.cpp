/*
 * Gives the manager base its destructor and a fixed class name.
 */
#include "app/BaseManager.h"

BaseManager::~BaseManager() = default;

std::string BaseManager::GetClassName() const
{
    return "BaseManager";
}
