#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Parallax backdrops: silhouettes of hills, dunes and pyramids, mountains,
// tree lines, rocks or seaweed in the world's colours, a farther and paler
// ridge behind a nearer one. They repeat sideways without a seam.
class BackdropPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
