/*
 * Launches an extra life, or a coin when Barrel::IsIgnoreHeart returns true.
 */
#include "objects/containers/LifeBox.h"

#include "hero/pickups/LifeBonus.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "objects/containers/Barrel.h"

// Separate from the counter in HeartsBox, so coins given there do not shift the coin types here.
int LifeBox::withheld = 0;

LifeBox::LifeBox(File& file, const std::string& key, const TiXmlElement* entry) : HeartsBox(file, key, entry)
{
    Preload("life.anm");
}

void LifeBox::BuildHeart()
{
    const Vector2 v = Launch();
    if (Barrel::IsIgnoreHeart(true))
        Release(new PhysicsMonetka(NextCoinType(withheld), Centre(), v, PickupZ(), true));
    else
        Release(new LifeBonus(Centre(), v, PickupZ()));
}
