#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Pick-ups: gold coins that turn, hearts that beat, and bonus objects
// (wings, boots, shield, magnet, ring, doughnut, balloon, bags) that read
// as what they give.
class PickupPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
