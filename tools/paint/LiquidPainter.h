#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Water and lava: surface bands with a crest along the top, the deep body
// below them (pictures of 128), falls of streaming water or lava. Surfaces repeat sideways, falls
// downwards; animation frames move the waves.
class LiquidPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
