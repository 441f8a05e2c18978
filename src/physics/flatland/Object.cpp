/*
 * Keeps an object's geometry and its ODE body at one pose. SetCenter and Rotate write both, while
 * Move copies the body's pose back into the geometry. For a body linked to its object, ODE
 * triggers Move whenever the body is placed, turned or integrated.
 */
#include "physics/flatland/Object.h"

#include <ode/objects.h>
#include <ode/rotation.h>

namespace Flatland {

ObjectProperties Object::defaults;
std::stack<ObjectProperties> Object::defaultStack;

void Object::Move()
{
    dBodyID body = GetBody();
    if (!body)
        return;
    const dReal* r = dBodyGetRotation(body);
    const dReal* p = dBodyGetPosition(body);
    Geometry* geometry = shape;
    // ODE stores the matrix in rows of four, so entries 0 and 4 are the first column, the body's x
    // axis in world space.
    geometry->SetAxis({r[0], r[4]});
    geometry->SetCenter({p[0], p[1]});
    geometry->UpdateBounds();
}

void Object::SetCenter(const vec2& p)
{
    GetGeometry()->SetCenter(p);
    // With a linked body this call comes back through dGeomMoved to Move, which refreshes the
    // bounds.
    if (IsDynamic() && GetBody())
        dBodySetPosition(GetBody(), p.x, p.y, 0.0f);
}

void Object::Rotate(float degrees)
{
    Geometry* geometry = GetGeometry();
    const vec2 up(0.0f, 1.0f);
    geometry->SetAxis(up);
    geometry->SetAxis(up.rotate(degrees));
    if (!IsDynamic() || !GetBody())
        return;
    // 3.14/180 a degree, as the game's bodies have always turned.
    dMatrix3 rotation;
    dRFromAxisAndAngle(rotation, 0.0f, 0.0f, 1.0f, degrees * 0.017444445f);
    dBodySetRotation(GetBody(), rotation);
}

} // namespace Flatland
