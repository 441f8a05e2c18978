#pragma once

#include <string>

#include "app/core/Vector2.h"

class OrrinParticle;

// Ready-made particle effects spawned by code, without an effect file.
class ParticleEffectsFactory {
public:
    // One pooled puff that fades out over its life; the particle, or null
    // when no level takes particles.
    static OrrinParticle* Smoke(const std::string& picture, const Vector2& position, float life, int z,
                                const Vector2& velocity, const Vector2& acceleration, float alpha,
                                float size, float sizeSpeed, float spin, int blend);
    // count + 1 puffs fanned out from one side over the top to the other.
    static void SmokeDir(const std::string& picture, int z, const Vector2& position, const Vector2& unused,
                         float scale, int count);
    // A ring of eight puffs around a central cloud.
    static void ExploreParicles(const Vector2& position, int z, float scale);
    // Feathers thrown out around the position that flutter down.
    static void CreateFeatherEffects(const Vector2& position, const Vector2& acceleration,
                                     const std::string& picture, const Vector2& drift, int count,
                                     float speedMin, float speedMax, float lifeMin, float lifeMax,
                                     float distanceMin, float distanceMax, int zMin, int zMax,
                                     float sizeStart, float sizeEnd, float alphaStart, float alphaEnd);
};
