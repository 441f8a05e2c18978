#pragma once

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"

class Circle2;

// A rectangle turned by any angle. The axes are expected to be unit length
// and perpendicular; corners are centre +- axisX * halfX +- axisY * halfY.
class ABox2 {
public:
    Vector2 centre;
    Vector2 axisX = Vector2(1.0f, 0.0f);
    Vector2 axisY = Vector2(0.0f, 1.0f);
    float halfX = 0.0f;
    float halfY = 0.0f;

    ABox2() = default;
    ABox2(const Vector2& centre_, const Vector2& half, const Vector2& axisX_, const Vector2& axisY_);
    explicit ABox2(const Box2& box);

    // Four corners counter-clockwise from the (-, -) corner.
    void ComputeVertices(Vector2* out) const;
    // Corners in the order of Box2::GetPoint, clockwise from (+, +); i in 0..3.
    Vector2 GetPoint(int i) const;
    Box2 GetBox() const;
    // Angle of the x axis in degrees.
    float GetAngle() const;

    // Whether s touches an edge; a segment wholly inside does not.
    bool TestIntersection2(const Line2& s) const;
    bool TestIntersection(const Line2& s) const;
    // Inside when vertical probes up and down from p both meet an edge.
    bool TestIntersection(const Vector2& p) const;
    bool TestIntersection(const ABox2&) const { return false; }
    bool TestIntersection(const Circle2&) const { return false; }

    void draw() const {}
};
