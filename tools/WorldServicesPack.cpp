#include "PackSection.h"

// The sample pack's checkpoints, triggers, combos and messages.
PackSection PackSections::WorldServices()
{
    return PackSection{};
}
