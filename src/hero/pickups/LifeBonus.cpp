/*
 * Gives the pick-up two endings. Taken, it plays an effect and a sound and raises life_taken,
 * leaving the added life to the listeners; at the end of its life it goes up in smoke and shards.
 * Either one clears alive, after which Update does nothing.
 */
#include "hero/pickups/LifeBonus.h"

#include <cmath>

#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleSystem.h"
#include "world/DisplayEvents.h"

namespace {

constexpr float kRadius = 15.0f;
constexpr int kEffectZ = 10;
constexpr int kPuffs = 5;
constexpr float kPi = 3.14159265f;

}  // namespace

LifeBonus::LifeBonus(const Vector2& position, const Vector2& velocity, int z_)
    : BaseBonus(position, velocity, kRadius, z_), outline("serd0000.ai", "life0001.tga", 1.0f)
{
    LoadPicture("life.anm");
    KeepFrames(picture);
}

void LifeBonus::Update()
{
    if (alive)
        BaseBonus::Update();
}

void LifeBonus::OnPakoCD()
{
    alive = false;
    const Vector2 at = GetPos();
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("heart.psx", "star2.tga", at, kEffectZ, 0.0f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID("BonusLife", at, 1.0f);
    if (DisplayEvents* display = DisplayEvents::Current())
        display->life_taken.Raise(at, picture);
}

void LifeBonus::OnEndLifeTime()
{
    alive = false;
    const Vector2 at = GetPos();
    for (int i = 0; i < kPuffs; ++i) {
        const float life = 1.0f + fRandom(1.0f);
        const float speed = 30.0f + fRandom(10.0f);
        const float turn = (-90.0f + fRandom(180.0f)) * kPi / 180.0f;
        // A turn of 0 gives (0, speed), 90 degrees gives (-speed, 0) and -90 gives (speed, 0), so
        // the puffs fan out over the half circle of positive y.
        const Vector2 velocity(-speed * std::sin(turn), speed * std::cos(turn));
        ParticleEffectsFactory::Smoke("smoke2.tga", at, life, z, velocity, Vector2(0.0f, 0.0f), 2.0f, 0.8f, 0.5f,
                                      -100.0f + fRandom(200.0f), 2);
    }
    // The outline does not follow the body during play, so it must be brought here before it
    // breaks apart.
    outline.MoveRotate(at, 0.0f);
    outline.Explore(at, 100.0f, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 3.0f, true, z, true, false, 0);
}
