/*
 * Gathers each area's section into the one list that the pack is built from.
 */
#include "PackSection.h"

const std::vector<PackSection>& PackSections::All()
{
    // Built on the first call and then shared; for repeated pictures, the earlier section's row
    // wins.
    static const std::vector<PackSection> sections = {
        WorldServices(),
        Rooms(),
        Particles(),
        Shattering(),
        Water(),
        Ground(),
        Decoration(),
        HeroAndColliders(),
        FrontEnd(),
        Crushers(),
        PickupsAndLevelEnd(),
        Enemies(),
        Enemies2(),
        WorldScenery(),
        Hud(),
        Rides(),
        Containers(),
        Props(),
        Shop(),
        DecorProps(),
        Bosses(),
        Dialogs(),
    };
    return sections;
}
