/*
 * Builds the boots pick-up when HeartsBox's update asks for one and hands it to the game.
 */
#include "objects/containers/BotyBox.h"

#include "hero/pickups/BotyBonus.h"

BotyBox::BotyBox(File& file, const std::string& key, const TiXmlElement* entry) : HeartsBox(file, key, entry)
{
    Preload("boty.anm");
}

void BotyBox::BuildHeart()
{
    Release(new BotyBonus(Centre(), Launch(), PickupZ()));
}
