#pragma once

#include <vector>

#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// The scene both engines step, in game units with y up: a terrain of static
// lines closed by two walls, and boxes and circles of the game's sizes above
// it. Stacks stand close together over a hilly terrain, so that falling
// bodies soon touch their neighbours; piles stand each in a valley of its
// own, far from the next, and stay separate islands of the solver.
struct PhysicsScene {
    enum class Layout { Stacks, Piles };

    struct Body {
        bool circle;
        Vector2 centre;
        // Half the box's sides; for a circle, x is the radius.
        Vector2 half;
    };

    PhysicsScene(int count, Layout layout);

    float width;
    float height;
    std::vector<Line2> terrain;
    std::vector<Body> bodies;
};

// The game's gravity, downwards, as a fresh physics system sets it.
float GameGravity();
