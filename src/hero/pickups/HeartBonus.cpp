/*
 * Adds a trail to the base pick-up and, on a touch, plays an effect and a sound and raises
 * heart_taken. No energy is added here; that is left to the event's listeners.
 */
#include "hero/pickups/HeartBonus.h"

#include "audio/SoundManager.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "world/DisplayEvents.h"

namespace {

constexpr float kRadius = 20.0f;
constexpr float kTrailStep = 3.0f;
constexpr int kEffectZ = 10;

}  // namespace

HeartBonus::HeartBonus(const Vector2& position, const Vector2& velocity, int z_)
    : BaseBonus(position, velocity, kRadius, z_), outline("serd0000.ai", "heart0001.tga", 1.0f)
{
    LoadPicture("serd.anm");
    KeepFrames(picture);
}

void HeartBonus::Update()
{
    if (!alive)
        return;
    BaseBonus::Update();
    const Vector2 at = GetPos();
    ParticleManager* particles = ParticleManager::Instance();
    // The distance is measured from the last trail particle, not the last update, so slow movement
    // adds up: at 1 unit per update a particle appears on the fourth. A heart at rest leaves none.
    if (!particles || (at - trail_point).Length() <= kTrailStep)
        return;
    OrrinParticle* trail = new OrrinParticle();
    // The current frame's own picture is used, so the trail matches the animation.
    trail->InitVel(picture.GetCurFrame().name, at, Vector2(0.0f, 0.0f), 0.2f, 0.1f, -1.0f, 1.0f, 0.0f);
    particles->Add(trail);
    trail_point = at;
}

void HeartBonus::OnPakoCD()
{
    alive = false;
    const Vector2 at = GetPos();
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("heart.psx", "star2.tga", at, kEffectZ, 0.0f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID("BonusEnergy", at, 1.0f);
    if (DisplayEvents* display = DisplayEvents::Current())
        display->heart_taken.Raise(at, picture);
}
