/*
 * Gives out one flight bonus and can be refilled afterwards.
 */
#include "objects/containers/FlyBox.h"

#include "hero/pickups/FlyBonus.h"

FlyBox::FlyBox(File& file, const std::string& key, const TiXmlElement* entry) : HeartsBox(file, key, entry)
{
    Preload("fly_bonus.anm");
}

void FlyBox::BuildHeart()
{
    Release(new FlyBonus(Centre(), Launch(), PickupZ()));
}

void FlyBox::FinishRestore()
{
    // These are the starting values, so the next head hit opens the box again.
    opened = false;
    remaining = 1;
    release_timer = 1.0f;
    emptied = false;
}
