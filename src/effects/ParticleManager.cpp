/*
 * Gives access to the particle manager built last, and to none once that one has been destroyed.
 */
#include "effects/ParticleManager.h"

ParticleManager* ParticleManager::instance = nullptr;

ParticleManager::ParticleManager()
{
    instance = this;
}

ParticleManager::~ParticleManager()
{
    if (instance == this)
        instance = nullptr;
}

ParticleManager* ParticleManager::Instance()
{
    return instance;
}

std::string ParticleManager::GetClassName() const
{
    return "ParticleManager";
}

