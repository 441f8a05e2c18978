#include "PackSection.h"

// The sample pack's outline files of the pictures that shatter or sway.
PackSection PackSections::Shattering()
{
    return PackSection{};
}
