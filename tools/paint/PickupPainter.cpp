/*
 * Draws the icon its name stands for at the canvas centre; an animation passes its phase on and
 * bobs once a cycle, while a lone picture rests.
 */
#include "PickupPainter.h"

#include <cairo.h>
#include <cmath>

#include "BonusIcons.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBob = 0.04; // of the side, between frames

} // namespace

void PickupPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    const double side = std::fmin(canvas.W(), canvas.H());
    const double t = job.frames > 1 ? job.Phase() : BonusIcons::kRest;
    // On a side of 100, phase 0 sits 4 higher and phase 0.5 sits 4 lower.
    const double bob = job.frames > 1 ? kBob * side * std::cos(2 * kPi * t) : 0.0;
    const std::string& name = job.frames > 1 ? job.stem : job.name;
    BonusIcons::Draw(canvas.Cr(), BonusIcons::Of(name), canvas.W() / 2, canvas.H() / 2 - bob, side * 0.46, t, name);
}
