/*
 * Turns the water surface into lava by replacing its pictures, its effect on bodies and its drops.
 * Update collects the bodies once, applies lava physics, lets the inherited code make waves and
 * splashes from the same list, and then refreshes the surface shape.
 */
#include "effects/water/SplineLava.h"

#include "world/LevelHero.h"
#include "physics/PhysicsObject.h"
#include "world/AbstarctFrag.h"

namespace {

constexpr float kFeetBelow = 30.0f;
constexpr float kLift = 2600.0f;

}  // namespace

// The water constructor has already built the surface and loaded its own pictures; the loads here
// replace two of them, and back_picture stays.
SplineLava::SplineLava(File& file, const std::string& name) : SplineWater(file, name)
{
    surface_animation.Load("lava0000.anm");
    surface_animation.SetRepeat(true, false);
    body_picture.Load("lava0_128.tga");
}

void SplineLava::Update()
{
    std::deque<PhysicsObject*> bodies = FindBodies();
    UpdatePhysics(bodies);
    UpdateWaves(bodies);
    UpdateWater();
}

void SplineLava::UpdatePhysics(std::deque<PhysicsObject*>& list)
{
    if (LevelHero* hero = LevelHero::Instance()) {
        PhysicsHeroObject* body = hero->GetHeroPhysics();
        // Tests a point 30 below the hero's position, so the lava kills before that position
        // itself is under the surface.
        if (TestIntersection(body->GetPos() - Vector2(0.0f, kFeetBelow))) {
            hero->Kill();
            body->SetVelocity(Vector2(0.0f, 0.0f));
        }
    }
    const float dt = DeltaTime();
    for (PhysicsObject* body : list) {
        if (!body)
            continue;
        AbstarctFrag* enemy = dynamic_cast<AbstarctFrag*>(body);
        if (enemy && TestIntersection(body->GetAABB().GetCentre()))
            enemy->KillLava();
        if (body->userFlags & kFloatsInLava)
            FloatBody(*body, dt);
    }
}

// Lifted while the body's centre lies below the middle of the surface.
void SplineLava::FloatBody(PhysicsObject& body, float dt)
{
    body.UpdateBreakingAngular(1.0f);
    // The height of the middle column, waves included, stands for the whole surface, whatever the
    // body's x.
    const float surface = MovingY(static_cast<int>(columns.size()) / 2) - 10.0f;
    if (surface <= body.GetAABB().GetCentre().y)
        return;
    // Speed is limited to -200..400 before the lift is added, so a fast fall cannot outweigh it
    // for long. In a frame of 0.02 seconds the lift adds 52.
    if (body.GetVelocity().y < -200.0f)
        body.SetVelocityV(-200.0f);
    if (body.GetVelocity().y > 400.0f)
        body.SetVelocityV(400.0f);
    body.SetVelocityV(body.GetVelocity().y + kLift * dt);
}

bool SplineLava::BulkParicles(const Vector2& point, float width, float speed, float, int count)
{
    static const DropStyle kLava = {"lava_particle.tga", false, false, 0.4f, 0.7f, true};
    return BulkDrops(point, width, speed, count, kLava);
}
