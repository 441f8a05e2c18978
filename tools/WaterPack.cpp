#include "PackSection.h"

// The sample pack's water and lava surfaces and the level scripts that move them.
PackSection PackSections::Water()
{
    return PackSection{};
}
