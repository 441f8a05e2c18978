/*
 * Builds the doughnut pick-up when HeartsBox's update asks for one and hands it to the game.
 */
#include "objects/containers/PonchikBox.h"

#include "hero/pickups/PonchikBonus.h"

PonchikBox::PonchikBox(File& file, const std::string& key, const TiXmlElement* entry) : HeartsBox(file, key, entry)
{
    Preload("ponchik.anm");
}

void PonchikBox::BuildHeart()
{
    Release(new PonchikBonus(Centre(), Launch(), PickupZ()));
}
