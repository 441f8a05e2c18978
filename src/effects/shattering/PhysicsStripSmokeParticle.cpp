/*
 * Adds timed smoke to the strip piece: the base update runs first, so the life fraction that sets
 * the rate and size of the puffs is this frame's.
 */
#include "effects/shattering/PhysicsStripSmokeParticle.h"

#include "world/FrameStep.h"
#include "effects/particles/ParticleEffectsFactory.h"

void PhysicsStripSmokeParticle::Update()
{
    PhysicsStripParticle::Update();
    const float k = LifeFraction();
    // A fresh piece puffs about every 0.1 seconds and one at half life every 0.2; at life 0 the
    // timer stands still.
    smoke_timer -= 10.0f * FrameDeltaTime() * k;
    if (smoke_timer < 0.0f) {
        smoke_timer = 1.0f;
        Puff(k);
    }
}

std::string PhysicsStripSmokeParticle::GetClassName() const
{
    return "PhysicsStripSmokeParticle";
}

void PhysicsStripSmokeParticle::Puff(float k)
{
    ParticleEffectsFactory::Smoke("smoke6.tga", GetPos(), k, z, Vector2(0.0f, 20.0f), Vector2(0.0f, 0.0f), 0.3f * k,
                                  0.1f + 0.4f * k, 3.0f * k, GetVelocity().x, 2);
}
