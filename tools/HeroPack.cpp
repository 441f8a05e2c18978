#include "PackSection.h"

// The sample pack's the hero and the ground colliders.
PackSection PackSections::HeroAndColliders()
{
    return PackSection{};
}
