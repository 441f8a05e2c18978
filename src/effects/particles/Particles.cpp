/*
 * Builds a particle, sets its motion and passes it to the level's ParticleManager. The overloads
 * differ in what they show: a picture by name, a ready sprite or a text. Each returns what Hand()
 * gives back, which is null without a manager.
 */
#include "effects/particles/Particles.h"

#include "effects/particles/Particle.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/TextParticle.h"

namespace {

// The manager owns the particle; without a level it ends at once.
template <typename P>
P* Hand(P* particle)
{
    // After Add() the manager owns the particle, so the returned pointer is borrowed: it must not
    // be deleted, and it goes stale once the manager releases the particle.
    ParticleManager* manager = ParticleManager::Instance();
    if (!manager) {
        delete particle;
        return nullptr;
    }
    manager->Add(particle);
    return particle;
}

}  // namespace

namespace Particles {

Particle* Add(const std::string& picture, const Vector2& position, const Vector2& velocity,
              const Vector2& acceleration, float life, float angle, float angularSpeed, float scale,
              float scaleSpeed, float scaleAcceleration, bool fade, bool additive, float alpha, int z)
{
    Particle* particle = new Particle();
    particle->Set(picture, position, velocity, acceleration, life, angle, angularSpeed, scale,
                  scaleSpeed, scaleAcceleration, fade, additive, alpha);
    // Draw() picks particles by z, so the level is set before the particle is handed over.
    particle->z = z;
    return Hand(particle);
}

Particle* Add(const Sprite& picture, const Vector2& position, const Vector2& velocity,
              const Vector2& acceleration, float life, float angle, float angularSpeed, float scale,
              float scaleSpeed, float scaleAcceleration, bool fade, bool additive, float alpha, int z)
{
    Particle* particle = new Particle();
    particle->Set(picture, position, velocity, acceleration, life, angle, angularSpeed, scale,
                  scaleSpeed, scaleAcceleration, fade, additive, alpha);
    particle->z = z;
    return Hand(particle);
}

TextParticle* Add(const std::string& text, const Vector2& position, const Vector2& velocity, float life,
                  float p1, float p2, float p3)
{
    TextParticle* particle = new TextParticle();
    // Takes no z-level, so the particle keeps the one it was constructed with.
    particle->Set(text, position, velocity, life, p1, p2, p3);
    return Hand(particle);
}

}  // namespace Particles
