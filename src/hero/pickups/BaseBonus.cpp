/*
 * Gives each pick-up a circle body in the physics world and a per-update step that counts down the
 * delay, tests for the hero, applies the magnet and brakes the body. Taking is found by the
 * overlap test in Update, not by a contact, and ends in the virtual OnPakoCD. EnableMoveCenter
 * only arms a counter, which later updates turn into velocity. A derived Update that skips the
 * base step therefore stops the delay, the touch and the magnet together.
 */
#include "hero/pickups/BaseBonus.h"

#include "app/engine/GameEngine.h"
#include "graphics/SimpleSprite.h"
#include "hero/pickups/MagnetPull.h"
#include "physics/PhysicsHeroObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kMass = 1500.0f;
constexpr float kTakeableMass = 100.0f;
constexpr float kFriction = 10000.0f;
constexpr uint32_t kMeets = 953;
constexpr uint32_t kCategory = 0x10;
// The bit of value 1 (the level's lines and walls) is let in once the
// pick-up delay is over.
constexpr uint32_t kExclusion = 0x200007;
constexpr uint32_t kWalls = 0x1;
constexpr float kMaxSpeed = 700.0f;
constexpr uint32_t kFloats = 0x2;
constexpr int kShadowKind = 1;
constexpr int kMagnetFrames = 3;
constexpr float kBraking = 90.0f;
constexpr float kGlowScale = 0.5f;
constexpr float kGlowSpin = 70.0f;
constexpr float kGlowAlpha = 0.125f;
constexpr unsigned kAdditive = 1;

}  // namespace

BaseBonus::BaseBonus(const Vector2& position_, const Vector2& velocity, float radius, int z_)
    : LoadedGameObject("empty.tga", position_, z_), PhysicsCircleObject(position_, radius), z(z_)
{
    back_glow.Load("bonus_back.png");
    back_glow.blend = kAdditive;
    SetMass(kMass);
    SetFriction(kFriction);
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.bounce = 0.0f;
    body.bounceVelocity = 0.0f;
    body.group = kMeets;
    body.frictionMask = kMeets;
    body.category = kCategory;
    body.exclusion = kExclusion;
    SetPass(2);
    maxVelocity = Vector2(kMaxSpeed, kMaxSpeed);
    userFlags |= kFloats;
    // Subscribed first: only then does the physics system install the
    // contact callback.
    collisionEvent.Add(delegate_provider.NewDelegate(this, &BaseBonus::OnCollision));
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(this);
    SetVelocity(velocity);
    MoveTo(position_);
    if (Game* game = Game::Instance())
        game->explosion.Add(delegate_provider.NewDelegate(this, &BaseBonus::OnExplore));
    shadow_build = true;
    shadow_value2 = kShadowKind;
}

void BaseBonus::Keep(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

void BaseBonus::KeepFrames(const AnimatedSprite& animation)
{
    for (const Sprite* frame : animation.frames)
        Keep(*frame);
}

void BaseBonus::LoadPicture(const std::string& animation)
{
    picture.Load(animation);
    // The copy is taken after the load, so both start from the same frames.
    shadow_picture = picture;
}

void BaseBonus::OnPakoCD()
{
    alive = false;
}

void BaseBonus::OnEndLifeTime()
{
    alive = false;
}

void BaseBonus::OnCollision(PhysicsObject*, const Vector2&) {}

void BaseBonus::OnExplore(GameObject*, const Vector2&, float) {}

void BaseBonus::EnableMoveCenter(const Vector2& point)
{
    // A pull during the delay is dropped, not kept for later.
    if (pick_delay > 0.0f)
        return;
    magnet_frames = kMagnetFrames;
    magnet_point = point;
}

void BaseBonus::Update()
{
    const float dt = FrameDeltaTime();
    pick_delay -= dt;
    // The delay is pinned at -1, so this branch runs again on every later update: 0.05 at steps of
    // 0.02 goes 0.03, 0.01, then -1. Clearing the bit twice does no harm, but a mass set elsewhere
    // is overwritten each time.
    if (pick_delay < 0.0f) {
        pick_delay = -1.0f;
        GetObject()->properties.exclusion &= ~kWalls;
        SetMass(kTakeableMass);
    }
    PhysicsHeroObject* hero = GetHeroPhysics();
    if (hero && alive && pick_delay < 0.0f && GetCircle().TestIntersection(hero->GetAABB()))
        OnPakoCD();
    Magnet(dt);
    UpdateBreakingLinear(kBraking);
}

void BaseBonus::Magnet(float dt)
{
    if (magnet_frames > 0) {
        // Each EnableMoveCenter call refills the counter, so steady calls keep up the pull. It
        // aims at the hero's present body centre and so follows him as he moves.
        --magnet_frames;
        const PhysicsHeroObject* hero = GetHeroPhysics();
        Vector2 velocity;
        // Out of reach the shine is cut at once instead of fading, and the body keeps its
        // velocity.
        if (!hero || !MagnetVelocity(hero->GetAABB().GetCentre() - BodyCentre(), velocity)) {
            shine = -1.0f;
            return;
        }
        SetVelocity(velocity);
        StartShine(shine);
    }
    StepShine(shine, dt);
}

void BaseBonus::Draw()
{
    const Vector2 at = GetPos();
    // The angle comes from game time, so the glows of all pick-ups turn in step.
    back_glow.DrawCR(at, kGlowScale, GameEngine::GetGameTime() * kGlowSpin, 1.0f, 1.0f, 1.0f, kGlowAlpha);
    DrawShining(picture, at, colour, shine);
}
