#pragma once

#include <ode/common.h>

#include "physics/flatland/aabb.h"
#include "physics/flatland/vec2.h"

namespace Flatland {

// The shape of one collision object: centre, orientation (a unit axis), the
// broad-phase bounds and the shape id that selects the pair tests.
class Geometry {
public:
    // Id 1 is never returned; the pair tables treat it as a second quad id.
    enum Shape { QuadShape = 0, CircleShape = 2, TerrainShape = 3, CompositeShape = 4, ShapeCount = 5 };

    aabb bounds;
    // Local x axis; the local y axis is axis.perp().
    vec2 axis{1.0f, 0.0f};
    vec2 center;

    explicit Geometry(Shape shape) : shapeId(shape) {}
    Geometry(const Geometry&) = default;
    Geometry& operator=(const Geometry&) = default;
    virtual ~Geometry() = default;

    // Recomputes the bounds (and cached points); moving a shape never does.
    virtual void UpdateBounds() = 0;
    virtual void SetCenter(const vec2& c);
    // Stored as given: callers pass unit vectors.
    virtual void SetAxis(const vec2& a);
    // Gives the body a mass derived from the shape at the given density.
    virtual void SetMass(dBodyID body, float density) const;
    // Not virtual: the pair tests dispatch on it for every candidate pair.
    int GetShape() const { return shapeId; }

    // Turns the axis clockwise by the angle, or by the angle of the unit
    // direction d; through SetAxis, so a composite turns its children.
    void Rotate(float degrees);
    void Rotate(const vec2& d);

protected:
    static void SetBoxMass(dBodyID body, float density, float lx, float ly);

private:
    Shape shapeId;
};

} // namespace Flatland
