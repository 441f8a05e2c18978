/*
 * Gives out coins, as many as the box's key calls for.
 */
#include "objects/containers/ScoresBox.h"

#include "hero/pickups/PhysicsMonetka.h"

namespace {

// The coins come out a little above the box's centre.
const Vector2 kCoinLift(0.0f, 10.0f);

}  // namespace

// Shared by all coin boxes, so the coin types keep cycling from one box to the next.
int ScoresBox::given = 0;

ScoresBox::ScoresBox(File& file, const std::string& key, const TiXmlElement* entry)
    : HeartsBox(file, key, entry, CountOf(key))
{
    Preload("money1.anm");
    Preload("money2.anm");
    Preload("money3.anm");
}

// Runs while the base class is being constructed, so it is static and works from the key alone.
int ScoresBox::CountOf(const std::string& key)
{
    if (key == "box.tgi")
        return 5;
    if (key == "box_life.tgi")
        return 10;
    return 1;
}

void ScoresBox::BuildHeart()
{
    const Vector2 v = Launch();
    Release(new PhysicsMonetka(NextCoinType(given), Centre() + kCoinLift, v, PickupZ(), true));
}
