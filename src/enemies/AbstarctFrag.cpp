/*
 * By default, contact with water is an ordinary kill there.
 */
#include "enemies/AbstarctFrag.h"

void AbstarctFrag::OnWater(const Vector2& point, int)
{
    Kill(point);
}
