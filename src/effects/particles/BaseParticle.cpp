/*
 * Destroying a particle frees its pool slot; heap particles stay unchanged.
 */
#include "effects/particles/BaseParticle.h"

BaseParticle::~BaseParticle()
{
    if (pool_state == kPoolUsed)
        pool_state = kPoolFree;
}
