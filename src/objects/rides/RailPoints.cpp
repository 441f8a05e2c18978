/*
 * Reads the start and stop of a rail ride from a record and tells from x alone which way it runs
 * and whether the stop is still ahead.
 */
#include "objects/rides/RailPoints.h"

#include "app/log/Globals.h"
#include "world/LoadedGameObject.h"

RailPoints RailPoints::Read(const LoadedGameObject& rider)
{
    if (rider.points.size() < 2)
        AppError("%s frames size != 2", rider.GetClassName().c_str());
    const Vector2 half(static_cast<float>(rider.sprite.GetXSize()) * 0.5f,
                       static_cast<float>(rider.sprite.GetYSize()) * 0.5f);
    return RailPoints{rider.points[0] + half, rider.points[1] + half};
}

int RailPoints::GetDirection() const
{
    return b.x > a.x ? 1 : (b.x < a.x ? -1 : 0);
}

bool RailPoints::IsShortOfStop(float rightEnd, float leftEnd) const
{
    const int dir = GetDirection();
    // With equal x the answer is false.
    return (dir > 0 && rightEnd < b.x) || (dir < 0 && leftEnd > b.x);
}
