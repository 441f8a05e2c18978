/*
 * Splits the work between a circle body and a timer: the body, handed to the physics system in the
 * constructor, supplies the position, while Update runs down life and advances the angle. Draw
 * combines the two and derives opacity and size from the fraction of life left, so the fade needs
 * no state besides life.
 */
#include "effects/particles/PhysicsCircleParticle.h"

#include <algorithm>

#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

PhysicsCircleParticle::PhysicsCircleParticle(const std::string& pictureName, Vector2 position, Vector2 velocity,
                                             float radius, int zLevel, float life_, float startAlpha, float endAlpha,
                                             float startSize, float endSize, float spin_, int blendMode)
    : PhysicsCircleObject(position, radius),
      start_alpha(startAlpha),
      end_alpha(endAlpha),
      start_size(startSize),
      end_size(endSize),
      spin(spin_),
      angle(fRandom(360.0f)),
      life(life_),
      initial_life(life_)
{
    picture.Load(pictureName, 0);
    picture.blend = static_cast<unsigned>(blendMode);
    z = zLevel;
    SetMass(15.0f);
    SetFriction(0.0f);
    SetContactMasks(0.0f, 1u, 1u, 64u, static_cast<uint32_t>(-2));
    maxVelocity = Vector2(100.0f, 100.0f);
    PhysicsSystem::Instance()->Add(this);
    SetVelocity(velocity);
}

PhysicsCircleParticle::~PhysicsCircleParticle() = default;

float PhysicsCircleParticle::LifeFraction() const
{
    return initial_life > 0.0f ? life / initial_life : 0.0f;
}

float PhysicsCircleParticle::Alpha() const
{
    // The clamp comes after the mix, so a start alpha above 1 delays the fade: going from 5 to 0,
    // half the life left gives 2.5 and draws as 1, and the picture turns translucent only below a
    // fifth.
    return std::clamp(end_alpha + (start_alpha - end_alpha) * LifeFraction(), 0.0f, 1.0f);
}

void PhysicsCircleParticle::Update()
{
    const float dt = FrameDeltaTime();
    // Stops at exactly 0, which ends the particle and keeps the life fraction from going negative.
    life = std::max(life - dt, 0.0f);
    angle += spin * dt;
}

void PhysicsCircleParticle::Draw()
{
    const float k = LifeFraction();
    const float size = end_size + (start_size - end_size) * k;
    picture.DrawCR(GetPos(), size, angle, 1.0f, 1.0f, 1.0f, Alpha());
}

bool PhysicsCircleParticle::IsEndOfLife()
{
    return life <= 0.0f;
}

Box2 PhysicsCircleParticle::GetCameraBox() const
{
    return GetAABB();
}

std::string PhysicsCircleParticle::GetClassName() const
{
    return "PhysicsCircleParticle";
}
