/*
 * Gives barrels a common breaking sound, played where they stood.
 */
#include "objects/containers/BaseBarrel.h"

#include "world/PropServices.h"

void BaseBarrel::OnJumpSnd(const Vector2& point)
{
    PlayAt("Barrel", point, 1.0f);
}
