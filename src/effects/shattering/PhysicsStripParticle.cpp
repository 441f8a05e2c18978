/*
 * Runs one polygon piece as both a physics body and a particle. The constructor sets up the body
 * and its motion; after that Update ages the piece and derives its opacity from the life left, and
 * Draw reads the body's current points, so the picture follows the simulation. Running out of life
 * and leaving the view both end in life 0, which IsEndOfLife reports.
 */
#include "effects/shattering/PhysicsStripParticle.h"

#include <algorithm>
#include <cmath>

#include "world/FrameStep.h"
#include "effects/particles/ParticleManager.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"

namespace {

// Floats in water.
constexpr uint32_t kFloatsInWater = 2;

}  // namespace

PhysicsStripParticle::PhysicsStripParticle(const Vector2& centre, const Sprite& picture_,
                                           const std::vector<Vector2>& vertices, const std::vector<Vector2>& uvs_,
                                           int zLevel, Vector2 velocity, float spin, float life_, float startAlpha,
                                           bool fadeOut, bool collide)
    : PhysicsStripObject(vertices, centre),
      picture(picture_),
      start_alpha(startAlpha),
      end_alpha(fadeOut ? 0.0f : 1.0f),
      life(life_),
      initial_life(life_),
      uvs(uvs_)
{
    z = zLevel;
    SetMass(5.0f);
    SetFriction(1500.0f);
    // Without collide both masks are 0; the body still moves in the physics system.
    const uint32_t masks = collide ? 41u : 0u;
    SetContactMasks(0.6f, masks, masks, collide ? 64u : 0u, collide ? static_cast<uint32_t>(-34) : 0xFFFFFFFFu);
    SetPass(4);
    PhysicsSystem::Instance()->Add(this);
    SetVelocity(velocity);
    // The body takes radians per second, so one unit of spin is two degrees per second: a spin of
    // 90 gives pi, half a turn per second.
    dBodySetAngularVel(GetObject()->GetBody(), 0.0f, 0.0f, spin * static_cast<float>(M_PI) / 90.0f);
    ParticleManager* manager = ParticleManager::Instance();
    if (manager && manager->ManyPhysicsPariscles()) {
        // With many pieces about, each lives a third as long. initial_life must shrink too, or
        // LifeFraction would start at a third and the piece would appear already faded.
        life /= 3.0f;
        initial_life = life;
    }
    alpha = 1.0f;
    userFlags |= kFloatsInWater;
    maxVelocity = Vector2(500.0f, 500.0f);
}

PhysicsStripParticle::~PhysicsStripParticle() = default;

float PhysicsStripParticle::LifeFraction() const
{
    return initial_life > 0.0f ? life / initial_life : 0.0f;
}

void PhysicsStripParticle::Update()
{
    life = std::max(life - FrameDeltaTime(), 0.0f);
    // Blends from start_alpha to end_alpha as life runs down, then clamps. With 2 and 0 the blend
    // is 1 at half life, so the piece is opaque for the first half and fades in the second.
    alpha = std::clamp(end_alpha + (start_alpha - end_alpha) * LifeFraction(), 0.0f, 1.0f);
    if (braking) {
        UpdateBreakingLinear(750.0f);
        UpdateBreakingAngular(4.2f);
    }
    Camera* camera = Camera::Instance();
    // A piece out of view is ended at once; without a camera it simply lives out its time.
    if (life > 0.02f && camera && !GetAABB().TestIntersection(camera->GetBox()))
        life = 0.0f;
}

void PhysicsStripParticle::Draw()
{
    // Limits the fan to points that have a texture coordinate; fewer than three draw nothing. Five
    // points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    const int n = std::min(GetPointsCount(), static_cast<int>(uvs.size()));
    for (int k = 1; k + 1 < n; ++k)
        picture.DrawTriangle(GetPoint(0), uvs[0], GetPoint(k), uvs[k], GetPoint(k + 1), uvs[k + 1], 1.0f, 1.0f, 1.0f,
                             alpha);
}

bool PhysicsStripParticle::IsEndOfLife()
{
    return life <= 0.0f;
}

Box2 PhysicsStripParticle::GetCameraBox() const
{
    return GetAABB();
}

std::string PhysicsStripParticle::GetClassName() const
{
    return "PhysicsStripParticle";
}
