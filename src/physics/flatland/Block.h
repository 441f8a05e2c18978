#pragma once

#include "physics/flatland/Quad.h"

namespace Flatland {

// Axis-aligned box at construction; the second corner is the upper right.
class Block : public Quad {
public:
    Block(vec2 a, vec2 b);
    Block(vec2 centre, float width, float height);
    Block(float x1, float y1, float x2, float y2);
};

} // namespace Flatland
