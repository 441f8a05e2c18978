/*
 * Moves, turns and bounds a group of shapes as one. The children hold world positions, so a change
 * to the composite is passed on to each of them at once.
 */
#include "physics/flatland/Composite.h"

namespace Flatland {

Composite::Composite(vec2 centre) : Geometry(CompositeShape)
{
    center = centre;
    UpdateBounds();
}

void Composite::push_back(Geometry* child)
{
    children.emplace_back(child);
}

void Composite::SetCenter(const vec2& p)
{
    const vec2 offset = p - center;
    center = p;
    for (const auto& child : children)
        child->SetCenter(child->center + offset);
}

void Composite::SetAxis(const vec2& a)
{
    // Cosine and sine of the turn from the old unit axis to the new. From (1, 0) to (0, 1) they
    // are 0 and 1, and a child at offset (2, 0) moves to (0, 2).
    const float c = axis.dot(a);
    const float s = axis.x * a.y - axis.y * a.x;
    auto turn = [c, s](const vec2& v) { return vec2(v.x * c - v.y * s, v.x * s + v.y * c); };
    for (const auto& child : children) {
        child->SetAxis(turn(child->axis));
        if (child->center != center)
            child->SetCenter(center + turn(child->center - center));
    }
    axis = a;
}

void Composite::UpdateBounds()
{
    // Without children the bounds stay inverted.
    bounds = aabb::Inverted();
    for (const auto& child : children) {
        child->UpdateBounds();
        bounds.Include(child->bounds);
    }
}

void Composite::SetMass(dBodyID body, float density) const
{
    SetBoxMass(body, density, 100.0f, 100.0f);
}

} // namespace Flatland
