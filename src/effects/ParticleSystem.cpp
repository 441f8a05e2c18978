/*
 * The constructor registers the object as the current one, and the destructor clears that entry
 * only if it is still its own.
 */
#include "effects/ParticleSystem.h"

ParticleSystem* ParticleSystem::instance = nullptr;

ParticleSystem::ParticleSystem()
{
    instance = this;
}

ParticleSystem::~ParticleSystem()
{
    if (instance == this)
        instance = nullptr;
}

ParticleSystem* ParticleSystem::Instance()
{
    return instance;
}

std::string ParticleSystem::GetClassName() const
{
    return "ParticleSystem";
}

