#pragma once

#include <ode/objects.h>

#include "physics/flatland/Block.h"
#include "physics/flatland/Circle.h"
#include "physics/flatland/Composite.h"
#include "physics/flatland/Line.h"
#include "physics/flatland/Object.h"

namespace Flatland {

// A collision object that follows an ODE body; owns the geometry and the
// body. The body is linked to the object at once, so that ODE's setters and
// its integrator move the geometry (dBodyInit alone does not).
template <class G>
class Dynamic : public Object {
public:
    Dynamic(G* geometry_, dBodyID body) : Object(geometry_, true, body), geometry(geometry_)
    {
        if (body)
            dBodySetFirstGeom(body, AsGeom());
    }
    ~Dynamic() override
    {
        if (GetBody())
            dBodyDestroy(GetBody());
        delete geometry;
    }

    G* GetGeometry() override { return geometry; }
    const G* GetGeometry() const override { return geometry; }
    bool IsDynamic() const override { return true; }
    void SetMass(float m) override { geometry->SetMass(GetBody(), m); }

private:
    G* geometry;
};

extern template class Dynamic<Line>;
extern template class Dynamic<Block>;
extern template class Dynamic<Circle>;
extern template class Dynamic<Composite>;

} // namespace Flatland
