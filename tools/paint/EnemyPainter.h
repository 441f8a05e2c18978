#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Enemies and bosses: a silhouette with eyes per kind (shell, claws, wings,
// fins, stripes, horns, robes, bones) chosen by the words of the name, in
// the pose its animation's name and frame call for. Unknown kinds are
// round blobs with eyes.
class EnemyPainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
