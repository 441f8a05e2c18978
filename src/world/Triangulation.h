#pragma once

#include <deque>

#include "app/core/Vector2.h"
#include "world/Triplet.h"

using Triangle3 = Triplet<int, int, int>;

// Inside test by two opposite rays; points on an edge count as inside.
bool pointInTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p);

// Ear clipping of an outline whose convex corners turn clockwise; what
// cannot be cut stays without triangles.
std::deque<Triangle3> CalcTriangles(const std::deque<Vector2>& outline);

// Fills the quality and apex tables of every index pair (a, b), b - a >= 2,
// at a + (b - 1)(b - 2) / 2.
void quickTrian(int n, const Vector2* points, float* quality, int* apex);

// Triangulates a polygon given in order; out must hold n - 2 triples.
// Returns the number of triangles written.
int trian(int n, const Vector2* points, void (*fill)(int, const Vector2*, float*, int*),
          Triangle3* out);
