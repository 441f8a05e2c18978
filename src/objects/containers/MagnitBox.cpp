/*
 * Builds the magnet pick-up when HeartsBox's update asks for one and hands it to the game.
 */
#include "objects/containers/MagnitBox.h"

#include "hero/pickups/MagnitBonus.h"

MagnitBox::MagnitBox(File& file, const std::string& key, const TiXmlElement* entry) : HeartsBox(file, key, entry)
{
    Preload("magnit.anm");
}

void MagnitBox::BuildHeart()
{
    Release(new MagnitBonus(Centre(), Launch(), PickupZ()));
}
