#pragma once

#include <ode/common.h>

#include <cstdint>
#include <stack>

#include "physics/flatland/CellRange.h"
#include "physics/flatland/Geometry.h"
#include "physics/flatland/ObjectProperties.h"

namespace Flatland {

// A collision object: one geometry, an optional ODE body, the parameter
// block and a pointer back to its owner. Made concrete by Static and Dynamic.
// Aligned to cache lines: the first holds all that the contact pass reads of
// a candidate before its bounds (up to the properties' filter masks), the
// second what it reads of a touching pair (the callback and the body).
class alignas(64) Object {
public:
    static ObjectProperties defaults;
    static std::stack<ObjectProperties> defaultStack;

    // The world's candidate pass that last took this object in: its
    // duplicate check, in place of a search of the candidate list.
    uint64_t candidateMark = 0;
    // The geometry and the kind that GetGeometry and IsDynamic answer, read
    // without a virtual call by the contact pass, which asks them of every
    // candidate.
    Geometry* const shape;
    const bool moves;
    ObjectProperties properties = defaults;

private:
    // A dynamic object's, unless made without one; never a static's.
    dBodyID body;

public:
    CellRange cellRange;
    CellRange previousCellRange;
    // The cell lists still have to follow a range change.
    bool rebin = false;
    void* user = nullptr;
    // Kept out of the grid and offered to every other object.
    bool global = false;
    // Its candidates are all active objects instead of its cells.
    bool testAll = false;
    // Given by the world at first registration; orders the world's sets so
    // that runs repeat. 0 until then.
    uint64_t serial = 0;

    Object(Geometry* geometry, bool dynamic, dBodyID body_ = nullptr)
        : shape(geometry), moves(dynamic), body(body_)
    {
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual Geometry* GetGeometry() = 0;
    virtual const Geometry* GetGeometry() const = 0;
    virtual bool IsDynamic() const = 0;
    // Not virtual: the contact pass asks it of both objects of every pair.
    dBodyID GetBody() const { return body; }
    virtual void SetMass(float m) = 0;
    // ODE is destroying the body (its world goes first): forget it.
    void ForgetBody() { body = nullptr; }

    // The geometry takes the body's pose: its x axis and its position.
    void Move();
    // Moves the geometry and the body; a body-less object's bounds stay.
    void SetCenter(const vec2& p);
    // Turns the geometry and the body to the angle in degrees.
    void Rotate(float degrees);

    // The object stands for a geom in ODE's records: the body's geom link
    // and the two sides of a contact.
    dGeomID AsGeom() { return reinterpret_cast<dGeomID>(this); }
    static Object* FromGeom(dGeomID geom) { return reinterpret_cast<Object*>(geom); }
};

} // namespace Flatland
