#include "world/ComboManager.h"

ComboManager* ComboManager::instance = nullptr;

ComboManager::ComboManager()
{
    instance = this;
}

ComboManager::~ComboManager()
{
    if (instance == this)
        instance = nullptr;
}

ComboManager* ComboManager::Instance()
{
    return instance;
}

std::string ComboManager::GetClassName() const
{
    return "ComboManager";
}

