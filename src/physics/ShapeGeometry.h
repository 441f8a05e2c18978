#pragma once

#include "app/core/ABox2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "physics/flatland/Geometry.h"
#include "physics/flatland/Quad.h"
#include "physics/flatland/vec2.h"

// Conversions between the collision layer's shapes and the game's geometry.

inline Flatland::vec2 ToVec2(const Vector2& v)
{
    return {v.x, v.y};
}

inline Vector2 ToVector2(const Flatland::vec2& v)
{
    return Vector2(v.x, v.y);
}

// The quad's current oriented box: its axis first, the axis turned a
// quarter turn counter-clockwise second.
ABox2 QuadABox(const Flatland::Quad& quad);
// A box of the geometry's centre and axis with the given half sizes.
ABox2 OrientedBox(const Flatland::Geometry& geometry, const Vector2& half);
// A line geometry's current segment, from its start to its end.
Line2 QuadSegment(const Flatland::Quad& line);
