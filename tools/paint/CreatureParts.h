#pragma once

#include "Colour.h"

// The parts every character shares: eyes that look somewhere, mouths and
// feet, drawn in the one outlined cartoon manner.
namespace CreatureParts {

enum class EyeState { Open, Closed, Dizzy, Angry, Happy };

constexpr double kOutline = 0.08; // of the eye's radius
const Colour kInk = Colour::Hex(0x1E1A2A);

// An eye of radius r at (x, y); the pupil moves by (lookX, lookY) in -1..1.
void Eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, EyeState state);
// Two eyes side by side, gap apart between their centres.
void Eyes(cairo_t* cr, double x, double y, double r, double gap, double lookX, double lookY, EyeState state);
// A smile (open < 0.2), an open mouth, or an "o" (round) of width w.
void Mouth(cairo_t* cr, double x, double y, double w, double open, bool round);
// A rounded foot or shoe, turned by angle (radians).
void Foot(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Colour& colour);
// A small round hand.
void Hand(cairo_t* cr, double x, double y, double r, const Colour& colour);

} // namespace CreatureParts
