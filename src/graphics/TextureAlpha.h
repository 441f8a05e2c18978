#pragma once

#include <vector>

// What the renderer knows of each texture's alpha, by GL name, judged from
// the pixels it was made from: whether every texel is opaque, and the box
// outside which every texel is wholly clear. Draws use it to leave out
// blending, or the parts of the window a draw cannot change.
struct TextureAlpha {
    unsigned width = 0;
    unsigned height = 0;
    bool opaque = false;
    // Texels outside columns [x0, x1) and rows [y0, y1) have alpha 0; an
    // empty box when every texel is clear.
    unsigned x0 = 0;
    unsigned y0 = 0;
    unsigned x1 = 0;
    unsigned y1 = 0;
    // The same for the texels of at least half alpha: the picture's body,
    // without its soft edges and shadows.
    unsigned solidX0 = 0;
    unsigned solidY0 = 0;
    unsigned solidX1 = 0;
    unsigned solidY1 = 0;
    // Per column, how many texels from the first row up, and from the last
    // row down, have full alpha; empty when not known.
    std::vector<unsigned> opaqueFromFirstRow;
    std::vector<unsigned> opaqueFromLastRow;
    // The same for texels of alpha 0.
    std::vector<unsigned> clearFromFirstRow;
    std::vector<unsigned> clearFromLastRow;

    // Some texel is known to be clear: the box is smaller than the texture.
    bool HasClearMargin() const { return x0 > 0 || y0 > 0 || x1 < width || y1 < height; }
};

// Judges the pixels of a texture just made; unknown pixels (none given, or
// a format without alpha facts) leave it neither opaque nor with margins.
void RecordTextureAlpha(unsigned texture, unsigned format, unsigned type, unsigned width,
                        unsigned height, const unsigned char* pixels);
void ForgetTextureAlpha(unsigned texture);
// The facts of the texture bound now, or nullptr when none are known.
const TextureAlpha* BoundTextureAlpha();
// The facts of a texture by its GL name, or nullptr when none are known.
const TextureAlpha* FindTextureAlpha(unsigned texture);
