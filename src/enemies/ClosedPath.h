#pragma once

#include <deque>

#include "app/core/Vector2.h"

// Walks over a closed path by arc length, the last point followed by the
// first: the flying enemies' patrol loops.
namespace ClosedPath {

// All segments, the closing one included.
float Length(const std::deque<Vector2>& path);
// Without the closing segment.
float OpenLength(const std::deque<Vector2>& path);
// The point at arc length s; the path's last point when no segment holds s.
Vector2 PointAt(const std::deque<Vector2>& path, float s);
// The unit direction of the segment that holds s. Past the end, which only
// rounding reaches, the closing segment's direction.
Vector2 DirectionAt(const std::deque<Vector2>& path, float s);

}  // namespace ClosedPath
