#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Scenery: trees (leafy, pine, palm, bare) and tree faces, bushes, grass
// tufts, flowers that sway, palm trunks and leaves, seaweed, stones,
// stalactites, columns and statues, torches and lamps, light rays.
class DecorationPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
