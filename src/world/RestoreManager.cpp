#include "world/RestoreManager.h"

RestoreManager* RestoreManager::instance = nullptr;

RestoreManager::RestoreManager()
{
    instance = this;
}

RestoreManager::~RestoreManager()
{
    if (instance == this)
        instance = nullptr;
}

RestoreManager* RestoreManager::Instance()
{
    return instance;
}

std::string RestoreManager::GetClassName() const
{
    return "RestoreManager";
}

