#pragma once

#include <string>

#include "Colour.h"

// The game's worlds as the painters tell them apart, found from the world
// word a picture's name holds, and the colours each world is painted in.
enum class World { Forest, Cave, Egypt, Winter, Underwater, Halloween, Hell, Pirate };

struct WorldLook {
    World world;
    Colour sky_top, sky_bottom;
    // The sun, or the moon where the sky is dark.
    Colour light;
    bool moon;
    Colour ground, ground_dark, ground_light;
    // Grass, snow, moss or ash along the ground's top edge.
    Colour top, top_dark;
    // Backdrop silhouettes, far and near.
    Colour far, near;
    // Foliage or the world's decoration accent.
    Colour leaf, accent;

    static const WorldLook& Of(World world);
};

// The world the name speaks of; Forest when it names none.
World WorldOf(const std::string& lowerName);
