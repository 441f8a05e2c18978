#include "PackSection.h"

// The sample pack's rooms, the restart transition and the level-intro path.
PackSection PackSections::Rooms()
{
    return PackSection{};
}
