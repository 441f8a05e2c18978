#pragma once

#include <memory>
#include <vector>

#include "physics/flatland/Geometry.h"

namespace Flatland {

// A shape made of child shapes that move and turn with it.
class Composite : public Geometry {
public:
    std::vector<std::unique_ptr<Geometry>> children;

    explicit Composite(vec2 centre);

    // Takes ownership of the child.
    void push_back(Geometry* child);

    void SetCenter(const vec2& p) override;
    void SetAxis(const vec2& a) override;
    // The union of the children's bounds, after refreshing them.
    void UpdateBounds() override;
    // A fixed 100 by 100 box, whatever the children.
    void SetMass(dBodyID body, float density) const override;
};

} // namespace Flatland
