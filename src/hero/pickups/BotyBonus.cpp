/*
 * Runs the shared flight with its own picture, sound and message, and calls the hero's SetBoty
 * only when the icon arrives.
 */
#include "hero/pickups/BotyBonus.h"

#include "hero/Hero.h"

BotyBonus::BotyBonus(const Vector2& position, const Vector2& velocity, int z_)
    : FlyBonus(position, velocity, z_, "boty.anm", Hero::kBonusBoty, "boty_glow.tga")
{
}

void BotyBonus::OnPakoCD()
{
    // Checked here too, because the announcement comes before the base's own check and would
    // otherwise repeat.
    if (IsFlying())
        return;
    Announce("BonusAcc", "Acc Bonus");
    FlyBonus::OnPakoCD();
}

void BotyBonus::OnEndFly()
{
    if (Hero* hero = Hero::Instance())
        hero->SetBoty();
}
