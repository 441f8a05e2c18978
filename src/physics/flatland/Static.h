/*
 * Wraps a geometry as an object that has no body. The base and this class hold the same pointer,
 * here with its concrete type.
 */
#pragma once

#include "physics/flatland/Block.h"
#include "physics/flatland/Line.h"
#include "physics/flatland/Object.h"
#include "physics/flatland/Terrain.h"

namespace Flatland {

// A collision object without a body; owns its geometry.
template <class G>
class Static : public Object {
public:
    explicit Static(G* geometry_) : Object(geometry_, false), geometry(geometry_) {}
    // The geometry must come from new and belong to no one else; the base's shape pointer does not
    // own it.
    ~Static() override { delete geometry; }

    G* GetGeometry() override { return geometry; }
    const G* GetGeometry() const override { return geometry; }
    bool IsDynamic() const override { return false; }
    void SetMass(float) override {}

private:
    G* geometry;
};

// Stops includers from instantiating these themselves, so each line needs its match in Static.cpp.
extern template class Static<Line>;
extern template class Static<Block>;
extern template class Static<Terrain>;

} // namespace Flatland
