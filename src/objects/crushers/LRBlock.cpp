/*
 * Turns the inherited block into one that swings sideways about its origin, driven by a sine speed
 * and stopped at both ends of its travel. Rejoin gives the body a horizontal slider and this
 * class's contact handler. Update sets the speed, clamps the position and uses one latch per end
 * so that dust and sound come once per arrival. The contact handler carries, blocks or crushes the
 * hero.
 */
#include "objects/crushers/LRBlock.h"

#include <cmath>

#include "app/log/Globals.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

// Slightly more than the travel, so that the block reaches each end and
// thumps there before the sine turns.
constexpr float kOvershoot = 1.01f;
constexpr float kDustStep = 10.0f;
constexpr int kDustZ = 12;

}  // namespace

LRBlock::LRBlock(File& file, const std::string& key) : UDBlock(file, key)
{
    Rejoin(origin);
    left_latch = right_latch = kArmed;
}

void LRBlock::Halt()
{
    body->SetVelocity(Vector2(0.0f, 0.0f));
    body->SetVelocityAng(0.0f);
}

void LRBlock::Rejoin(const Vector2& at)
{
    Flatland::World& world = PhysicsSystem::Instance()->world;
    // The old slider goes before the body is moved, so that it cannot hold the body to its former
    // line.
    world.DeleteJoint(axis);
    body->MoveTo(at);
    // The slider runs through the body where it stands.
    axis = world.AnchorAxis(body->GetObject(), Flatland::vec2(1.0f, 0.0f));
    Halt();
    // Clearing first drops the handler already there; without it, a second Rejoin would leave two
    // and handle a contact twice.
    body->collisionEvent.Clear();
    body->collisionEvent.Add(delegate_provider.NewDelegate(this, &LRBlock::OnCollision));
}

void LRBlock::Update()
{
    // Puts the height back on each update, whatever contacts have done to it, and leaves x alone.
    body->MoveTo(Vector2(body->GetAABB().GetCentre().x, origin.y));
    const Hero* hero = Hero::Instance();
    if (hero && hero->IsDead()) {
        Halt();
        return;
    }
    body->SetVelocity(Vector2(SineSpeed() * kOvershoot, 0.0f));
    body->SetVelocityAng(0.0f);
    const float d = body->GetAABB().GetCentre().x - origin.x;
    if (d > travel)
        Stop(origin + Vector2(travel, 0.0f), right_latch);
    else if (d < -travel)
        Stop(origin - Vector2(travel, 0.0f), left_latch);
    Fire(left_latch, &LRBlock::BuildLeftParticles);
    Fire(right_latch, &LRBlock::BuildRightParticles);
    // Moving away from an end arms it again.
    const float vx = body->GetVelocity().x;
    // The speed is read after Stop, so a block just halted at an end has 0 and rearms neither
    // side.
    if (vx < 0.0f)
        right_latch = kArmed;
    if (vx > 0.0f)
        left_latch = kArmed;
}

void LRBlock::Stop(const Vector2& at, int& latch)
{
    // Can run on several updates while the sine still points outwards; the latch moves on from
    // kArmed alone, so a finished thump is not repeated.
    body->SetVelocity(Vector2(0.0f, 0.0f));
    body->MoveTo(at);
    if (latch == kArmed)
        latch = kReached;
}

void LRBlock::Fire(int& latch, void (LRBlock::*particles)())
{
    if (latch != kReached)
        return;
    latch = kDone;
    (this->*particles)();
    PlayAt("PressHit", body->GetAABB().GetCentre(), 1.0f);
}

void LRBlock::BuildSideParticles(float x)
{
    const Box2 box = body->GetAABB();
    // A random start below 10 keeps the puffs from lining up: a side 45 high with a start of 3
    // gets five, at 3, 13, 23, 33 and 43.
    for (float h = fRandom(kDustStep); h < box.GetHeight(); h += kDustStep)
        ParticleEffectsFactory::Smoke("smoke1.tga", Vector2(x, box.min.y + h), 0.5f + fRandom(1.0f), kDustZ,
                                      Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 0.5f, 0.6f, 0.5f,
                                      fRandom(200.0f) - 100.0f, 2);
}

void LRBlock::BuildLeftParticles()
{
    BuildSideParticles(body->GetAABB().min.x);
}

void LRBlock::BuildRightParticles()
{
    BuildSideParticles(body->GetAABB().max.x);
}

void LRBlock::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (!hero || hero->IsDead())
        return;
    const Vector2 v = body->GetVelocity();
    const float heroVx = hero->GetVelocity().x;
    if (hero->TestDownIntersection(point))
        hero->carrier_velocity = v;
    const bool left = hero->TestLeftIntersection(point);
    const bool right = hero->TestRightIntersection(point);
    // Speeds are compared, not signs: with the block at 50 and the hero at 30, the hero is still
    // being run into from the left and is stopped.
    if (left && heroVx < v.x)
        hero->SetVelocityH(0.0f);
    if (right && heroVx > v.x)
        hero->SetVelocityH(0.0f);
    // Pushed into a wall on the far side: squeezed.
    bool squeezed = false;
    // The block pushes only when it moves towards the hero; a contact on the hero's opposite side
    // then means there is no room left.
    if (left && v.x > 0.0f) {
        hero->OnCollistionLeft(body, point);
        squeezed = hero->RightContact() != 0;
    } else if (right && v.x < 0.0f) {
        hero->OnCollistionRight(body, point);
        squeezed = hero->LeftContact() != 0;
    }
    if (squeezed) {
        Halt();
        hero->Kill();
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }
}

Box2 LRBlock::GetCameraBox() const
{
    return LoadedGameObject::GetCameraBox().GetExtBos(Vector2(std::fabs(travel), std::fabs(travel)));
}

// The phase is kept: the block resumes the sine of the world's clock.
void LRBlock::FinishRestore()
{
    // The sine sets speed, not position, so a block put back at the origin in mid-swing may run
    // off-centre until Stop catches it at an end.
    Rejoin(origin);
    left_latch = right_latch = kArmed;
}
