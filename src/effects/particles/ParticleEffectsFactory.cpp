/*
 * Ready-made effects are assembled here from single particles with randomised life, size or
 * direction. Smoke and the feathers fill a particle themselves and give it to the particle
 * manager, SmokeDir repeats Smoke in a fan, and the explosion goes through Particles::Add. Without
 * a manager, Smoke returns null and no feathers are made.
 */
#include "effects/particles/ParticleEffectsFactory.h"

#include <cmath>

#include "app/log/Globals.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/Particles.h"
#include "effects/particles/PeroParticle.h"

namespace {

constexpr float kTwoPi = 6.2831855f;

}  // namespace

OrrinParticle* ParticleEffectsFactory::Smoke(const std::string& picture, const Vector2& position,
                                             float life, int z, const Vector2& velocity,
                                             const Vector2& acceleration, float alpha, float size,
                                             float sizeSpeed, float spin, int blend)
{
    // Checked before Alloc, which would otherwise mark a pool slot as used with no manager to
    // release it.
    ParticleManager* manager = ParticleManager::Instance();
    if (!manager)
        return nullptr;
    OrrinParticle* particle = OrrinParticle::Alloc();
    particle->InitGravRot(picture, position, velocity, acceleration, life, alpha, -1.0f, size, sizeSpeed,
                          fRandom(360.0f), spin);
    particle->SetBlendFunc(static_cast<unsigned>(blend));
    particle->z = z;
    // The manager owns the particle from here on; the returned pointer serves for further
    // adjustment and must not be deleted by the caller.
    manager->Add(particle);
    return particle;
}

void ParticleEffectsFactory::SmokeDir(const std::string& picture, int z, const Vector2& position,
                                      const Vector2&, float scale, int count)
{
    // The bound is inclusive, so a count of 4 makes five puffs, at -90, -45, 0, 45 and 90 degrees.
    // A negative count makes none.
    for (int i = 0; i <= count; ++i) {
        // A single puff (count 0) goes straight up.
        const float t = count > 0 ? static_cast<float>(i) / static_cast<float>(count) : 0.5f;
        const float a = (t * 180.0f - 90.0f) * kDegToRad;
        const float r = 20.0f + fRandom(20.0f);
        // The 0.3 flattens the fan: the outer puffs move sideways at full speed, the middle one
        // rises at under a third of it.
        const Vector2 velocity = Vector2(-r * std::sin(a), 0.3f * r * std::cos(a)) * scale;
        const float life = 0.5f + fRandom(1.0f);
        Smoke(picture, position, life, z, velocity, Vector2(0.0f, -20.0f) * scale, 0.5f, 0.4f * scale,
              0.5f * scale, (t - 0.5f) * 400.0f, 1);
    }
}

void ParticleEffectsFactory::ExploreParicles(const Vector2& position, int z, float scale)
{
    // Counted, not summed: adding the step in floats stays short of a full
    // turn after eight steps and would make a ninth puff over the first.
    for (int i = 0; i < 8; ++i) {
        // Steps of an eighth of a turn, in radians.
        const float a = static_cast<float>(i) * 0.7853982f;
        const Vector2 o = Vector2(std::cos(a), std::sin(a)) * 8.0f;
        const Vector2 v = o.Normalized() * (50.0f * scale);
        const float life = 0.7f + fRandom(0.5f) * scale;
        const float angle = fRandom(kTwoPi);
        const float spin = fRandom(720.0f) - 260.0f;
        const float size = 0.6f + fRandom(1.0f) * scale;
        // The acceleration of half the velocity, reversed, would stop a puff after 2 seconds. At
        // scale 1 it lives 1.2 seconds at most, so it slows down without turning back.
        Particles::Add("smoke5.tga", position + o, v, v * -0.5f, life, angle, spin, size, -0.4f, 1.0f, true,
                       true, 1.0f, z);
    }
    Particles::Add("smoke1.tga", position, Vector2(), Vector2(), 1.0f, fRandom(kTwoPi), 0.0f, 2.0f, 0.3f,
                   0.0f, true, true, 1.0f, z);
}

void ParticleEffectsFactory::CreateFeatherEffects(const Vector2& position, const Vector2& acceleration,
                                                  const std::string& picture, const Vector2& drift,
                                                  int count, float speedMin, float speedMax,
                                                  float lifeMin, float lifeMax, float distanceMin,
                                                  float distanceMax, int zMin, int zMax,
                                                  float sizeStart, float sizeEnd, float alphaStart,
                                                  float alphaEnd)
{
    ParticleManager* manager = ParticleManager::Instance();
    if (!manager)
        return;
    for (int i = 0; i < count; ++i) {
        PeroParticle* feather = new PeroParticle();
        feather->phase = fRandom(10.0f);
        // Separate statements fix the order of the random draws, which C++ leaves open between
        // arguments of one call.
        const float ux = fRandom(2.0f) - 1.0f;
        const float uy = fRandom(2.0f) - 1.0f;
        const Vector2 u = Vector2(ux, uy).Normalized();
        const float distance = distanceMin + fRandom(1.0f) * (distanceMax - distanceMin);
        // The same direction serves for the start offset and the burst, so with positive distances
        // and speeds the feathers fly outward.
        feather->position = position + u * distance;
        feather->drift_velocity = drift;
        feather->acceleration = acceleration;
        feather->start_alpha = alphaStart;
        feather->end_alpha = alphaEnd;
        feather->alpha = alphaStart;
        feather->start_size = sizeStart;
        feather->end_size = sizeEnd;
        feather->size = sizeStart;
        feather->k = 1.0f;
        feather->sprite.Load(picture, 0);
        // A rate per second, the inverse of the life: limits of 2 and 4 with a draw of 0.5 give 3
        // seconds and a rate of about 0.33. The small term keeps the division finite when both
        // limits are 0.
        feather->decay_rate = 1.0f / (lifeMin + 1e-5f + fRandom(1.0f) * (lifeMax - lifeMin));
        feather->burst_velocity = u * (speedMin + fRandom(1.0f) * (speedMax - speedMin));
        // The cast drops the fraction, so limits of 3 and 5 give 3 or 4, and 5 only if the draw
        // reaches 1.
        feather->z = zMin + static_cast<int>(fRandom(1.0f) * static_cast<float>(zMax - zMin));
        manager->Add(feather);
    }
}
