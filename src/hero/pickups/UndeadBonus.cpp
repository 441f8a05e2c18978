/*
 * A touch only announces the bonus and hands over to FlyBonus; the hero becomes immortal in
 * OnEndFly.
 */
#include "hero/pickups/UndeadBonus.h"

#include "hero/Hero.h"

UndeadBonus::UndeadBonus(const Vector2& position, const Vector2& velocity, int z_)
    : FlyBonus(position, velocity, z_, "imm.anm", Hero::kBonusImm, "imm_glow.tga")
{
}

void UndeadBonus::OnPakoCD()
{
    // A touch during the flight must not announce the bonus again.
    if (IsFlying())
        return;
    Announce("BonusImm", "Undead Bonus");
    FlyBonus::OnPakoCD();
}

void UndeadBonus::OnEndFly()
{
    Hero* hero = Hero::Instance();
    if (!hero)
        return;
    hero->SetImm();
    Announce("BonusImm", nullptr);
}
