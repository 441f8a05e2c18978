/*
 * Builds the immortality pick-up when HeartsBox's update asks for one and hands it over.
 */
#include "objects/containers/UndeadBox.h"

#include "hero/pickups/UndeadBonus.h"

UndeadBox::UndeadBox(File& file, const std::string& key, const TiXmlElement* entry) : HeartsBox(file, key, entry)
{
    Preload("imm.anm");
}

void UndeadBox::BuildHeart()
{
    Release(new UndeadBonus(Centre(), Launch(), PickupZ()));
}
