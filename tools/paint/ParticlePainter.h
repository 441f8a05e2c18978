#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Effect pictures: soft smoke puffs, glows, sparkles and stars, water and
// lava drops, flames and fireballs, shards and splinters, bubbles,
// snowflakes, mist and soft shadows. Mostly white or pale, as effects
// tint them.
class ParticlePainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
