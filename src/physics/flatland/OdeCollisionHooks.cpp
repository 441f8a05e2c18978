// The hooks ODE's core calls into its collision library, which we do not
// build. A body's geom link, when set, is the collision object that follows
// the body (one per body); ODE only calls these for a linked body.
#include <ode/ode.h>

#include "physics/flatland/Object.h"

// A linked body was placed or integrated: its object takes the new pose.
void dGeomMoved(dGeomID geom)
{
    Flatland::Object::FromGeom(geom)->Move();
}

dGeomID dGeomGetBodyNext(dGeomID)
{
    return nullptr;
}

// Called only to unlink, when ODE destroys the body; with the world going
// first, the object must not destroy the body again.
void dGeomSetBody(dGeomID geom, dBodyID body)
{
    if (!body)
        Flatland::Object::FromGeom(geom)->ForgetBody();
}

// ODE's init and close call these for its collider tables, pose cache and
// user geom classes; we have none of them.
void dInitColliders() {}
void dFinitColliders() {}
void dClearPosrCache() {}
void dFinitUserClasses() {}
