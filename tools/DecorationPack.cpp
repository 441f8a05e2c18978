#include "PackSection.h"

// The sample pack's palms, seaweed, waterfalls, rope bridges, torches, snow and keyframe animations.
PackSection PackSections::Decoration()
{
    return PackSection{};
}
