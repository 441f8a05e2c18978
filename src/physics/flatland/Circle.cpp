/*
 * Keeps a circle's bounds as the square around it; after a move they are stale until UpdateBounds
 * runs again.
 */
#include "physics/flatland/Circle.h"

namespace Flatland {

Circle::Circle(const vec2& centre, float r) : Geometry(CircleShape), radius(r)
{
    center = centre;
    UpdateBounds();
}

void Circle::UpdateBounds()
{
    bounds = {center.x - radius, center.y - radius, center.x + radius, center.y + radius};
}

void Circle::SetMass(dBodyID body, float density) const
{
    SetBoxMass(body, density, radius, radius);
}

} // namespace Flatland
