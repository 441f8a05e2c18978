#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The hero: a round furry ball with big eyes and feet, facing right. The
// animation's name picks the pose (stand, run, stop, jump, turn, push,
// slide, fly, death, angel) and the frame moves it; the family's girl,
// children and kiss pictures are variants of the same body.
class HeroPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
    // The hero's head and shoulders filling a square, for icons.
    static void PaintPortrait(Canvas& canvas, double x, double y, double size, bool girl, double turn);
};
