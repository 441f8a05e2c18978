#pragma once

#include <cstdint>

#include "Canvas.h"
#include "World.h"

// The ground's materials as textures that tile without seams: whatever is
// cut off at one edge comes in at the opposite one.
class GroundTexture {
public:
    enum class Material { Earth, Sand, Sandstone, Ice, BlueStone, DarkEarth, RedRock, Wood, GreyStone };

    static Material Of(World world);
    // Covers the whole canvas.
    static void Fill(Canvas& canvas, Material material, const WorldLook& look, uint32_t seed);
};
