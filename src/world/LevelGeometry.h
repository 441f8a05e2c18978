#pragma once

#include <deque>

#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// Rounds the corner at index of a closed point sequence in place: each pass
// replaces the weighted point by two points cut back along its sides.
void BlurPoint(std::deque<Vector2>& points, int index, float cut, int passes);

// Small when the segment lies along the line; huge when their directions
// are far apart.
float GetLineIdentFactor(const Line2& line, const Line2& segment);

// Uniform cubic B-spline through the points, four samples per span, whole
// numbers; an open curve ends at its exact last point.
std::deque<Vector2> SmoothCurve(const std::deque<Vector2>& extended, bool open);
