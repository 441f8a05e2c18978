#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The world map's page art: each world's far and near landscape bands, the
// full backgrounds of the worlds that have no sky and the Halloween night
// (its moon stands in the far band), with the landmark
// that tells the world at a glance even through the dark band behind the
// level buttons (treetops, glowing crystals, pyramids, snowy peaks, sunken
// ruins and kelp, the moon over a haunted house, lava falls), and the
// winter page's snowy firs and the underwater page's shafts of light. The
// bands repeat sideways without a seam.
class MapPagePainter {
public:
    // Whether the name is one of the map's page pictures.
    static bool Paints(const PaintJob& job);
    static void Paint(Canvas& canvas, const PaintJob& job);
};
