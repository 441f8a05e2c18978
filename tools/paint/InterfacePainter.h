#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The interface: buttons (ButtonPainter), speech bubbles (BubblePainter),
// panels and window pieces with borders and gradients, the shop's row
// patterns and level pips, bars and sliders, stars earned and not, bonus
// icons on round badges, portraits of the hero and the bosses, map dots
// and glows, the loading circle and the studio's emblem.
class InterfacePainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
