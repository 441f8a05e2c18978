#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Rigging and building parts: chains and ropes that repeat along their
// length, bridge planks and posts, rails on sleepers, hooks, webs,
// icicles, pillars, pipes, signs and plank platforms; and the coiled
// spring that jumpers and spring boxes share.
class RigPainter {
public:
    static bool Paints(const PaintJob& job);
    static void Paint(Canvas& canvas, const PaintJob& job);
    // A coil between two plates in the box; squeeze 0 is relaxed, 1 pressed.
    // Numbered kin have plates of another colour.
    static void Spring(cairo_t* cr, double x, double y, double w, double h, double squeeze, int variant = 0);
};
