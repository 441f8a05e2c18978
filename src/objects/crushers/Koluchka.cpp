/*
 * Holds a spiked ball in place until a contact sets it off, then swells it briefly and shatters
 * it. The contact handler hurts the hero, blasts enemies and starts the burst timer; Update plays
 * the opening effects, runs the timer down and throws the pieces at the end. That one timer links
 * the parts: contacts are taken only while it is -1, and Draw derives the swelling from it.
 */
#include "objects/crushers/Koluchka.h"

#include <cmath>

#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr float kMass = 1000.0f;
constexpr float kFriction = 245000.0f;
constexpr uint32_t kGroup = 924;
constexpr uint32_t kExclusion = 1057;
constexpr uint32_t kCategory = 8;
// As an exclusion mask with all bits set, it shuts out bodies of every category.
constexpr uint32_t kNothing = 0xFFFFFFFFu;
// The hero, heavy props and soft chains set it off; enemies also get a blast.
constexpr uint32_t kTriggers = 908;
constexpr uint32_t kEnemies = 2;
constexpr uint32_t kLowBits = 0xFFFF;
constexpr float kEnemyBlastRadius = 10.0f;
constexpr float kHeroThrow = 900.0f;
constexpr float kBurstRate = 5.0f;
constexpr float kShatterSpeed = 300.0f;
constexpr float kSwell = 0.4f;
constexpr float kWobble = 4.0f;
constexpr float kWobbleRate = 5.0f;

}  // namespace

Koluchka::Koluchka(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsCircleObject(GetSpriteBox().GetCentre(), kRadius),
      outline("kaluchka.ai", "kaluchka.tga", 1.0f)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kGroup, kCategory, kExclusion);
    GetObject()->properties.mass = 0.0f;
    maxVelocity = Vector2(1.0f, 1.0f);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &Koluchka::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    physics->world.Glue(GetObject());
    // Set here as well as in Update, since Draw uses position and may not wait for the first
    // update.
    position = GetAABB().GetCentre();
}

// Set off once: from now on it meets nothing.
void Koluchka::Trigger()
{
    // Exactly 1 also tells Update that the burst is new, so the smoke and sound start before the
    // first countdown step.
    burst_timer = 1.0f;
    GetObject()->properties.exclusion = kNothing;
}

void Koluchka::OnCollision(PhysicsObject* other, const Vector2& point)
{
    // A contact that still arrives after the trigger must not hurt the hero again or restart the
    // timer.
    if (burst_timer != -1.0f)
        return;
    if (Hero* hero = HeroOf(other)) {
        hero->Attack(point);
        // The throw points from the contact to the hero's centre: touched level with it on the
        // left, the hero gets (900, 0).
        hero->AddImpulse((hero->GetAABB().GetCentre() - point).Normalized() * kHeroThrow, 1.0f);
    }
    const uint32_t category = CategoryOf(other);
    if ((category & kLowBits) & kTriggers)
        Trigger();
    // The trigger mask leaves out the enemy bit, so enemies need their own call.
    if (category & kEnemies) {
        Trigger();
        RaiseBlast(this, other->GetAABB().GetCentre(), kEnemyBlastRadius);
    }
}

void Koluchka::Update()
{
    position = GetAABB().GetCentre();
    if (burst_timer == -1.0f)
        return;
    if (burst_timer == 1.0f) {
        if (ParticleSystem* effects = ParticleSystem::Instance())
            effects->PlayPS("koluchka.psx", "smoke1.tga", position, z_level, 0.0f, 0.0f);
        PlayAt("DestructBox", position, 1.0f);
    }
    CountDown(burst_timer, kBurstRate * FrameDeltaTime());
    if (burst_timer != 0.0f)
        return;
    alive = false;
    outline.MoveRotate(position, 0.0f);
    outline.Explore(position, kShatterSpeed, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 1.0f, false, z_level, false, false, 1);
}

float Koluchka::GetDrawScale() const
{
    // Grows from 1 to 1.4 as the timer runs out; at 0.5 the scale is 1.2.
    return burst_timer == -1.0f ? 1.0f : 1.0f + kSwell * (1.0f - burst_timer);
}

void Koluchka::Draw()
{
    const float wobble = kWobble * std::sin(kWobbleRate * WorldClock());
    sprite.DrawCR(position, GetDrawScale(), wobble, colour[0], colour[1], colour[2], colour[3]);
}
