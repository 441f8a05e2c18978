#pragma once

#include <string>

#include "Canvas.h"
#include "Colour.h"
#include "PaintJob.h"

// Blocks built of square pieces: the nine pieces of the presses and of the
// falling and moving blocks, each family in its own material, and the
// edge and corner pieces of the worlds' ground blocks. Every piece of a
// family shares one texture, so the pieces meet without seams, and a rim
// runs along the sides that face outwards.
class BlockPainter {
public:
    // A tiled crusher or moving block piece ("press1_ul", "pe_moving_block_c").
    static bool Paints(const PaintJob& job);
    static void Paint(Canvas& canvas, const PaintJob& job);
    // A bevelled rim along the sides named by the letters u, d, l and r.
    static void Rim(Canvas& canvas, const std::string& sides, const Colour& rim);
};
