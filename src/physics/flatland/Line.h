#pragma once

#include "physics/flatland/Quad.h"

namespace Flatland {

// A segment: a quad of no height along the direction from a to b.
class Line : public Quad {
public:
    // Equal end points give a point-sized line along +x.
    Line(vec2 a, vec2 b);
};

} // namespace Flatland
