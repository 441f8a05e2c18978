#include "PackSection.h"

// The sample pack's ground strips, rails and grass.
PackSection PackSections::Ground()
{
    return PackSection{};
}
