#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Parallax backdrops: the world's skyline (Skylines) in its colours, the
// distant bands paler than the near ones, and lone hills. They repeat
// sideways without a seam.
class BackdropPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
