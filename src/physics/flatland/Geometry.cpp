#include "physics/flatland/Geometry.h"

#include <cmath>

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

namespace {

// ODE stops the process for a body without a positive mass and inertia; a
// degenerate shape (a line of length 0, a circle of radius 0) or a density
// of 0 or less takes the least of each instead.
constexpr float kMinSide = 0.01f;
constexpr float kMinDensity = 1e-6f;

float AtLeast(float value, float least)
{
    return value > least ? value : least;
}

} // namespace

void Geometry::SetBoxMass(dBodyID body, float density, float lx, float ly)
{
    dMass mass;
    dMassSetZero(&mass);
    dMassSetBox(&mass, AtLeast(density, kMinDensity), AtLeast(std::fabs(lx), kMinSide),
                AtLeast(std::fabs(ly), kMinSide), 1.0f);
    dBodySetMass(body, &mass);
}

} // namespace Flatland
