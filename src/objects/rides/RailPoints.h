#pragma once

#include "app/core/Vector2.h"

class LoadedGameObject;

// The two places of a ride along a rail: where the rider starts and where
// it stops being driven, each the rider's picture centred on one of the
// first two points of its record (more are not read).
struct RailPoints {
    // Fatal ("<class> frames size != 2") when the record has fewer than two
    // points.
    static RailPoints Read(const LoadedGameObject& rider);

    // +1 toward larger x, -1 toward smaller, 0 for equal x.
    int GetDirection() const;
    // Whether the rider has not yet passed the stop: its right end on a
    // ride to the right, its left end on a ride to the left.
    bool IsShortOfStop(float rightEnd, float leftEnd) const;

    Vector2 a;
    Vector2 b;
};
