/*
 * Turns a list of points into one terrain geometry for the physics world and a matching list of
 * segments for callers. It makes no physics body.
 */
#include "physics/PhysicsLineStripObjectStatic.h"

#include "physics/ShapeGeometry.h"

namespace {

// With no points the terrain is an empty polyline at the origin.
Flatland::Terrain* TerrainOf(const std::deque<Vector2>& points)
{
    auto* terrain = new Flatland::Terrain(points.empty() ? Flatland::vec2() : ToVec2(points.front()));
    // The first point already went to the terrain's constructor, so the rest start at 1.
    for (size_t i = 1; i < points.size(); ++i)
        terrain->push_back(ToVec2(points[i]));
    terrain->UpdateBounds();
    return terrain;
}

} // namespace

PhysicsLineStripObjectStatic::PhysicsLineStripObjectStatic(const std::deque<Vector2>& points_)
    : PhysicsObject(false), object(TerrainOf(points_)), points(points_)
{
    // Three points give two segments; one point or none gives no segment. The loop starts at 1 so
    // that an empty list needs no size() - 1.
    for (size_t i = 1; i < points.size(); ++i)
        segments.emplace_back(points[i - 1], points[i]);
}

PhysicsLineStripObjectStatic::~PhysicsLineStripObjectStatic()
{
    Unregister();
}

Flatland::Object* PhysicsLineStripObjectStatic::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsLineStripObjectStatic::GetConstObject() const
{
    return &object;
}

void PhysicsLineStripObjectStatic::Draw() {}

std::string PhysicsLineStripObjectStatic::GetClassName() const
{
    return "PhysicsLineStripObjectStatic";
}
