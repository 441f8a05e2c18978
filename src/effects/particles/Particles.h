#pragma once

#include <string>

#include "app/core/Vector2.h"

class Particle;
class Sprite;
class TextParticle;

// Makes particles with explicit motion and hands them to the particle manager.
namespace Particles {

Particle* Add(const std::string& picture, const Vector2& position, const Vector2& velocity,
              const Vector2& acceleration, float life, float angle, float angularSpeed, float scale,
              float scaleSpeed, float scaleAcceleration, bool fade, bool additive, float alpha, int z);
Particle* Add(const Sprite& picture, const Vector2& position, const Vector2& velocity,
              const Vector2& acceleration, float life, float angle, float angularSpeed, float scale,
              float scaleSpeed, float scaleAcceleration, bool fade, bool additive, float alpha, int z);
// A moving text with a life; the three floats are kept, not used.
TextParticle* Add(const std::string& text, const Vector2& position, const Vector2& velocity, float life,
                  float p1, float p2, float p3);

}  // namespace Particles
