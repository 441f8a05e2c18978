#pragma once

#include <string>

#include "Canvas.h"
#include "PaintJob.h"

// Interface buttons: round ones, and wide ones when the picture is wide, in
// a glossy gradient with a rim and a soft shadow, carrying the glyph their
// name asks for (play, pause, menu, arrows, reload, options, shop, buy,
// exit, trophy...). Disabled ("_dis", "off", "_d") buttons are grey.
// Captions come from the game's fonts, so none is painted, and a button the
// game captions is left plain.
class ButtonPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
    // A white glyph for the word, centred, within radius r; false when the
    // word names none.
    static bool Glyph(cairo_t* cr, const std::string& lowerName, double cx, double cy, double r);
};
