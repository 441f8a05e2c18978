#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The ground: block and spline textures of each world's material, with
// trims on the sides a block's name marks (_U, _D, _L, _R and corners);
// the grass, sand, snow or moss strips laid along the ground's top edge
// and their end caps; bands of ground with a grassy top.
class GroundPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
