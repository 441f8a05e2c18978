#include "physics/flatland/Geometry.h"

#include <ode/mass.h>
#include <ode/objects.h>

namespace Flatland {

void Geometry::SetCenter(const vec2& c)
{
    center = c;
}

void Geometry::SetAxis(const vec2& a)
{
    axis = a;
}

void Geometry::SetMass(dBodyID, float) const {}

void Geometry::Rotate(float degrees)
{
    SetAxis(axis.rotate(degrees));
}

void Geometry::Rotate(const vec2& d)
{
    SetAxis({axis.x * d.x + axis.y * d.y, axis.y * d.x - axis.x * d.y});
}

void Geometry::SetBoxMass(dBodyID body, float density, float lx, float ly)
{
    dMass mass;
    dMassSetZero(&mass);
    dMassSetBox(&mass, density, lx, ly, 1.0f);
    dBodySetMass(body, &mass);
}

} // namespace Flatland
