#pragma once

#include <vector>

#include "graphics/DrawReach.h"
#include "graphics/QuadAxes.h"
#include "graphics/TextureAlpha.h"

// The window is reckoned in strips of this many columns from its left edge.
constexpr long kCoverStripWidth = 16;

// Rows of one strip of the window.
struct StripRows {
    long strip = 0;
    PixelSpan rows;
};

// Where a textured quad (four-vertex fan: xyz positions, uv pairs) standing
// square in the window replaces every pixel of a whole strip with a
// fragment of full alpha, with the current matrices, viewport and the bound
// texture's wrap modes: every pixel it covers when `whole` (it is drawn
// unblended), else where every texel its samples read has full alpha. The
// reach, when a box, keeps it to that box. Empty for any other quad.
std::vector<StripRows> OpaqueCover(const float* positions, const float* uvs,
                                   const TextureAlpha& alpha, bool whole, const DrawReach& reach);

// Where triangles (n xyz positions drawn as `mode`: a list, strip or fan)
// whose every fragment has full alpha replace whole strips of pixels, with
// the current matrices and viewport: the rows of each strip inside the
// triangles' union at every column, beyond anything the rasteriser's
// snapping could move. Empty for other modes or under perspective.
std::vector<StripRows> MeshCover(unsigned mode, const float* positions, unsigned n);

// For each strip the columns of a blended textured quad (as above) cross,
// the rows of `rows` where its samples may read a texel that is not wholly
// clear: elsewhere, under blending that weighs the source by its alpha, it
// leaves the pixels as they are. Empty for any other quad.
std::vector<StripRows> ReachedRows(const float* positions, const float* uvs,
                                   const TextureAlpha& alpha, PixelSpan columns, PixelSpan rows);
