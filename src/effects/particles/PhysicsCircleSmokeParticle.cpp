/*
 * Extends the circle particle with a trail: after the base update, a puff is released once a short
 * pause has passed and the body has moved far enough from the last one. The fraction of life left
 * scales the needed distance and the smoke's size range, so the trail thins out as the circle
 * fades.
 */
#include "effects/particles/PhysicsCircleSmokeParticle.h"

#include <algorithm>

#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "physics/flatland/Object.h"

PhysicsCircleSmokeParticle::PhysicsCircleSmokeParticle(const std::string& pictureName, Vector2 position,
                                                       Vector2 velocity, float radius, int zLevel, float life_)
    : PhysicsCircleParticle(pictureName, position, velocity, radius, zLevel, life_, 5.0f, 0.0f, 1.0f, 1.0f, 0.0f, 2)
{
    last_puff = GetPos();
    maxVelocity = Vector2(800.0f, 800.0f);
    Flatland::ObjectProperties& p = GetObject()->properties;
    p.bounce = 0.9f;
    p.bounceVelocity = 0.0f;
    SetFriction(2000.0f);
}

void PhysicsCircleSmokeParticle::Update()
{
    PhysicsCircleParticle::Update();
    // The timer is set to 1 and loses 20 per second, so puffs are at least 0.05 seconds apart.
    puff_timer = std::max(puff_timer - 20.0f * FrameDeltaTime(), 0.0f);
    if (puff_timer > 0.0f)
        return;
    const float k = LifeFraction();
    const Vector2 centre = GetPos();
    // The distance shrinks with life: 20 units at birth, 10 at half life.
    if ((centre - last_puff).Length() > 20.0f * k) {
        puff_timer = 1.0f;
        last_puff = centre;
        Puff(k);
    }
}

void PhysicsCircleSmokeParticle::Draw()
{
    // Turned by the body's own rotation; the base class's angle is not used here.
    picture.DrawCR(GetPos(), 1.0f, GetAxisAngle(), 1.0f, 1.0f, 1.0f, Alpha());
}

std::string PhysicsCircleSmokeParticle::GetClassName() const
{
    return "PhysicsCircleSmokeParticle";
}

void PhysicsCircleSmokeParticle::Puff(float k)
{
    ParticleEffectsFactory::Smoke("smoke3.tga", GetPos(), 1.0f + fRandom(2.0f) * k, z, Vector2(0.0f, 0.0f),
                                  Vector2(0.0f, 0.0f), 2.0f * k, 0.3f + 0.5f * k, k, GetVelocity().x, 2);
}
