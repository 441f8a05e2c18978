#pragma once

#include "app/core/Vector2.h"

class Box2;

// A segment from a to b; zero length is allowed.
class Line2 {
public:
    Vector2 a;
    Vector2 b;

    Line2() = default;
    Line2(const Vector2& a_, const Vector2& b_) : a(a_), b(b_) {}

    // Whether the two segments touch, end points and collinear overlap included.
    bool TestIntersection(const Line2& other) const;
    // The crossing point of two segments that are not (nearly) parallel;
    // out is written only on true.
    bool FindIntersection(const Line2& other, Vector2& out) const;
    Box2 GetBox() const;
    // The point of the segment nearest to p; always true.
    bool FindNearPoint(const Vector2& p, Vector2& out) const;
    bool OnLine(const Vector2& p) const;
    // Same end points within 0.1 units, in either order.
    bool IsIdent(const Line2& other) const;

    // Debug drawing over "white.tga": white, or in a colour one unit to the left.
    void draw() const;
    void drawColor(float r, float g, float b, float alpha) const;
};

// The segment core. count is 1 with t[0] along p (and t[1] along q when they
// cross), or 2 with the collinear overlap as t[0]..t[1] along p.
bool SegmentSegmentHit(const Line2& p, const Line2& q, int& count, float* t);
