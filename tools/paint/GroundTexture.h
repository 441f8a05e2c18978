#pragma once

#include <cstdint>

#include "Canvas.h"
#include "World.h"

// The ground's materials as textures that tile without seams: whatever is
// cut off at one edge comes in at the opposite one.
class GroundTexture {
public:
    enum class Material {
        Earth, Sand, Sandstone, Ice, BlueStone, DarkEarth, RedRock, Wood, GreyStone,
        CaveRock, Hieroglyphs, PackedSnow, Coral, SunkenStone, DarkWood, Tombstone, Basalt,
    };

    // The world's ground, and the second material its posts and props are
    // built of.
    static Material Of(World world);
    static Material SecondOf(World world);
    // Covers the whole canvas.
    static void Fill(Canvas& canvas, Material material, const WorldLook& look, uint32_t seed);
};
