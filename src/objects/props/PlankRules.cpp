/*
 * Holds the two plank rules: a contact gives the hero the plank's surface velocity, and Level acts
 * on its turning speed.
 */
#include "objects/props/PlankRules.h"

#include <ode/ode.h>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

void CarryHero(PhysicsBoxObject& plank, PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (!hero || !hero->TestDownIntersection(point))
        return;
    dVector3 v;
    dBodyGetPointVel(plank.GetObject()->GetBody(), point.x, point.y, 0.0f, v);
    hero->carrier_velocity = Vector2(v[0], v[1]);
}

// At 30 degrees axisY.x is -0.5, so a 0.02 s frame changes the turning speed by -0.01.
void Level(PhysicsBoxObject& plank, float braking)
{
    plank.UpdateBreakingAngular(braking);
    // The second axis's x is -sin of the plank's angle.
    plank.SetVelocityAng(plank.GetVelocityAng() + plank.GetABox().axisY.x * FrameDeltaTime());
}
