/*
 * Runs the shared flight with its own picture, announces itself by sound alone, and calls the
 * hero's SetKrug when the icon arrives.
 */
#include "hero/pickups/KrugBonus.h"

#include "hero/Hero.h"

KrugBonus::KrugBonus(const Vector2& position, const Vector2& velocity, int z_)
    : FlyBonus(position, velocity, z_, "ponchik.anm", Hero::kBonusKrug, "fly_glow.tga")
{
}

void KrugBonus::OnPakoCD()
{
    if (IsFlying())
        return;
    Announce("BonusBublik", nullptr);
    FlyBonus::OnPakoCD();
}

void KrugBonus::OnEndFly()
{
    if (Hero* hero = Hero::Instance())
        hero->SetKrug();
}
