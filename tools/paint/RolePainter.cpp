/*
 * Sends a picture to the painter of its role, then settles its transparency. An animated picture
 * outside the posing and surface roles first gets a stretched transform, which its painter draws
 * through without knowing it. A role of Auto or Neutral falls back on the picture's family.
 * Flattening comes last, because the finished painting has to lie over the colour beneath it.
 */
#include "RolePainter.h"

#include <cairo.h>
#include <cmath>

#include "BackdropPainter.h"
#include "DecorationPainter.h"
#include "EnemyPainter.h"
#include "GroundPainter.h"
#include "HeroPainter.h"
#include "InterfacePainter.h"
#include "LiquidPainter.h"
#include "ParticlePainter.h"
#include "PickupPainter.h"
#include "PropPainter.h"
#include "SamplePainter.h"
#include "SkyPainter.h"

namespace {

using Role = Manifest::Role;
using Family = Manifest::Family;

// Unknown pictures get their family's manner: a creature, a panel, a
// framed plate, a soft glow.
void Neutral(Canvas& canvas, const PaintJob& job)
{
    switch (job.family) {
    case Family::Hero: HeroPainter::Paint(canvas, job); break;
    case Family::Enemy: EnemyPainter::Paint(canvas, job); break;
    case Family::Ui: InterfacePainter::Paint(canvas, job); break;
    case Family::Fallback: SamplePainter::Apple(canvas); break;
    case Family::Prop: PropPainter::Paint(canvas, job); break;
    case Family::Plain: ParticlePainter::Paint(canvas, job); break;
    }
}

Colour Under(const PaintJob& job, Role role)
{
    const WorldLook& look = WorldLook::Of(job.world);
    switch (role) {
    case Role::Sky:
    case Role::Backdrop: return look.sky_bottom;
    case Role::Ground: return look.ground;
    case Role::Liquid: return Colour::Hex(0x1A5EA8);
    case Role::Interface: return Colour::Hex(0x3A5A9A);
    default: return Colour::Hex(0x000000);
    }
}

// Characters pose and surfaces roll their own frames; everything else
// that animates also breathes a little, so no two frames are alike.
bool Breathes(const PaintJob& job, Role role)
{
    // The test looks at the role and not at the family, so a Neutral picture of the Enemy family
    // with several frames is stretched on top of whatever EnemyPainter does. A single frame is
    // never stretched.
    return job.frames > 1 && role != Role::Hero && role != Role::Enemy && role != Role::Ground &&
           role != Role::Liquid && role != Role::Sky && role != Role::Backdrop;
}

void Breathe(Canvas& canvas, const PaintJob& job)
{
    constexpr double kBreath = 0.04;
    constexpr double kPi = 3.14159265358979323846;
    // Cosine and sine together, so no two frames of a cycle match.
    const double a = 2 * kPi * job.Phase();
    // Phases of 0, 0.25, 0.5 and 0.75 give k = 1.04, 1.02, 0.96 and 0.98. The cosine alone would
    // give 1.0 at both quarter points.
    const double k = 1.0 + kBreath * std::cos(a) + kBreath * 0.5 * std::sin(a);
    cairo_t* cr = canvas.Cr();
    // With the origin at the middle of the bottom edge, the foot of the picture stays put while
    // its top rises and sinks. Scaling the width by 1 / k keeps the painted area the same. The
    // transform stays on the context for the painter that runs next.
    cairo_translate(cr, canvas.W() / 2, canvas.H());
    cairo_scale(cr, 1.0 / k, k);
    cairo_translate(cr, -canvas.W() / 2, -canvas.H());
}

} // namespace

void RolePainter::Paint(Canvas& canvas, const PaintJob& job, Role role)
{
    if (Breathes(job, role))
        Breathe(canvas, job);
    switch (role) {
    case Role::Hero: HeroPainter::Paint(canvas, job); break;
    case Role::Enemy: EnemyPainter::Paint(canvas, job); break;
    case Role::Ground: GroundPainter::Paint(canvas, job); break;
    case Role::Sky: SkyPainter::Paint(canvas, job); break;
    case Role::Backdrop: BackdropPainter::Paint(canvas, job); break;
    case Role::Decoration: DecorationPainter::Paint(canvas, job); break;
    case Role::Pickup: PickupPainter::Paint(canvas, job); break;
    case Role::Prop: PropPainter::Paint(canvas, job); break;
    case Role::Particle: ParticlePainter::Paint(canvas, job); break;
    case Role::Interface: InterfacePainter::Paint(canvas, job); break;
    case Role::Liquid: LiquidPainter::Paint(canvas, job); break;
    case Role::Auto:
    case Role::Neutral: Neutral(canvas, job); break;
    }
    if (!job.alpha)
        canvas.Flatten(Under(job, role));
}
