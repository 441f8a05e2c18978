/*
 * Adds up the length of a polyline once, at construction, and draws its segments; fewer than two
 * points give length 0 and no lines.
 */
#include "objects/rides/AttachCycler.h"

#include "app/core/Line2.h"

AttachCycler::AttachCycler(PhysicsObject* body_, const std::deque<Vector2>& path_, bool cycle_)
    : path(path_), cycle(cycle_), body(body_)
{
    for (size_t i = 1; i < path.size(); ++i)
        path_length += (path[i] - path[i - 1]).Length();
}

void AttachCycler::Draw() const
{
    for (size_t i = 1; i < path.size(); ++i)
        Line2(path[i - 1], path[i]).drawColor(0.5f, 0.5f, 0.5f, 1.0f);
}
