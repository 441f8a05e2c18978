/*
 * Carries the level world's calls to the particle and grass managers. The Make methods create the
 * managers, while the updating, drawing, clearing and grass calls look up the current instance
 * each time and do nothing when there is none. Smoke goes straight to the particle factory without
 * such a check.
 */
#include "world/LevelEffects.h"

#include "effects/decoration/GrassManager.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"

BaseManager* LevelEffects::MakeEmitters()
{
    // The new object is handed to the caller; no pointer to it is kept here.
    return new ParticleSystem();
}

BaseManager* LevelEffects::MakeParticles()
{
    return new ParticleManager();
}

BaseManager* LevelEffects::MakeGrass()
{
    return new GrassManager();
}

void LevelEffects::Update()
{
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->Update();
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Update();
}

void LevelEffects::Draw(int z)
{
    if (GrassManager* grass = GrassManager::Instance())
        grass->Draw(z);
    // Draw already includes this layer's particles, after its grass, so calling DrawParticles for
    // the same z as well would draw them twice.
    DrawParticles(z);
}

void LevelEffects::DrawParticles(int z)
{
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Draw(z);
}

void LevelEffects::ClearParticles()
{
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Clear();
}

void LevelEffects::AddGrass(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
                            const Vector2& parallaxFactor, const Vector2& parallaxOrigin)
{
    if (GrassManager* grass = GrassManager::Instance())
        grass->AddGrass(points, type, zLevel, upright, widthScale, parallaxFactor, parallaxOrigin);
}

void LevelEffects::Smoke(const std::string& picture, const Vector2& position, float life, int z,
                         const Vector2& velocity, const Vector2& acceleration, float alpha, float size,
                         float sizeSpeed, float spin, int blend)
{
    ParticleEffectsFactory::Smoke(picture, position, life, z, velocity, acceleration, alpha, size, sizeSpeed, spin,
                                  blend);
}
