#include "app/EntryFunctions.h"

// The staged start-up and the per-frame order of work grow here; until then
// a frame has nothing to update.
void mUpdate(float)
{
}
