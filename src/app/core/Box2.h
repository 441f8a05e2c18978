#pragma once

#include <deque>
#include <vector>

#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// Axis-aligned box. The maximum corner comes first, as in the level file.
class Box2 {
public:
    Vector2 max;
    Vector2 min;

    Box2() = default;
    Box2(const Vector2& max_, const Vector2& min_) : max(max_), min(min_) {}

    void Set1(const Vector2& centre, const Vector2& half);
    // Any two opposite corners.
    void Set3(const Vector2& p, const Vector2& q);
    // The bounds of the points grown by margin; no points leave a box that
    // nothing hits.
    void Set4(const std::deque<Vector2>& points, const Vector2& margin);
    void Set4(const std::vector<Vector2>& points, const Vector2& margin);

    Vector2 GetCentre() const { return (max + min) * 0.5f; }
    Vector2 GetHalfSize() const { return (max - min) * 0.5f; }
    float GetWidth() const { return GetHalfSize().x * 2.0f; }
    float GetHeight() const { return GetHalfSize().y * 2.0f; }

    static Vector2 Axis(int i) { return i == 0 ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f); }
    // Corners clockwise from the top right; any index past 2 is the top left.
    Vector2 GetPoint(int i) const;
    // Nearest side: 0 top, 1 bottom, 2 left, 3 right; ties favour right,
    // then left, then bottom.
    int GetPartOfBox(const Vector2& p) const;
    Box2 GetExtBos(const Vector2& grow) const;
    // The nearest of a 10 x 10 grid of samples; the max sides are not sampled.
    Vector2 FindNearPoint(const Vector2& p) const;

    // Point test on the rounded offset from min: the accepted band sits half
    // a unit below each side.
    bool TestIntersection(const Vector2& p) const;
    bool TestIntersectionExt(const Vector2& p, int n) const;
    // Overlap by a positive amount; shared edges do not count.
    bool TestIntersection(const Box2& other) const;
    bool TestIntersectionIn(const Box2& other) const;
    bool TestIntersection(const Line2& s) const;
    // The middle of the stretch of s inside the box, or its single crossing.
    bool FindIntersection(const Line2& s, Vector2& out) const;
    // Appends the entry and exit points of s.
    bool FindIntersection(const Line2& s, std::deque<Vector2>& out) const;
    // The centre of the overlap rectangle.
    bool FindIntersection(const Box2& other, Vector2& out) const;
    bool FindIntersection(const Box2& other, Box2& out) const;

    void draw() const {}

private:
    bool Overlap(const Box2& other, Box2& out) const;
    bool EntryExit(const Line2& s, float limit, int& count, Vector2* points) const;
};

// Clips origin + t * direction, t in [t0, t1], to |x| <= extent[0],
// |y| <= extent[1]. False when nothing is left or nothing was clipped.
bool FindIntersection(const Vector2& origin, const Vector2& direction, const float* extent,
                      float& t0, float& t1);
// Where s enters and leaves box: up to two points.
bool FindIntersection(const Line2& s, const Box2& box, int& count, Vector2* points);
// Separating-axis test; touching counts.
bool TestIntersection(const Line2& s, const Box2& box);
