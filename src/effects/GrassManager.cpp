/*
 * Keeps a pointer to the newest grass manager; destroying an older one leaves that pointer as it
 * is.
 */
#include "effects/GrassManager.h"

GrassManager* GrassManager::instance = nullptr;

GrassManager::GrassManager()
{
    instance = this;
}

GrassManager::~GrassManager()
{
    if (instance == this)
        instance = nullptr;
}

GrassManager* GrassManager::Instance()
{
    return instance;
}

std::string GrassManager::GetClassName() const
{
    return "GrassManager";
}

