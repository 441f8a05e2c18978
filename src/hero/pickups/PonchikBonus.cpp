/*
 * Gives its hearts through the display's energy_given event at the touch itself, without calling
 * FlyBonus::OnPakoCD.
 */
#include "hero/pickups/PonchikBonus.h"

#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/DisplayEvents.h"

PonchikBonus::PonchikBonus(const Vector2& position, const Vector2& velocity, int z_)
    : FlyBonus(position, velocity, z_, "ponchik.anm", Hero::kBonusBoty, "boty_glow.tga")
{
}

void PonchikBonus::OnPakoCD()
{
    // The flag is cleared at the end of this method, so a repeated touch gives no second helping.
    if (!alive)
        return;
    Announce("BonusBublik", nullptr);
    if (DisplayEvents* display = DisplayEvents::Current())
        display->energy_given.Raise(kHearts);
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("ponchik.psx", "star1.tga", BodyCentre(), z + 1, 0.0f);
    alive = false;
}
