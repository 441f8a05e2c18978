/*
 * Runs the shared flight with its own picture, sound and message, and calls the hero's SetMagnit
 * only when the icon arrives.
 */
#include "hero/pickups/MagnitBonus.h"

#include "hero/Hero.h"

MagnitBonus::MagnitBonus(const Vector2& position, const Vector2& velocity, int z_)
    : FlyBonus(position, velocity, z_, "magnit.anm", Hero::kBonusMagnit, "fly_glow.tga")
{
}

void MagnitBonus::OnPakoCD()
{
    if (IsFlying())
        return;
    Announce("BonusMagnet", "Magnet Bonus");
    FlyBonus::OnPakoCD();
}

void MagnitBonus::OnEndFly()
{
    if (Hero* hero = Hero::Instance())
        hero->SetMagnit();
}
