#include "PackSection.h"

// The sample pack's particle effects and particle pictures.
PackSection PackSections::Particles()
{
    return PackSection{};
}
