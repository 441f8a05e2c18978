/*
 * Rebuilds boxes and segments from a shape's centre, axis and half extents.
 */
#include "physics/ShapeGeometry.h"

ABox2 QuadABox(const Flatland::Quad& quad)
{
    return OrientedBox(quad, Vector2(quad.Extent(0), quad.Extent(1)));
}

ABox2 OrientedBox(const Flatland::Geometry& geometry, const Vector2& half)
{
    const Vector2 axis = ToVector2(geometry.axis);
    return ABox2(ToVector2(geometry.center), half, axis, Vector2(-axis.y, axis.x));
}

Line2 QuadSegment(const Flatland::Quad& line)
{
    const Vector2 c = ToVector2(line.center);
    // Centre (5, 0), axis (1, 0) and extent 5 give (0, 0) to (10, 0).
    const Vector2 along = ToVector2(line.axis) * line.Extent(0);
    return Line2(c - along, c + along);
}
