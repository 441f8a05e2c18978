#pragma once

#include "graphics/TextureAlpha.h"

// Where in the window a blended draw of a textured quad can change pixels:
// its texels of alpha 0, under blending that weighs the source by its alpha,
// leave what lies below as it is, so the draw can be cut to the pixels that
// sample anything else. Judged for a quad that lies square in the window
// with each texture coordinate following one window axis; any other draw
// reaches everywhere it covers.
struct DrawReach {
    enum Kind { kWhole, kBox, kNothing };
    Kind kind = kWhole;
    // For kBox: the window pixels (from the bottom-left corner) to keep.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The reach of a four-vertex fan (xyz positions, uv pairs) with the current
// matrices, viewport and the bound texture's wrap modes.
DrawReach QuadReach(const float* positions, const float* uvs, const TextureAlpha& alpha);
