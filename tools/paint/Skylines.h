#pragma once

#include <cstdint>
#include <functional>

#include "World.h"

typedef struct _cairo cairo_t;

// Each world's skyline in depth bands, painted onto a backdrop that
// repeats sideways without a seam: the distant picture holds the farthest
// band and a middle one, the near picture the nearest. Forest hills and
// trees; cave arches, stalagmites and stalactites; dunes, pyramids and
// palms; ice peaks and pines; light shafts, kelp and coral rock; bare
// trees and gravestones; rock spires, lava falls and jagged rocks.
class Skylines {
public:
    // A height along the picture's width that comes back to itself at the edge.
    using Profile = std::function<double(double x)>;

    static void Paint(cairo_t* cr, double w, double h, const WorldLook& look, bool distant, uint32_t seed);
    // Waves of whole cycles across the width, so the ends meet.
    static Profile Waves(double w, double base, double amp, int cycles, double sharp, uint32_t seed);
    // The area under the profile, as a path.
    static void Ridge(cairo_t* cr, double w, double h, const Profile& top);
};
