#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Props of wood, stone and metal: plank boxes (with what they hold),
// hooped barrels, bombs, spikes and traps, springs, carts and wheels,
// doors and levers, checkpoints, flags, bricks, and the framed pieces of
// presses, lifts and falling blocks. Ropes, chains and other rigging are
// RigPainter's.
class PropPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
    // A framed panel in a material, for the pieces of blocks and lifts.
    static void Panel(cairo_t* cr, double w, double h, double edge, const Colour& face, bool rivets);
};
