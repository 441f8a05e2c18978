/*
 * Splits the bomb's burst in two: a contact only sets a flag, and the next Update carries out the
 * explosion. This keeps the blast and its listeners out of the physics contact callback. The base
 * step still runs first, so the delay, touch test and magnet apply to bombs as well.
 */
#include "hero/pickups/LittleBomb.h"

#include "audio/SoundManager.h"
#include "effects/particles/ParticleSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kRadius = 25.0f;
// Unlike other pick-ups it meets the hero's body.
constexpr uint32_t kMeets = 955;
constexpr uint32_t kCategory = 0x10;
constexpr uint32_t kExclusion = 17;
constexpr int kEffectZ = 10;
constexpr float kShatterSpeed = 100.0f;

}  // namespace

LittleBomb::LittleBomb(const Vector2& position, const Vector2& velocity, int z_)
    : BaseBonus(position, velocity, kRadius, z_), outline("little_bomb.ai", "little_bomb.tga", 1.0f)
{
    // These replace the values the base constructor has just set. The base's contact subscription
    // needs no repeat, since its virtual call reaches the override here.
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.group = kMeets;
    body.frictionMask = kMeets;
    body.category = kCategory;
    body.exclusion = kExclusion;
    bomb.Load("little_bomb.tga");
}

void LittleBomb::OnCollision(PhysicsObject*, const Vector2&)
{
    if (!exploded)
        hit = true;
}

void LittleBomb::Update()
{
    BaseBonus::Update();
    // The turn follows horizontal speed: 100 units/s over 0.02 s adds 2 to the angle.
    angle += GetVelocity().x * FrameDeltaTime();
    if (hit)
        Explode();
}

// Touched and hit in one update, it still bursts, and only once.
void LittleBomb::Explode()
{
    hit = false;
    exploded = true;
    alive = false;
    const Vector2 at = GetPos();
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("little_bomb_explore.psx", "smoke2.tga", at, kEffectZ, 0.0f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID("LittleBomb", at, 1.0f);
    outline.MoveRotate(at, angle);
    outline.Explore(at, kShatterSpeed, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 2.0f, true, z, false, false, 0);
    Game* game = Game::Instance();
    // BaseBonus subscribes each pick-up to this event, so the bomb's own blast also comes back to
    // its empty OnExplore.
    if (game && game->explosion.Count() > 0)
        game->explosion.Raise(this, at, kBlastRadius);
}

void LittleBomb::Draw()
{
    bomb.DrawCR(GetPos(), 1.0f, angle, 1.0f, 1.0f, 1.0f, 1.0f);
}
