#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The loader's sample pictures and the stand-in for missing pictures. The
// samples are test cards: colour bars along the top half shared by every
// sample (so the grey, colour-mapped and JPEG forms can be checked against
// the true-colour one), a mark below them that differs per sample, all in
// few flat colours so that a 256-colour palette holds them exactly. The
// stand-in is a red apple.
class SamplePainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
    static void Apple(Canvas& canvas);
};
