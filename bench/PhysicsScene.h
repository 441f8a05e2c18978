#pragma once

#include <vector>

#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// The scene both engines step, in game units with y up: a hilly terrain of
// static lines closed by two walls, and stacks of boxes and circles of the
// game's sizes above it.
struct PhysicsScene {
    struct Body {
        bool circle;
        Vector2 centre;
        // Half the box's sides; for a circle, x is the radius.
        Vector2 half;
    };

    explicit PhysicsScene(int count);

    float width;
    float height;
    std::vector<Line2> terrain;
    std::vector<Body> bodies;
};

// The game's gravity, downwards, as a fresh physics system sets it.
float GameGravity();
