#pragma once

#include <cstdint>

#include "Canvas.h"

// The worlds' own materials, each a texture that tiles without seams:
// cave rock with crystals, carved sandstone, packed snow, coral, sunken
// stone, dark wood, tombstone and basalt with glowing cracks.
class WorldTextures {
public:
    static void CaveRock(Canvas& canvas, uint32_t seed);
    static void Hieroglyphs(Canvas& canvas, uint32_t seed);
    static void PackedSnow(Canvas& canvas, uint32_t seed);
    static void Coral(Canvas& canvas, uint32_t seed);
    static void SunkenStone(Canvas& canvas, uint32_t seed);
    static void DarkWood(Canvas& canvas, uint32_t seed);
    static void Tombstone(Canvas& canvas, uint32_t seed);
    static void Basalt(Canvas& canvas, uint32_t seed);
};
