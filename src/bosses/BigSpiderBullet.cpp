/*
 * Flies a web ball in a straight line, leaving a trail, until it first touches something.
 * OnCollision only hurts the hero and sets hit; the next Update bursts the ball into pieces, plays
 * the effect and sound, and clears alive.
 */
#include "bosses/BigSpiderBullet.h"

#include <ode/objects.h>

#include "app/log/Globals.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr const char* kPicture = "spider_web.tga";
constexpr const char* kTrail = "spider_web.tga.blur";
constexpr int kZLevel = 3;
constexpr float kMass = 1000.0f;
constexpr float kFriction = 1000.0f;
// The bodies keep the physics world's usual bounce.
const float kBodyBounce = Flatland::ObjectProperties().bounce;
constexpr uint32_t kMask = 15;
constexpr uint32_t kCategory = 2;
// Through enemies and bosses, web threads and the bit of value 16.
constexpr uint32_t kExclusion = 1042;
constexpr float kTrailLife = 0.4f;
constexpr float kTrailAlpha = 0.3f;
constexpr float kBurstSpeed = 100.0f;
constexpr int kPiecesZ = 8;
constexpr int kEffectZ = 9;

}  // namespace

BigSpiderBullet::BigSpiderBullet(const Vector2& position, const Vector2& direction, const AILoader& shape)
    : LoadedGameObject(kPicture, position, kZLevel), PhysicsCircleObject(position, kRadius),
      velocity(direction * kSpeed), spin(fRandom(360.0f)), outline(shape)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(kBodyBounce, kMask, kMask, kCategory, kExclusion);
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    collisionEvent.Add(delegates.NewDelegate(this, &BigSpiderBullet::OnCollision));
    PhysicsSystem::Instance()->Add(this);
    SetVelocity(velocity);
}

void BigSpiderBullet::Update()
{
    if (!alive)
        return;
    // Set anew each frame, so nudges from the physics do not bend or slow the flight.
    SetVelocity(velocity);
    position = GetAABB().GetCentre();
    if (ParticleManager* particles = ParticleManager::Instance()) {
        OrrinParticle* trail = OrrinParticle::Alloc();
        // The puff has no speed of its own and stays behind as the ball moves on, which draws the
        // trail.
        trail->InitVel(kTrail, position, Vector2(0.0f, 0.0f), kTrailLife, kTrailAlpha, -1.0f, 1.0f, 0.0f);
        trail->z = z_level;
        particles->Add(trail);
    }
    if (!hit)
        return;
    // The pieces must be moved to the ball's present position before they are thrown apart.
    outline.MoveRotate(position, 0.0f);
    outline.Explore(position, kBurstSpeed, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 1.0f, true, kPiecesZ, false, false, 0);
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("spider_web.psx", "smoke2.tga", position, kEffectZ, 0.0f);
    alive = false;
    PlayAt("BigSpiderWeb", position, 1.0f);
}

// Only the first contact counts: a ball that met a wall first no longer hurts the hero, and he is
// hit at most once per ball.
void BigSpiderBullet::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (hit || !alive)
        return;
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
    hit = true;
}

void BigSpiderBullet::Draw()
{
    // Here spin is a fixed angle drawn at random in the constructor, not a turning speed.
    sprite.DrawCR(position, 1.0f, spin, colour[0], colour[1], colour[2], colour[3]);
}
